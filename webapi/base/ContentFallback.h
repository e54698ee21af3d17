#pragma once
// The one place where content calls meet the content store. Every post of a
// service passes through post(): the replies of the content endpoints
// (catalogues, lessons, courses, classics, character families, strokes,
// radicals, posture training, copybook lists) are saved when the server
// answers them with code 200, and answer again, byte for byte, when the server
// cannot be reached. A server that answers with an error (HTTP 5xx, a code
// other than 200) is never covered up. Account, class, homework, update and
// feedback calls are never saved.
//
// How the client learns it is offline: any transport failure (refused, no
// route, host not found, dropped, timed out) turns the offline state on; while
// it is on, saved replies answer at once without touching the network. A
// content call with a saved reply that gets no answer within kGraceMs is
// answered from the store too (a server that hangs would otherwise hold the
// teacher's click for the whole transfer timeout); its live reply, if it comes,
// still refreshes the store and ends the offline state.
#include "LNTools/LNHttpCallback.h"

#include <QByteArray>
#include <QString>
#include <functional>

class LNHttpClient;
class LNHttpRequest;
class LNJsonParam;

class ContentFallback
{
public:
    static constexpr int kGraceMs = 600;

    // Posts param to url as multipart through client, with the store in the path.
    static LNHttpRequest* post(
        LNHttpClient* client, const QString& url, LNJsonParam& param, QObject* owner, const LNHttpCallback& callback);

    // The endpoint of a service URL: the path after the API base URL ("pc/v2/...").
    static QString endpointOf(const QString& url);
    // True for the endpoints whose replies are kept.
    static bool keepsRepliesOf(const QString& endpoint);
    // The user whose saved replies answer: the signed-in user's id, else the login name.
    static QString currentUser();
    // The saved reply a call with these fields would get now; empty when there is none.
    static QByteArray savedReply(const QString& url, const LNJsonParam& param);

    // The saved reply that would answer `call` (one service operation) now, without
    // sending anything; empty when the store holds none. For the screens that
    // tell ahead of a click whether a lesson can be shown offline.
    //     ContentFallback::savedReplyOf([&] { api->getYingbiHighCateInfo(number, {}); });
    static QByteArray savedReplyOf(const std::function<void()>& call);

    // Test seam: the grace before a saved reply stands in for a slow one.
    static void setGraceMsForTests(int ms);
};
