#pragma once
// The running client listens beside its instance lock; a second start asks it to
// bring its window to the front instead of ending without a sign.
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

class AppInstanceChannel : public QObject
{
    Q_OBJECT
public:
    static constexpr int kAnswerTimeoutMs = 1000;

    explicit AppInstanceChannel(const QString& lockName, QObject* parent = nullptr);

    // In the instance that holds the lock.
    bool listen();
    // In a second start: true when the running client answered within `timeoutMs`.
    bool askToShow(int timeoutMs = kAnswerTimeoutMs) const;

    // Shows, restores and raises the client's windows, modal dialogs last so they stay on top.
    static void bringWindowsForward();

signals:
    void showRequested();

private:
    void onConnection();

    QString m_strName;
    QLocalServer* m_pServer = nullptr;
};
