#pragma once
// What the network layer tells the application about, without knowing it: the
// result layer emits these signals, the application object relays them as its own.
// Emitted synchronously, from the thread that builds the result.
#include <QObject>

class LNNetworkHub : public QObject
{
    Q_OBJECT
public:
    // The one instance, created on first use and never destroyed.
    static LNNetworkHub* instance();

signals:
    // A result carried code 401: the sign-in has ended on the server.
    void tokenInvalid();
    // A request ended with host-not-found: there is no usable network.
    void networkInvalid();

private:
    using QObject::QObject;
};
