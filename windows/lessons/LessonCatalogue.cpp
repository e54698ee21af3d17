/*
 * Loads the grade catalogues, opens lessons and fetches their character and structure groups
 * through a request scope, whose reports go out as stateNotify with the ids given at construction.
 * Grade 1 turns records into KWMLItem lists and opens a lesson by pointing m_pKwml at a list
 * entry. The other grades keep the server results and open an owned copy instead, so m_nKwcs
 * decides who owns m_pKwml. New results replace old ones with deferred deletion, since something
 * may still hold the old objects. openKWML with a grade above 1 chains into loadKWZJTG, and each
 * structure group's characters load later, on demand.
 */
#include "windows/lessons/LessonCatalogue.h"

#include "LNTools/LNChildList.h"
#include "LNTools/LNJson.h"
#include "LNTools/LNJsonResult.h"
#include "LNTools/LNRequestScope.h"
#include "webapi/materials/WebApiKWFZResult.h"
#include "webapi/materials/WebApiKWML2Result.h"
#include "webapi/materials/WebApiKWMLResult.h"
#include "webapi/materials/WebApiMaterials.h"
#include "webapi/materials/WebApiZTJGResult.h"
#include "webapi/materials/WebApiZTJGSZResult.h"

#include <QPointer>

// Every report of the request scope is emitted again as stateNotify, so callers watch one signal
// for all loads.
LessonCatalogue::LessonCatalogue(const Ids& ids, QObject* parent)
    : QObject(parent)
    , m_ids(ids)
    , m_pRequests(new LNRequestScope(
          this, [this](int id, int code, const QVariant& payload) { emit stateNotify(id, code, payload); }))
    , m_pMaterialsApi(new WebApiMaterials(this, this))
{ }

LessonCatalogue::~LessonCatalogue()
{
    // Closed before the lists are freed, because the load handlers write into those lists and into
    // m_pKwml.
    m_pRequests->close();
    // In grade 1 m_pKwml points into m_lstKwml, which the qDeleteAll below frees; deleting it here
    // as well would free it twice.
    if (m_nKwcs != 1)
        delete m_pKwml; // an owned copy
    // m_pKwml2 and m_pMlfz2 are not deleted here: hold made them children of this object.
    qDeleteAll(m_lstKwml);
    qDeleteAll(m_lstKwml3);
    delete m_pKwml3Content;
    qDeleteAll(m_lstMlfz);
    qDeleteAll(m_lstKwztjg);
}

// The old object is deleted later, not at once, so anything still holding it during the current
// event-loop turn does not reach freed memory.
template <class T> void LessonCatalogue::hold(T*& slot, T* next)
{
    if (slot)
        slot->deleteLater();
    if (next)
        next->setParent(this);
    slot = next;
}

QList<WebApiKWML2Item*> LessonCatalogue::kwml2List() const
{
    // Grade 2 keeps the whole result object; before it loads, an empty list is returned.
    return m_pKwml2 ? m_pKwml2->items() : QList<WebApiKWML2Item*>();
}

void LessonCatalogue::setKwml(KWMLItem* item)
{
    // An unchanged pointer emits no signal, so bindings are not evaluated again.
    if (m_pKwml == item)
        return;
    m_pKwml = item;
    emit kwmlChanged();
}

void LessonCatalogue::setKwcs(int cs)
{
    if (m_nKwcs != cs) {
        m_nKwcs = cs;
        emit kwcsChanged();
    }
}

void LessonCatalogue::openLessonCopy(int cs, const QString& number, const QString& kwbt)
{
    // This must run before setKwcs, because releaseKwml checks m_nKwcs. With the new grade already
    // set, a grade-1 list entry would be taken for a copy and deleted. For example, going from
    // grade 1 to grade 2, m_nKwcs is still 1, so the list entry is only replaced.
    releaseKwml(); // by the grade still open
    auto* copy = new KWMLItem;
    copy->setNumber(number);
    copy->setKwbt(kwbt);
    setKwcs(cs);
    // The grade is set first, so handlers of kwmlChanged already read the grade that owns the new
    // item.
    setKwml(copy);
}

void LessonCatalogue::releaseKwml()
{
    // Only copies are released; a grade-1 entry stays owned by m_lstKwml. The pointer is cleared
    // before a deferred delete, so no property read in this turn reaches a freed item.
    if (m_nKwcs != 1 && m_pKwml) {
        KWMLItem* copy = m_pKwml;
        setKwml(nullptr);
        copy->deleteLater();
    }
}

