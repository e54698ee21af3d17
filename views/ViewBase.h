#pragma once
// Base of every view controller of the main window. The view knows the main
// window (`wndMain`), sends its requests through its request scope and ends
// every asynchronous operation with stateNotify(id, code, message).
//
// A load of a derived view:
//   requests()->load<WebApiXListResult>(QStringLiteral("loadX"), NTS_XLoaded,
//       [this](const LNHttpCallback& done) { return m_pApi->getXList(kPlatform, done); },
//       [this](WebApiXListResult& result) {
//           ...take the items, emit their signals...
//       });
// The scope registers the request (the view is busy meanwhile), cancels an
// older load of the key, reads the result, runs the step on success, reports
// stateNotify(NTS_XLoaded, code, msg) and aborts whatever is left when the
// view goes. Actions that must not cancel one another go through send();
// LNRequestScope::ShowFailure shows a failure as a blocking error.
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class AppGlobal;
class LNHttpRequest;
class LNJsonResult;
class LNRequestScope;
class WndMain;

class ViewBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(WndMain* wndMain READ wndMain WRITE setWndMain NOTIFY wndMainChanged)
    // True while at least one request of the view is pending (drives the busy shield).
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit ViewBase(QObject* parent = nullptr);
    ~ViewBase() override;

    WndMain* wndMain() const { return m_pWndMain; }
    void setWndMain(WndMain* wnd);
    bool busy() const;
    int pendingRequestCount() const;

    Q_INVOKABLE virtual bool canClose();

signals:
    void wndMainChanged();
    void stateNotify(int id, int nRet = 0, QVariant oRet = QVariant());
    void stateDataNotify(int id, QVariantMap data);
    void busyChanged();

protected:
    // The requests of this view (see above).
    LNRequestScope* requests() const { return m_pRequests; }

    // The registry under the scope, for a request sent by other means.
    // Keeps `request` under `key`, replacing an earlier entry of that key.
    void addRequest(const QString& key, LNHttpRequest* request);
    // Forgets `key` (all keys when empty), aborting first when `cancel` is set.
    // A code of -1002 changes nothing: the caller is itself a cancelled request.
    void removeRequest(const QString& key, int code, bool cancel);
    // 0 on code 200; -1 on a cancel (silent); -2 otherwise, after showing the
    // message as a blocking error owned by the main window when `showError` is set.
    int checkResult(const LNJsonResult& result, bool showError);

    AppGlobal* m_pApp = nullptr;

private:
    // A blocking error owned by the main window.
    void showFailure(const QString& message);

    WndMain* m_pWndMain = nullptr;
    LNRequestScope* m_pRequests = nullptr;
};
