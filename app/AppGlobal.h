#pragma once
// The one process-wide object shared by QML (singleton LNGlobal) and the native
// classes: name and version, folders, the signed-in user, the video hosts, the
// video cache folder, diagnostic switches and a few services for QML.
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include "app/NetworkHostItem.h"
#include "app/UserInfo.h"

class LNHttpRequest;
class LNRequestRegistry;
class LNQuickWindow;
class MainDBContext;

class AppGlobal : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString appName READ appName CONSTANT)
    Q_PROPERTY(QString appVersion READ appVersion CONSTANT)
    Q_PROPERTY(bool testAPI READ testAPI CONSTANT)
    Q_PROPERTY(int apiLevel READ apiLevel CONSTANT)
    Q_PROPERTY(int mainViewTransitionState READ mainViewTransitionState WRITE setMainViewTransitionState NOTIFY
            mainViewTransitionStateChanged)
    Q_PROPERTY(UserInfo* userInfo READ userInfo CONSTANT)
    Q_PROPERTY(QList<NetworkHostItem*> networkHosts READ networkHosts WRITE setNetworkHosts NOTIFY networkHostsChanged)
    Q_PROPERTY(int nGodMode READ nGodMode CONSTANT)
    Q_PROPERTY(QString videoCachePath READ videoCachePath WRITE setVideoCachePath NOTIFY videoCachePathChanged)
    Q_PROPERTY(int playerType READ playerType WRITE setPlayerType)

