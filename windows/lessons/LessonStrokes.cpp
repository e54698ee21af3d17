/*
 * Loads three item lists for QML through one request scope: ppbs from the pianpang API, and ybbh
 * and fhbh from the bihua API. Each reply replaces its list and emits that list's changed signal.
 * The scope reports request state through stateNotify under the ids given at construction, with
 * ybbh and fhbh both under strokesLoaded. The class frees the listed items when destroyed.
 */
#include "windows/lessons/LessonStrokes.h"

#include "LNTools/LNChildList.h"
#include "LNTools/LNJson.h"
#include "LNTools/LNJsonResult.h"
#include "LNTools/LNRequestScope.h"
#include "video/MediaUrls.h"
#include "webapi/yingbi/WebApiYingbiBihua.h"
#include "webapi/yingbi/WebApiYingbiBushouListResult.h"
#include "webapi/yingbi/WebApiYingbiPianpang.h"

namespace {
// Sent as the platform argument of every request this class makes.
const QString kPlatform = QStringLiteral("2");
} // namespace

LessonStrokes::LessonStrokes(const Ids& ids, QObject* parent)
    : QObject(parent)
    , m_ids(ids)
    , m_pRequests(new LNRequestScope(
          this, [this](int id, int code, const QVariant& payload) { emit stateNotify(id, code, payload); }))
    , m_pBihuaApi(new WebApiYingbiBihua(this, this))
    , m_pPianpangApi(new WebApiYingbiPianpang(this, this))
{ }

LessonStrokes::~LessonStrokes()
{
    // The three lists own their items, so they are deleted here once the request scope is closed.
    m_pRequests->close();
    qDeleteAll(m_lstPpbs);
    qDeleteAll(m_lstYbbh);
    qDeleteAll(m_lstFhbh);
}

void LessonStrokes::loadPPBSList(const QString& pianpang_code)
{
    // The second lambda takes the items out of the result, hands them to LNChildList::replaceLater
    // in place of the held list, then signals the change.
    m_pRequests->load<WebApiYingbiBushouListResult>(
        QStringLiteral("loadPPBSList"), m_ids.radicalsLoaded,
        [this, pianpang_code](const LNHttpCallback& done) {
            return m_pPianpangApi->getPianpangList(QString(), kPlatform, pianpang_code, done);
        },
        [this](WebApiYingbiBushouListResult& result) {
            LNChildList::replaceLater(m_lstPpbs, result.takeItems());
            emit ppbsListChanged();
        });
}

void LessonStrokes::loadYBBHList(const QString& bihua_code)
{
    m_pRequests->load<LNJsonResult>(
        QStringLiteral("loadYBBHList"), m_ids.strokesLoaded,
        [this, bihua_code](const LNHttpCallback& done) { return m_pBihuaApi->getJbbh(kPlatform, bihua_code, done); },
        [this](LNJsonResult& result) {
            LNChildList::replaceLater(
                m_lstYbbh, LNJson::listFromJson<WebApiYingbiBihuaItem>(result.data(), QStringLiteral("list")));
            emit ybbhListChanged();
        });
}

int LessonStrokes::loadFHBHList(const QString& bihua_code)
{
    // Once the list holds anything, later calls send nothing and return 0, whatever bihua_code
    // they pass. A reply that yielded no items leaves the list empty, so the next call asks again.
    if (!m_lstFhbh.isEmpty())
        return 0;
    m_pRequests->load<LNJsonResult>(
        QStringLiteral("loadFHBHList"), m_ids.strokesLoaded,
        [this, bihua_code](const LNHttpCallback& done) { return m_pBihuaApi->getFhbh(kPlatform, bihua_code, done); },
        [this](LNJsonResult& result) {
            LNChildList::replaceLater(
                m_lstFhbh, LNJson::listFromJson<WebApiYingbiBihuaSubCate>(result.data(), QStringLiteral("list")));
            emit fhbhListChanged();
        });
    return 1;
}

QString LessonStrokes::ybbhVideoUrl(const QString& path, int type, const QString& name)
{
    return MediaUrls::strokeVideo(path, type, name);
}