void LessonCatalogue::loadMaterialsMulu(int yingbi_id)
{
    // Each grade's catalogue is a load of its own.
    const QString key = QStringLiteral("loadMaterialsMulu%1").arg(yingbi_id);
    const auto send
        = [this, yingbi_id](const LNHttpCallback& done) { return m_pMaterialsApi->getYingbiHighCate(yingbi_id, done); };
    // yingbi_id 2 keeps the result object as it is, under the key "loadMaterialsMulu2".
    if (yingbi_id == 2) {
        m_pRequests->load<WebApiKWML2Result>(key, m_ids.catalogueLoaded, send, [this](WebApiKWML2Result& result) {
            hold(m_pKwml2, &result);
            emit kwml2ListChanged();
        });
        return;
    }
    // yingbi_id 3 parses the "list" array of the raw reply into items.
    if (yingbi_id == 3) {
        m_pRequests->load<LNJsonResult>(key, m_ids.catalogueLoaded, send, [this](LNJsonResult& result) {
            LNChildList::replaceLater(
                m_lstKwml3, LNJson::listFromJson<WebApiKWML3Item>(result.data(), QStringLiteral("list")));
            emit kwml3ListChanged();
        });
        return;
    }
    // Every other yingbi_id, grade 1 included, converts the records into KWMLItem objects.
    m_pRequests->load<WebApiKWMLResult>(key, m_ids.catalogueLoaded, send, [this](WebApiKWMLResult& result) {
        // The open lesson points into this list: it goes with it.
        if (m_nKwcs == 1 && m_lstKwml.contains(m_pKwml))
            setKwml(nullptr);
        QList<KWMLItem*> items;
        for (const WebApiKWMLResult::Record& r : result.items()) {
            auto* item = new KWMLItem;
            item->setId(r.id);
            item->setNumber(r.number);
            item->setKwbt(r.kwbt);
            item->setJxsfz(r.jxsfz);
            item->setBhjj(r.bhjj);
            item->setBhlx(r.bhlx);
            item->setKtlx1(r.ktlx1);
            item->setKtlx1ms(r.ktlx1ms);
            item->setKtlx2(r.ktlx2);
            item->setYbfft1(r.ybfft1);
            item->setYbffms(r.ybffms);
            item->setJgtdt1(r.jgtdt1);
            item->setJgtdms(r.jgtdms);
            items.append(item);
        }
        // The old items are deleted later, after the new list is in place.
        LNChildList::replaceLater(m_lstKwml, items);
        emit kwmlListChanged();
    });
}

void LessonCatalogue::openKWML(int cs, const QString& number)
{
    // Releases with the grade that is still open, before setKwcs changes it.
    releaseKwml();
    KWMLItem* found = nullptr;
    for (KWMLItem* item : qAsConst(m_lstKwml)) {
        if (item->number() == number) {
            found = item;
            break;
        }
    }
    // found stays null when the catalogue is not loaded or holds no lesson of that number; the
    // request below is still sent.
    setKwml(found);
    setKwcs(cs);
    m_pRequests->load<WebApiKWFZResult>(
        QStringLiteral("openKWML"),
        [this](int code, const QVariant& msg) {
            // The middle and high grades go on to the structure groups; that load reports.
            if (code == LNJsonResult::CodeSuccess && m_nKwcs > 1 && m_pKwml)
                loadKWZJTG(m_pKwml->number());
            else
                emit stateNotify(m_ids.lessonLoaded, code, msg);
        },
        [this, number](const LNHttpCallback& done) { return m_pMaterialsApi->getYingbiFanziList(number, done); },
        [this](WebApiKWFZResult& result) {
            QList<KWFZItem*> items;
            for (const WebApiKWFZResult::Record& r : result.items()) {
                auto* item = new KWFZItem;
                item->setID(r.ID);
                item->setNumber(r.number);
                item->setKwbt(r.kwbt);
                item->setKwfz(r.kwfz);
                item->setJxsfz(r.jxsfz);
                item->setFzjx(r.fzjx);
                item->setIs_swjz(r.is_swjz);
                item->setIs_bishun(r.is_bishun);
                item->setIs_fenbi(r.is_fenbi);
                item->setIs_yingbi(r.is_yingbi);
                // When a lesson is open, each group takes its number and title from it, overriding
                // the values in the record.
                if (m_pKwml) {
                    item->setNumber(m_pKwml->number());
                    item->setKwbt(m_pKwml->kwbt());
                }
                items.append(item);
            }
            LNChildList::replaceLater(m_lstMlfz, items);
            emit mlfzListChanged();
        });
}

