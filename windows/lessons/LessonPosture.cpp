/*
 * Loads, for each kind (posture or pen holding), a category list and then the sections of each
 * sub-type. Both are cached in that kind's Kind record and reported through stateNotify with that
 * kind's ids. loadCategories must succeed before loadSections, which accepts only sub-types that
 * the categories list. The accessors turn the cached results into plain lists and URLs for the
 * screen.
 */
#include "windows/lessons/LessonPosture.h"

#include "LNTools/LNJsonResult.h"
#include "LNTools/LNRequestScope.h"
#include "video/MediaUrls.h"
#include "webapi/zishi/WebApiZishi.h"
#include "webapi/zishi/WebApiZishiCatalogListResult.h"
#include "webapi/zishi/WebApiZishiSectionListResult.h"

namespace {
const QString kPlatform = QStringLiteral("2");
} // namespace

// Each kind gets its own ids and its own request keys for categories and sections.
LessonPosture::LessonPosture(const Ids& posture, const Ids& penHolding, QObject* parent)
    : QObject(parent)
    , m_pRequests(new LNRequestScope(
          this, [this](int id, int code, const QVariant& payload) { emit stateNotify(id, code, payload); }))
    , m_pApi(new WebApiZishi(this, this))
    , m_posture { posture, QStringLiteral("loadZZList"), QStringLiteral("loadZZSecList") }
    , m_penHolding { penHolding, QStringLiteral("loadZZWBList"), QStringLiteral("loadZZWBSecList") }
{ }

LessonPosture::~LessonPosture()
{
    m_pRequests->close();
    for (Kind* k : { &m_posture, &m_penHolding }) {
        delete k->categories;
        qDeleteAll(k->sections);
    }
}

int LessonPosture::loadCategories(bool penHolding, const QString& zst)
{
    Kind* k = &kind(penHolding);
    // Returns 1 when non-empty categories are already cached; 0 means a request was sent, and its
    // answer is reported with categoriesLoaded.
    if (k->categories && !k->categories->items().isEmpty())
        return 1;
    // Only an empty list is asked for again; a failure leaves none.
    delete k->categories;
    k->categories = nullptr;
    m_pRequests->load<WebApiZishiCatalogListResult>(
        k->catKey, k->ids.categoriesLoaded,
        [this, zst](const LNHttpCallback& done) { return m_pApi->getZishiCatalogList(kPlatform, zst, done); },
        [this, k](WebApiZishiCatalogListResult& result) {
            result.setParent(this);
            k->categories = &result;
        });
    return 0;
}

int LessonPosture::loadSections(bool penHolding, const QString& subtype)
{
    Kind* k = &kind(penHolding);
    // Return codes: -1 when no categories are loaded yet, -2 when the sub-type is not among them,
    // 1 when its sections are already cached, 0 when a request was sent.
    if (!k->categories || k->categories->items().isEmpty())
        return -1;
    bool known = false;
    for (const WebApiZishiCatalogListResult::Record& r : k->categories->items())
        known = known || r.sub_type == subtype;
    if (!known)
        return -2;
    if (k->sections.contains(subtype))
        return 1;
    m_pRequests->load<WebApiZishiSectionListResult>(
        k->secKey, k->ids.sectionsLoaded,
        [this, subtype](const LNHttpCallback& done) { return m_pApi->getZishiSectionList(kPlatform, subtype, done); },
        [this, k, subtype](WebApiZishiSectionListResult& result) {
            // Built once, with the host chosen now.
            for (WebApiZishiSectionListResult::Record& r : result.items())
                r.url = MediaUrls::common(r.url);
            result.setParent(this);
            // A later reply for the same sub-type frees and replaces the earlier one; for a
            // sub-type with no entry, value gives null, and deleting null does nothing.
            delete k->sections.value(subtype);
            k->sections.insert(subtype, &result);
            return QVariant(subtype); // the screen learns which sub-type arrived
        });
    return 0;
}

QString LessonPosture::sectionVideoUrl(const QString& subtype, int idx) const
{
    // Only "zztj" and "zzzd" are looked up under posture; every other sub-type is read from pen
    // holding.
    const bool posture = subtype == QLatin1String("zztj") || subtype == QLatin1String("zzzd");
    const WebApiZishiSectionListResult* sections = (posture ? m_posture : m_penHolding).sections.value(subtype);
    // An uncached sub-type or an index out of range gives an empty string.
    if (!sections || idx < 0 || idx >= sections->items().size())
        return QString();
    return sections->items().at(idx).url;
}

QVariantList LessonPosture::categoryList(bool penHolding) const
{
    QVariantList list;
    const WebApiZishiCatalogListResult* categories = (penHolding ? m_penHolding : m_posture).categories;
    if (!categories)
        return list;
    for (const WebApiZishiCatalogListResult::Record& r : categories->items())
        list.append(QVariantMap {
            { QStringLiteral("sub_type"), r.sub_type }, { QStringLiteral("sub_type_name"), r.sub_type_name } });
    return list;
}

QStringList LessonPosture::sectionNames(const QString& subtype) const
{
    QStringList names;
    // Both kinds are searched and their names concatenated, so a sub-type cached under both gives
    // its two lists one after the other.
    for (const Kind* k : { &m_posture, &m_penHolding })
        if (const WebApiZishiSectionListResult* sections = k->sections.value(subtype))
            for (const WebApiZishiSectionListResult::Record& r : sections->items())
                names.append(r.medianame);
    return names;
}
