#pragma once
// While the client is offline, asks the server quietly, every kIntervalMs and
// at most kMaxAttempts times, whether it answers again (with the version check,
// a call without the user's data). The answer itself ends the offline state
// through the request path; a forced update found on the way is reported, so
// that the program goes through it instead of skipping it.
#include <QObject>
#include <QPointer>

class LNHttpRequest;
class QTimer;

class OfflineProbe : public QObject
{
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 30000;
    static constexpr int kMaxAttempts = 120; // an hour; any call that reaches the server ends it earlier

    // The one probe, created on first use, never destroyed.
    static OfflineProbe* instance();

    int attempts() const { return m_nAttempts; }
    // A question to the server is out.
    bool isAsking() const { return !m_pOut.isNull(); }
    // Asks at once (and then on the interval again).
    void probeNow();

    // Test seam: a shorter interval.
    void setIntervalForTests(int ms);

private:
    explicit OfflineProbe(QObject* parent = nullptr);
    void onOfflineChanged();
    void sendVersionCheck();

    QTimer* m_pTimer = nullptr;
    QPointer<LNHttpRequest> m_pOut;
    int m_nAttempts = 0;
    bool m_bWasOffline = false;
};
