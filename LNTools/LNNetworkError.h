#pragma once
// What a failed transfer means, told in the words a teacher understands; the
// transport's own number stays in brackets for support.
#include <QString>

class QNetworkReply;

class LNNetworkError
{
public:
    enum Kind {
        NoNetwork, // refused, host not found, no route, proxy
        Dropped, // the connection broke off
        TimedOut, // no byte for the transfer timeout
        ServerError, // an HTTP error status
        Unreadable, // a reply that cannot be read (protocol, too large, ...)
        Insecure, // TLS failed
    };

    // For a reply that finished with an error other than a cancel by its owner.
    static QString describe(const QNetworkReply* reply);
    static Kind kindOf(int networkError, int httpStatus);
    static QString text(Kind kind, int networkError, int httpStatus);

    // The request never got an answer from the server: no route, refused, host
    // not found, dropped or timed out. Not an HTTP error status, not a cancel.
    static bool isTransportFailure(const QNetworkReply* reply);

    // The reply of a call grew past its limit.
    static QString tooLargeText();
};
