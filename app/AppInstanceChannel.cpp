/*
 * A single-instance handshake over a local socket. The instance that holds the lock calls
 * listen(), which claims the channel name and answers each connection. A second start calls
 * askToShow(), which sends one request line and waits for the answer line. On the exact request,
 * the listener raises its windows and emits showRequested() before answering. Any other first line
 * closes the connection with no answer.
 */
#include "app/AppInstanceChannel.h"

#include "LNTools/LNLogCategories.h"
#include "LNTools/platform/LNPlatform.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWindow>

#include <algorithm>

namespace {
// Both messages end in a newline, so each side can wait with canReadLine() and then read exactly
// one line.
const QByteArray kShowRequest = "show\n";
const QByteArray kShowAnswer = "shown\n";
} // namespace

// LNPlatform derives the channel name from the lock name, so the running client and a second start
// reach the same name.
AppInstanceChannel::AppInstanceChannel(const QString& lockName, QObject* parent)
    : QObject(parent)
    , m_strName(QString::fromStdString(LNPlatform::instanceChannelName(lockName.toStdString())))
{ }

bool AppInstanceChannel::listen()
{
    // A repeated listen() builds no second server; it only reports whether the first one still
    // listens.
    if (m_pServer)
        return m_pServer->isListening();
    m_pServer = new QLocalServer(this);
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    // Whoever holds the lock owns the name: a socket left by a crashed client goes.
    QLocalServer::removeServer(m_strName);
    // On failure m_pServer stays set, so later listen() calls return false without trying again.
    if (!m_pServer->listen(m_strName)) {
        qCWarning(lcApp) << "second starts cannot reach this client:" << m_pServer->errorString();
        return false;
    }
    connect(m_pServer, &QLocalServer::newConnection, this, &AppInstanceChannel::onConnection);
    return true;
}

void AppInstanceChannel::onConnection()
{
    // Drains every pending connection; each socket deletes itself once it disconnects.
    while (QLocalSocket* socket = m_pServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket]() {
            // readyRead can deliver part of a line; nothing happens until the newline arrives.
            if (!socket->canReadLine())
                return;
            const QByteArray line = socket->readLine(64);
            if (line != kShowRequest) {
                socket->disconnectFromServer();
                return;
            }
            qCInfo(lcApp) << "a second start asked for the window";
            bringWindowsForward();
            emit showRequested();
            // The answer goes out only after the windows were raised, so a true askToShow() means
            // the raise already happened.
            socket->write(kShowAnswer);
            socket->flush();
            socket->disconnectFromServer();
        });
    }
}

bool AppInstanceChannel::askToShow(int timeoutMs) const
{
    // One deadline for the whole exchange: a client that hangs is not waited on twice.
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(m_strName);
    // Each wait gets what is left of the shared deadline: with 1000 ms and a 300 ms connect, the
    // write may take at most 700 ms.
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    socket.write(kShowRequest);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    // Loops because one readyRead may bring only part of the answer line.
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    // False as well when the peer closes or answers with anything else.
    return socket.readLine(64) == kShowAnswer;
}

void AppInstanceChannel::bringWindowsForward()
{
    QList<QWindow*> windows;
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        // Minimized windows are included even when they do not count as visible, so they can be
        // restored.
        if (w->isVisible() || w->windowState() & Qt::WindowMinimized)
            windows << w;
    }
    // The stable sort puts non-modal windows first and keeps the order within each group; since
    // raising follows list order, modal windows are raised last.
    std::stable_sort(windows.begin(), windows.end(),
        [](QWindow* a, QWindow* b) { return a->modality() == Qt::NonModal && b->modality() != Qt::NonModal; });
    for (QWindow* w : qAsConst(windows)) {
        if (w->windowState() & Qt::WindowMinimized)
            w->setWindowStates(w->windowStates() & ~Qt::WindowMinimized);
        w->raise();
        w->requestActivate();
    }
}