public:
    enum AlertTypes { AlertInfo = 0, AlertWarn = 1, AlertError = 2, AlertSuccess = 3, AlertQuest = 4 };
    Q_ENUM(AlertTypes)
    enum ConfirmButtonType { ConfirmBT_YESNO = 0, ConfirmBT_YESNOCANCEL = 1, ConfirmBT_OKCANCEL = 2 };
    Q_ENUM(ConfirmButtonType)
    enum DialogResult { DLG_OK = 0, DLG_YES = 1, DLG_SUCESS = 2, DLG_CANCEL = 3, DLG_NO = 4, DLG_ABORT = 5 };
    Q_ENUM(DialogResult)
    enum FormEditType { FETAdd = 1, FETModify = 2, FETDelete = 3 };
    Q_ENUM(FormEditType)
    enum LogType { LogInfo = 0, LogWarn = 1, LogError = 2, LogException = 3 };
    Q_ENUM(LogType)
    enum QYTVideoType {
        KEY_GB_TEXT = 0,
        KEY_FB_TEXT = 1,
        KEY_QB_TEXT = 2,
        KEY_MB_TEXT = 3,
        KEY_BS_TEXT = 4,
        KEY_JZ_TEXT = 5,
        KEY_DJX_TEXT = 6
    };
    Q_ENUM(QYTVideoType)
    // The key text of a QYTVideoType in media file names ("g", "f", ...); empty for other values.
    static QString videoTypeKeyText(int type);

    // Indices into the application font ids, in the order the fonts are added.
    enum FontSlot { FontFASolid = 0, FontFABrands, FontFARegular, FontPingFang, FontKidHand, FontCount };

    // The one instance, created on first use (after the application object exists, since
    // its folders come from the executable's folder) and never destroyed.
    static AppGlobal* instance();

    // Start-up: user-data folder, run information, user information. 0 on success,
    // else the failing step's result (initRunInfo or initUserInfo).
    int init();
    // Creates the user-data folder with its missing parents; false when it cannot.
    bool createUserDataFolder();
    int initRunInfo();
    int initUserInfo();
    // Fills `user` from the remembered login in the configuration table.
    void fillUserInfo(UserInfo* user) const;
    // -1 when the login name cannot be stored, -2 when the password cannot, else 0.
    int saveUserInfo(bool rememberPwd);

    QString appName() const { return m_strAppName; }
    QString appVersion() const { return m_strAppVersion; }
    double appVersionNumber() const { return m_dAppVersionNumber; }
    // "userdata" in the data folder (LNAppPaths); empty while no application object exists.
    QString userDataPath() const;
    MainDBContext* config() const { return m_pConfig; }
    int fontId(FontSlot slot) const { return m_nFontIds[slot]; }
    bool testAPI() const { return m_bTestAPI; }
    int apiLevel() const { return m_nApiLevel; }
    int mainViewTransitionState() const { return m_nMainViewTransitionState; }
    void setMainViewTransitionState(int state);
    UserInfo* userInfo() const { return m_pUserInfo; }
    QList<NetworkHostItem*> networkHosts() const { return m_listNetworkHosts; }
    void setNetworkHosts(const QList<NetworkHostItem*>& hosts);
    int nGodMode() const { return m_nGodMode; }
    void setGodMode(int godMode) { m_nGodMode = godMode; }
    QString videoCachePath() const { return m_strVideoCachePath; }
    void setVideoCachePath(const QString& path);
    int playerType() const { return m_nPlayerType; }
    void setPlayerType(int type) { m_nPlayerType = type; }

    // The first checked host, or null.
    NetworkHostItem* currentNetworkHost() const;
    // One host of the server's list: display name and host (with optional port, no scheme).
    struct NetworkHostRecord
    {
        QString name;
        QString url;
    };
    // The continuation of loadNetworkHost(), for a host-list result (code(), msg(),
    // data() and items() of records with name and url): replaces the host list and
    // checks the saved "VideoHost", else the first host.
    template <class HostListResult> void applyNetworkHostList(const HostListResult& result)
    {
        QList<NetworkHostRecord> records;
        for (const auto& item : result.items())
            records.append({ item.name, item.url });
        applyNetworkHosts(result.code(), result.msg(), result.data().isArray(), records);
    }
    void applyNetworkHosts(int code, const QString& msg, bool listIsArray, const QList<NetworkHostRecord>& records);
    // Asks the server for the host list and hands the reply to applyNetworkHostList().
    // The web-API layer provides it (the application object sits below that layer).
    using NetworkHostLoader = void (*)(AppGlobal* app);
    static bool setNetworkHostLoader(NetworkHostLoader loader);
    // Registers an outstanding request under `key`, replacing an earlier one.
    void addRequest(const QString& key, LNHttpRequest* request);

    // The line log() writes: "[HH:mm:ss]" + level prefix + text.
    static QString formatLogLine(const QString& text, int logtype);

    Q_INVOKABLE void log(
        const QString& format, int logtype = LogInfo, bool logtofile = false, bool logonrelease = false);
    Q_INVOKABLE QString getFAFontName(const QString& type) const;
    Q_INVOKABLE void loadNetworkHost();
    Q_INVOKABLE QString getCurrentNetworkHostHost() const;
    Q_INVOKABLE void messageBox(LNQuickWindow* owner, const QString& msg, int type = AlertInfo, bool block = false);
    Q_INVOKABLE int confirmBox(LNQuickWindow* owner, const QString& msg, int type = AlertQuest, bool block = true);
    // A blocking question whose two buttons carry their own words; DLG_OK for the first.
    int choiceBox(LNQuickWindow* owner, const QString& msg, const QString& okText, const QString& cancelText,
        int type = AlertError);
    // Longest message text a dialog shows; the server's texts can be any length.
    static constexpr int kMaxMessageChars = 2000;
    // The text a dialog shows for `msg`: never empty (a refusal may come without a reason),
    // never longer than kMaxMessageChars.
    static QString shownMessage(const QString& msg);
    // `text` cut to `maxChars` with "…" when longer.
    static QString capText(const QString& text, int maxChars);
    Q_INVOKABLE void saveTextToClipboard(const QString& text);
    Q_INVOKABLE QString getVideoCachePath() const;
    // The cache folder kept inside the chosen video-cache folder `root`.
    static QString videoCacheFolderIn(const QString& root);
    Q_INVOKABLE void removeRequest(const QString& key, int repcode = 0, bool canceled = true);

signals:
    void mainViewTransitionStateChanged();
    void tokenInvalid();
    void networkHostsChanged(int code, const QString& msg);
    void networkInvalid();
    void videoCachePathChanged();

private:
    explicit AppGlobal(QObject* parent = nullptr);

    QString m_strAppName;
    // Both from the build's project version ("2.0.7" -> 207, the number the update check sends).
    QString m_strAppVersion;
    double m_dAppVersionNumber = 0;
    QString m_strUserDataPath;
    MainDBContext* m_pConfig = nullptr;
    int m_nFontIds[FontCount] = { -1, -1, -1, -1, -1 };
    LNRequestRegistry* m_pRequests = nullptr;
    bool m_bTestAPI = false;
    int m_nApiLevel = 3;
    int m_nPlayerType = 1;
    int m_nMainViewTransitionState = 0;
    UserInfo* m_pUserInfo = nullptr;
    QList<NetworkHostItem*> m_listNetworkHosts;
    int m_nGodMode = 0;
    QString m_strVideoCachePath;
};
