#pragma once
// Base of every view controller of the main window. The view knows the main
// window (`wndMain`), keeps its pending requests by key and ends every
// asynchronous operation with stateNotify(id, code, message).
//
// The loading pattern of a derived view:
//   LNHttpRequest* r = m_pApi->call(..., [](QObject* owner, QNetworkReply* reply) {
//       auto* self = qobject_cast<ViewX*>(owner);   // null while the view is being destroyed
//       if (!self) return;
//       LNJsonResult result(reply);
//       if (result.code() == 200) { ...set properties, emit their signals... }
//       emit self->stateNotify(NS_Loaded, result.code(), result.msg());
//       self->removeRequest(QStringLiteral("loadX"), result.code(), true);
//   });
//   addRequest(QStringLiteral("loadX"), r);
// Continuations must cast the owner with qobject_cast to their own class: the
// destructor aborts pending requests after the derived part is gone.
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class AppGlobal;
class LNHttpRequest;
class LNJsonResult;
class LNRequestRegistry;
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
    WndMain* m_pWndMain = nullptr;
    LNRequestRegistry* m_pRequests = nullptr;
};