void LessonCatalogue::openKWML2(int cs, WebApiKWML2WordItem* wi)
{
    if (!wi)
        return;
    openLessonCopy(cs, wi->number(), wi->kwbt());
    // The number is captured by value, so the request does not touch wi again.
    const QString number = wi->number();
    m_pRequests->load<WebApiKWFZ2Result>(
        QStringLiteral("openKWML2"), m_ids.lessonLoaded,
        [this, number](const LNHttpCallback& done) { return m_pMaterialsApi->getYingbiMiddleCateInfo(number, done); },
        [this](WebApiKWFZ2Result& result) {
            // The result object itself is kept; hold disposes of the previous one later.
            hold(m_pMlfz2, &result);
            emit mlfz2ListChanged();
        });
}

void LessonCatalogue::openKWML3(int cs, WebApiKWML3Item* wi)
{
    if (!wi)
        return;
    openLessonCopy(cs, wi->number(), wi->kwbt());
    const QString number = wi->number();
    m_pRequests->load<LNJsonResult>(
        QStringLiteral("openKWML3"), m_ids.lessonLoaded,
        [this, number](const LNHttpCallback& done) { return m_pMaterialsApi->getYingbiHighCateInfo(number, done); },
        [this](LNJsonResult& result) {
            // Not made a child of this object: the destructor deletes it directly.
            if (m_pKwml3Content)
                m_pKwml3Content->deleteLater();
            m_pKwml3Content = LNJson::fromJson<WebApiKWML3ContentItem>(result.data());
            emit kwml3ContentChanged();
        });
}

void LessonCatalogue::loadKWZJTG(const QString& lc)
{
    m_pRequests->load<WebApiZTJGResult>(
        QStringLiteral("loadKWZJTG"), m_ids.lessonLoaded,
        [this, lc](const LNHttpCallback& done) { return m_pMaterialsApi->getJiegouList(lc, done); },
        [this](WebApiZTJGResult& result) {
            // Groups start with no characters; loadKWZJTGSZ fills each one on demand.
            QList<KWZTJGItem*> groups;
            for (const WebApiZTJGResult::Record& r : result.items()) {
                auto* group = new KWZTJGItem;
                group->setId(r.id);
                group->setType(r.type);
                groups.append(group);
            }
            LNChildList::replaceLater(m_lstKwztjg, groups);
            emit kwztjgChanged();
        });
}

void LessonCatalogue::loadKWZJTGSZ(const QString& lc, const QString& jc)
{
    // Groups are matched by type, not by id, and the first match wins.
    KWZTJGItem* group = nullptr;
    for (KWZTJGItem* g : qAsConst(m_lstKwztjg)) {
        if (g->type() == jc) {
            group = g;
            break;
        }
    }
    if (!group) {
        // Code 1 with a message reports a structure type that no loaded group has.
        emit stateNotify(m_ids.structureLoaded, 1, QStringLiteral("字体结构无效！"));
        return;
    }
    // A group that already has characters reports success at once and sends no request.
    if (!group->jgsz().isEmpty()) {
        emit stateNotify(m_ids.structureLoaded, LNJsonResult::CodeSuccess, QString());
        return;
    }
    // The group may be replaced (another lesson opened) before the reply arrives.
    QPointer<KWZTJGItem> target(group);
    m_pRequests->load<WebApiZTJGSZResult>(
        QStringLiteral("loadKWZJTGSZ"), m_ids.structureLoaded,
        [this, lc, jc](const LNHttpCallback& done) { return m_pMaterialsApi->getShengziList(lc, jc, done); },
        [target](WebApiZTJGSZResult& result) {
            if (!target)
                return;
            // The new characters are appended to what the group already holds, and the whole list
            // is then set back on the group.
            QList<KWZTJGSZItem*> chars = target->jgsz();
            for (const WebApiZTJGSZResult::Record& r : result.items()) {
                auto* ch = new KWZTJGSZItem;
                ch->setId(r.id);
                ch->setType(r.type);
                ch->setNumber(r.number);
                ch->setWord(r.word);
                ch->setJgflgcfx(r.jgflgcfx);
                ch->setMiaoshu(r.miaoshu);
                ch->setKwbt(r.kwbt);
                chars.append(ch);
            }
            target->setJgsz(chars);
        });
}
