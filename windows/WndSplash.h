#pragma once
#include <QFile>
#include <QPointer>

#include "LNTools/LNQuickWindow.h"

class AppGlobal;
class QNetworkReply;

// The first window: checks for a newer client version and offers it, loads
// the video hosts and hands over to the login window.
class WndSplash : public LNQuickWindow
{
    Q_OBJECT
    Q_PROPERTY(QString updateUrl READ updateUrl WRITE setUpdateUrl)
    Q_PROPERTY(int updateTotal READ updateTotal WRITE setUpdateTotal NOTIFY dlpChanged)
    Q_PROPERTY(int writed READ writed WRITE setWrited NOTIFY dlpChanged)
    Q_PROPERTY(bool isForceUpdate READ isForceUpdate WRITE setIsForceUpdate)
    Q_PROPERTY(QString updateDetail READ updateDetail WRITE setUpdateDetail)
    Q_PROPERTY(QString updateVer READ updateVer WRITE setUpdateVer)

public:
    // stateNotify ids
    // NS_OfflineOffer: the server cannot be reached and a recent sign-in is kept:
    // the splash offers 离线使用 beside 重试 and 退出 (oRet: what failed).
    enum NotifyState { NS_StartupDone = 0, NS_UpdateFound = 3, NS_UpdateDownload = 4, NS_OfflineOffer = 5 };
    Q_ENUM(NotifyState)

    explicit WndSplash(QWindow* parent = nullptr);
    ~WndSplash() override;

    QString updateUrl() const { return m_strUpdateUrl; }
    void setUpdateUrl(const QString& v) { m_strUpdateUrl = v; }
    int updateTotal() const { return m_nUpdateTotal; }
    void setUpdateTotal(int v);
    int writed() const { return m_nWrited; }
    void setWrited(int v);
    bool isForceUpdate() const { return m_bIsForceUpdate; }
    void setIsForceUpdate(bool v) { m_bIsForceUpdate = v; }
    QString updateDetail() const { return m_strUpdateDetail; }
    void setUpdateDetail(const QString& v) { m_strUpdateDetail = v; }
    QString updateVer() const { return m_strUpdateVer; }
    void setUpdateVer(const QString& v) { m_strUpdateVer = v; }

    Q_INVOKABLE void checkUpdate();
    Q_INVOKABLE void continueStartup();
    Q_INVOKABLE void initNetwork();
    Q_INVOKABLE void openLogin();
    Q_INVOKABLE void downloadUpdate();
    Q_INVOKABLE void startUpdate();
    // After NS_OfflineOffer: the main window as the kept user, with what the content store holds.
    Q_INVOKABLE void startOffline();
    // After NS_OfflineOffer: the whole start again (the version check first).
    Q_INVOKABLE void retryStartup();
    Q_INVOKABLE void quitStartup();

    // "updata.exe" in the program's own folder (from the module path).
    static QString updaterPath();
    // True when the file starts like a zip archive with content.
    static bool isZipPackage(const QString& path);

signals:
    void dlpChanged();

public slots:
    void updateDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);

private:
    void onNetworkHostsChanged(int code, const QString& msg);
    void onNetworkInvalid();
    void onDownloadFinished();
    void writeAvailable();
    // Closes and removes a partly written or refused "temp.zip".
    void discardPackage();
    void trace(const QString& line);

    AppGlobal* m_pApp = nullptr;
    QPointer<QNetworkReply> m_pUpdateReply;
    QFile m_fileUpdate;
    QString m_strUpdateUrl;
    int m_nUpdateTotal = 0;
    int m_nWrited = 0;
    QString m_strUpdateVer;
    bool m_bIsForceUpdate = false;
    QString m_strUpdateDetail;
    QMetaObject::Connection m_connHosts;
    bool m_bLoginOpened = false;
};
