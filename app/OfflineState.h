#pragma once
// Whether the client is working without the server. The request path reports
// what it sees (a call reached the server, a call could not, a reply came from
// the content store); screens read `offline` and the one quiet `line`.
//
// Learning it: a transport failure of any call turns the state on at once; a
// content call that has a saved reply and gets no answer within a short grace
// also does (a hanging server). From then on saved content is answered without
// waiting on the network, and a quiet probe asks the server until it answers.
#include <QDateTime>
#include <QObject>
#include <QString>

class OfflineState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool offline READ isOffline NOTIFY offlineChanged)
    Q_PROPERTY(QString line READ line NOTIFY lineChanged)
    Q_PROPERTY(QString needsNetworkText READ needsNetworkText CONSTANT)
    Q_PROPERTY(QString classesNeedNetworkText READ classesNeedNetworkText CONSTANT)

public:
    // The one instance, created on first use on the GUI thread, never destroyed.
    static OfflineState* instance();

    bool isOffline() const { return m_bOffline; }
    // "离线模式 · 内容保存于 2026-12-12 09:41", or "离线模式" before any saved content was shown.
    QString line() const;
    // When the content shown last was saved; invalid while none was.
    QDateTime shownSavedAt() const { return m_savedAt; }

    static QString needsNetworkText();
    static QString classesNeedNetworkText();

    // A call got no answer from the server (refused, no route, timed out, ...).
    void reportUnreachable();
    // A call got no answer in time and was answered from the store.
    void reportServedFromStore(const QDateTime& savedAt);
    // The server answered a call (any HTTP answer counts).
    void reportReachable();

    // A probe found a forced update on the server that answers again: the
    // program must go through the update before it goes on.
    void reportForcedUpdate() { emit forcedUpdateOffered(); }

signals:
    void offlineChanged();
    void lineChanged();
    void forcedUpdateOffered();

private:
    using QObject::QObject;
    void setOffline(bool offline);

    bool m_bOffline = false;
    QDateTime m_savedAt;
};
