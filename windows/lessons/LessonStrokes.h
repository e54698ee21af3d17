#pragma once
#include "webapi/yingbi/WebApiYingbiBihuaItem.h"
#include "webapi/yingbi/WebApiYingbiBihuaSubCate.h"
#include "webapi/yingbi/WebApiYingbiBushouListItem.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

class LNRequestScope;
class WebApiYingbiBihua;
class WebApiYingbiPianpang;

// The hard-pen basics: basic strokes, compound strokes and radicals, with the
// URLs of their videos. The main window owns it and forwards its interface to QML.
class LessonStrokes : public QObject
{
    Q_OBJECT
public:
    // The ids it reports with, the main window's.
    struct Ids
    {
        int radicalsLoaded;
        int strokesLoaded;
    };

    LessonStrokes(const Ids& ids, QObject* parent);
    ~LessonStrokes() override;

    QList<WebApiYingbiBushouListItem*> ppbsList() const { return m_lstPpbs; }
    QList<WebApiYingbiBihuaItem*> ybbhList() const { return m_lstYbbh; }
    QList<WebApiYingbiBihuaSubCate*> fhbhList() const { return m_lstFhbh; }

    void loadPPBSList(const QString& pianpang_code);
    void loadYBBHList(const QString& bihua_code);
    // 1 when a load went out, 0 when the list is held.
    int loadFHBHList(const QString& bihua_code);
    static QString ybbhVideoUrl(const QString& path, int type, const QString& name);

signals:
    void stateNotify(int id, int nRet, const QVariant& oRet);
    void ppbsListChanged();
    void ybbhListChanged();
    void fhbhListChanged();

private:
    const Ids m_ids;
    LNRequestScope* m_pRequests = nullptr;
    WebApiYingbiBihua* m_pBihuaApi = nullptr;
    WebApiYingbiPianpang* m_pPianpangApi = nullptr;
    QList<WebApiYingbiBushouListItem*> m_lstPpbs;
    QList<WebApiYingbiBihuaItem*> m_lstYbbh;
    QList<WebApiYingbiBihuaSubCate*> m_lstFhbh;
};
