#pragma once
#include "webapi/mingtie/WebApiMingtieZTListItem.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class LNRequestScope;
class QNetworkReply;
class WebApiMingtie;

// The famous copybooks of a script and the page cache below
// "userdata/mjmt": whole books before they are shown, single pages while they
// are turned. The main window owns it and forwards its interface to QML.
class LessonCopybooks : public QObject
{
    Q_OBJECT
public:
    // The ids it reports with, the main window's.
    struct Ids
    {
        int listLoaded;
        int pageDownloaded;
    };

    LessonCopybooks(const Ids& ids, const QString& localPath, QObject* parent);
    ~LessonCopybooks() override;

    QList<WebApiMingtieZTListItem*> zitieList() const { return m_lstZitie; }
    QString localPath() const { return m_strLocalPath; }
    // The local folder of a copybook: localPath + "/" + path + zuopin, or
    // empty when that would lie outside localPath.
    QString folder(const QString& path, const QString& zuopin) const;
    // "01.jpg" for page 1.
    static QString pageName(int page);

    void loadList(const QString& ziti_code);
    // Fetches the missing pages of a book one after the other, waiting for each.
    void cacheBook(const QString& path, const QString& zuopin, int total);
    // Fetches page num + 1; reported with the page-downloaded id and `num`.
    void cachePage(const QString& path, const QString& zuopin, int num);
    // The viewer has closed: pages still running are aborted.
    void abortPages();

signals:
    void stateNotify(int id, int nRet, const QVariant& oRet);
    void zitieListChanged();

private:
    // Writes a finished page reply to `file` by way of a temporary file; false when nothing was written.
    static bool savePage(QNetworkReply* reply, const QString& file);
    QNetworkReply* requestPage(const QString& path, const QString& zuopin, int page) const;

    const Ids m_ids;
    const QString m_strLocalPath;
    LNRequestScope* m_pRequests = nullptr;
    WebApiMingtie* m_pApi = nullptr;
    QList<WebApiMingtieZTListItem*> m_lstZitie;
    // Page downloads still running (aborted when the viewer closes).
    QList<QPointer<QNetworkReply>> m_lstPageReplies;
};
