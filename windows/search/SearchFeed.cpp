/*
 * Turns web replies into SearchEntry values and plans the requests that fetch them. endpointOf
 * cuts the endpoint out of a URL, and reads() decides which endpoints are indexed. entriesFrom
 * maps each known endpoint's JSON to entries of a kModules module, whose screen the entry takes.
 * Detail replies produce entries with the same module, catalogue and item as the catalogue rows
 * they belong to, so the Store merge adds their characters and tab to those rows.
 * catalogueRequests lists the starting requests, followUps the detail requests a catalogue reply
 * calls for, and requestKey names a request without its token and platform.
 */
#include "windows/search/SearchFeed.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
// The path prefixes of the two API versions, used as request prefixes and as the markers
// endpointOf cuts URLs at.
const QString kV1 = QStringLiteral("pc/v1/");
const QString kV2 = QStringLiteral("pc/v2/");

// key is what SearchEntry::module holds, name is the heading moduleName returns, and screen is the
// default view entryOf sets.
struct Module
{
    const char* key;
    const char* name;
    const char* screen;
};
// In the order of the hub screens.
const Module kModules[] = {
    { "textbook1", "初级课程（原始版）", "ViewYBSZKewenmulu.qml" },
    { "textbook2", "同步教材（二）", "ViewYBSZKewenmulu2_1.qml" },
    { "textbook3", "同步教材（三）", "ViewYBSZKewenmulu3.qml" },
    { "qimeng", "启蒙课程", "ViewQimeng.qml" },
    { "primary", "初级课程（升级版）", "ViewChujiNewMulu.qml" },
    { "kaishu", "楷书快写", "ViewKaishukuaixie.qml" },
    { "xingkai", "行楷", "ViewXingkai.qml" },
    { "strokes", "基本笔画", "ViewYBSZJibenbihua.qml" },
    { "compound", "复合笔画", "ViewYBSZFuhebihua.qml" },
    { "radicals", "偏旁部首", "ViewYBSZPianpangbushou.qml" },
    { "copybooks", "名家名帖", "ViewMingjiamingtie.qml" },
    { "families", "汉字家族", "ViewHanzijiazu_loader.qml" },
    { "classics", "演说论语", "ViewGuoxuejingdian.qml" },
};

// The tab of the lesson pages that shows the characters (see CourseTabs.js).
const int kKaishuCharTab = 3; // "4.范字讲解"
const int kPrimaryCharTab = 3; // "4.范字讲解"
const int kPrimaryFirstCharTab = 5; // the first lesson: "6.范字练习"

// The screen comes from kModules by key. A key not listed leaves it empty, and copybook entries
// replace it afterwards.
SearchEntry entryOf(const char* module, const QString& catalogue, const QString& item, const QString& title)
{
    SearchEntry e;
    e.module = QString::fromLatin1(module);
    for (const Module& m : kModules) {
        if (e.module == QLatin1String(m.key))
            e.screen = QString::fromLatin1(m.screen);
    }
    e.catalogue = catalogue;
    e.item = item;
    e.title = title;
    return e;
}

// Numbers are turned into text and strings are returned as they are, so an id of 12 and "12" read
// alike. A missing key or any other type gives an empty string.
QString text(const QJsonValue& v, const char* key)
{
    const QJsonValue x = v.toObject().value(QLatin1String(key));
    return x.isDouble() ? QString::number(x.toDouble()) : x.toString();
}

// A stroke of the basic or compound list: its sub-category, by code (or id).
SearchEntry strokeEntry(const char* module, const char* catalogue, const QJsonValue& v)
{
    // sub_cate wins; id is used only when sub_cate is absent or empty.
    QString id = text(v, "sub_cate");
    if (id.isEmpty())
        id = text(v, "id");
    return entryOf(module, QString::fromLatin1(catalogue), id, text(v, "sub_cate_name"));
}

QJsonArray listOf(const QJsonValue& data)
{
    // A bare array is the list itself; otherwise it is the array under the object's "list" key,
    // which is empty when there is none.
    return data.isArray() ? data.toArray() : data.toObject().value(QStringLiteral("list")).toArray();
}

// The characters of the character-group records of a lesson detail.
QString groupChars(const QJsonArray& groups)
{
    QString chars;
    for (const QJsonValue& g : groups) {
        // kwfz wins over word. Each piece is added unless the text so far already contains it,
        // which also drops empty pieces: groups "大", "小", "大" give "大小".
        QString c = text(g, "kwfz");
        if (c.isEmpty())
            c = text(g, "word");
        if (!chars.contains(c))
            chars += c;
    }
    return chars;
}
} // namespace

QString SearchFeed::endpointOf(const QString& url)
{
    // v1 is tried before v2, and the first match wins. The URL after the prefix is the endpoint,
    // so ".../pc/v2/bihua/jbbh" gives "bihua/jbbh". A URL with neither gives an empty endpoint,
    // which reads() rejects.
    for (const QString& prefix : { kV1, kV2 }) {
        const int at = url.indexOf(prefix);
        if (at >= 0)
            return url.mid(at + prefix.size());
    }
    return QString();
}

QString SearchFeed::moduleName(const QString& module)
{
    for (const Module& m : kModules) {
        if (module == QLatin1String(m.key))
            return QString::fromUtf8(m.name);
    }
    // Unknown keys fall back to the key itself.
    return module;
}

bool SearchFeed::reads(const QString& endpoint)
{
    static const QStringList known = {
        QStringLiteral("offschool/chuji/category"),
        QStringLiteral("offschool/chuji/category_info"),
        QStringLiteral("offschool/primary/category"),
        QStringLiteral("offschool/primary/category_info"),
        QStringLiteral("offschool/xingkai/category"),
        QStringLiteral("offschool/qimeng/list"),
        QStringLiteral("tv/class"),
        QStringLiteral("tv/class_info"),
        QStringLiteral("guoxuejingdian/list"),
        QStringLiteral("guoxuejingdian/offschool/catalog/list"),
        QStringLiteral("guoxuejingdian/offschool/sentence/list"),
        QStringLiteral("bihua/jbbh"),
        QStringLiteral("bihua/fhbh"),
        QStringLiteral("yingbi/pianpang/list"),
        QStringLiteral("mingjiamingtie/zuopin/list"),
        QStringLiteral("yingbi/high_cate"),
        QStringLiteral("yingbi/fanzi/list"),
    };
    // Exact matches only; every endpoint listed has its own branch in entriesFrom.
    return known.contains(endpoint);
}

QVector<SearchEntry> SearchFeed::entriesFrom(const Reply& reply)
{
    QVector<SearchEntry> out;
    const QString& ep = reply.endpoint;
    const QJsonArray list = listOf(reply.data);
    // Request fields are read trimmed, and an absent field reads as empty.
    auto field = [&reply](const char* key) { return reply.fields.value(QLatin1String(key)).trimmed(); };

    if (ep == QLatin1String("offschool/chuji/category")) {
        // Type 2 is regular-script quick writing, the only screen of this catalogue.
        const QString type = field("type").isEmpty() ? QStringLiteral("2") : field("type");
        for (const QJsonValue& v : list) {
            SearchEntry e = entryOf("kaishu", QStringLiteral("chuji/") + type, text(v, "id"), text(v, "title"));
            e.args.insert(QStringLiteral("type"), type.toInt());
            out.append(e);
        }
    } else if (ep == QLatin1String("offschool/chuji/category_info")) {
        const QJsonArray groups
            = reply.data.toObject().value(QStringLiteral("list")).toObject().value(QStringLiteral("fzjj")).toArray();
        // Catalogue "chuji/2" with item cate_id gives the key of the row that the type-2 category
        // reply made for that id, so this entry fills in that row's characters and tab rather than
        // adding a new one.
        SearchEntry e = entryOf("kaishu", QStringLiteral("chuji/2"), field("cate_id"),
            groups.isEmpty() ? QString() : text(groups.first(), "title"));
        e.args.insert(QStringLiteral("type"), 2);
        e.chars = groupChars(groups);
        e.tab = kKaishuCharTab;
        out.append(e);
    } else if (ep == QLatin1String("offschool/primary/category")) {
        for (const QJsonValue& v : list)
            out.append(entryOf("primary", QStringLiteral("primary"), text(v, "id"), text(v, "title")));
    } else if (ep == QLatin1String("offschool/primary/category_info")) {
        const QJsonObject info = reply.data.toObject().value(QStringLiteral("list")).toObject();
        // The empty title leaves the catalogue row's title in place when merged.
        SearchEntry e = entryOf("primary", QStringLiteral("primary"), field("cate_id"), QString());
        e.chars = groupChars(info.value(QStringLiteral("fzjj")).toArray());
        // Lesson "1" shows its characters on a different tab from the other lessons.
        e.tab = field("cate_id") == QLatin1String("1") ? kPrimaryFirstCharTab : kPrimaryCharTab;
        out.append(e);
    } else if (ep == QLatin1String("offschool/xingkai/category")) {
        for (const QJsonValue& v : list)
            out.append(entryOf("xingkai", QStringLiteral("xingkai"), text(v, "id"), text(v, "title")));
    } else if (ep == QLatin1String("offschool/qimeng/list")) {
        for (const QJsonValue& v : list)
            out.append(entryOf("qimeng", QStringLiteral("qimeng"), text(v, "id"), text(v, "title")));
    } else if (ep == QLatin1String("tv/class")) {
        for (const QJsonValue& v : list) {
            // The family's type becomes its item, the same value the class_info follow-up sends as
            // tv_type.
            SearchEntry e = entryOf("families", QStringLiteral("tv"), text(v, "type"), text(v, "name"));
            e.chars = text(v, "family_name");
            out.append(e);
        }
    } else if (ep == QLatin1String("tv/class_info")) {
        for (const QJsonValue& v : list) {
            QString title = text(v, "title");
            const QString dir = text(v, "directory_name");
            if (!dir.isEmpty())
                title += QStringLiteral(" · ") + dir;
            // Its "words" are neighbours in the family, not this item's characters.
            out.append(entryOf("families", QStringLiteral("tv/") + field("tv_type"), text(v, "id"), title));
        }
    } else if (ep == QLatin1String("guoxuejingdian/list")) {
        for (const QJsonValue& v : list)
            out.append(entryOf("classics", QStringLiteral("guoxue"), text(v, "id"), text(v, "name")));
    } else if (ep == QLatin1String("guoxuejingdian/offschool/catalog/list")) {
        for (const QJsonValue& v : list)
            out.append(
                entryOf("classics", QStringLiteral("guoxue/") + field("guoxue_id"), text(v, "id"), text(v, "name")));
    } else if (ep == QLatin1String("guoxuejingdian/offschool/sentence/list")) {
        // Sentences are keyed under both the book and the class type, e.g. "guoxue/2/1".
        const QString cat = QStringLiteral("guoxue/%1/%2").arg(field("guoxue_id"), field("class_type"));
        for (const QJsonValue& v : list)
            out.append(entryOf("classics", cat, text(v, "id"), text(v, "title")));
    } else if (ep == QLatin1String("bihua/jbbh")) {
        for (const QJsonValue& v : list) {
            // Basic strokes arrive grouped; each group's sub_cate array is flattened into entries.
            for (const QJsonValue& s : v.toObject().value(QStringLiteral("sub_cate")).toArray())
                out.append(strokeEntry("strokes", "jbbh", s));
        }
    } else if (ep == QLatin1String("bihua/fhbh")) {
        for (const QJsonValue& v : list)
            out.append(strokeEntry("compound", "fhbh", v));
    } else if (ep == QLatin1String("yingbi/pianpang/list")) {
        for (const QJsonValue& v : list) {
            SearchEntry e
                = entryOf("radicals", QStringLiteral("pianpang"), text(v, "catalogname"), text(v, "catalogname"));
            e.chars = text(v, "medianame");
            out.append(e);
        }
    } else if (ep == QLatin1String("mingjiamingtie/zuopin/list")) {
        static const QMap<QString, QString> screens = {
            { QStringLiteral("ks"), QStringLiteral("ViewMingjiamingtieKS.qml") },
            { QStringLiteral("ds"), QStringLiteral("ViewMingjiamingtieLS.qml") },
            { QStringLiteral("xs"), QStringLiteral("ViewMingjiamingtieXS.qml") },
            { QStringLiteral("mjtj"), QStringLiteral("ViewMingjiamingtieMTTJ.qml") },
        };
        const QString ziti = field("ziti_code");
        for (const QJsonValue& v : list) {
            const QString author = text(v, "author");
            SearchEntry e = entryOf("copybooks", QStringLiteral("mingtie/") + ziti, text(v, "zuopin"),
                author.isEmpty() ? text(v, "title") : text(v, "title") + QStringLiteral(" · ") + author);
            // ziti_code picks the screen; an unlisted code keeps the module's default screen.
            e.screen = screens.value(ziti, e.screen);
            out.append(e);
        }
    } else if (ep == QLatin1String("yingbi/high_cate")) {
        // An absent or empty yingbi_id counts as "1". Id 2 nests words inside lesson groups,
        // titled "lesson_name · kwbt". Id 3 maps to textbook3, and any other id to textbook1, each
        // under catalogue "yingbi/<id>".
        const QString id = field("yingbi_id").isEmpty() ? QStringLiteral("1") : field("yingbi_id");
        if (id == QLatin1String("2")) {
            for (const QJsonValue& g : list) {
                for (const QJsonValue& w : g.toObject().value(QStringLiteral("words")).toArray()) {
                    out.append(entryOf("textbook2", QStringLiteral("yingbi/2"), text(w, "number"),
                        text(g, "lesson_name") + QStringLiteral(" · ") + text(w, "kwbt")));
                }
            }
        } else {
            const char* module = id == QLatin1String("3") ? "textbook3" : "textbook1";
            for (const QJsonValue& v : list)
                out.append(entryOf(module, QStringLiteral("yingbi/") + id, text(v, "number"), text(v, "kwbt")));
        }
    } else if (ep == QLatin1String("yingbi/fanzi/list")) {
        // fanzi_code matches the number the yingbi_id 1 rows are keyed by, so this entry adds its
        // characters to that row, and the first record's kwbt as the title.
        SearchEntry e = entryOf("textbook1", QStringLiteral("yingbi/1"), field("fanzi_code"), QString());
        e.chars = groupChars(list);
        if (!list.isEmpty())
            e.title = text(list.first(), "kwbt");
        out.append(e);
    }
    // Entries without an item cannot be opened, and a title is what a result shows.
    QVector<SearchEntry> kept;
    for (const SearchEntry& e : qAsConst(out)) {
        if (!e.item.isEmpty())
            kept.append(e);
    }
    return kept;
}

QString SearchFeed::requestKey(const QString& endpoint, const QMap<QString, QString>& fields)
{
    // token and platform are left out, so a key stays the same across sign-ins, and QMap iterates
    // by key, so field order is fixed. Example: "tv/class_info" with token, platform and tv_type
    // "5" gives "tv/class_info?tv_type=5"; an empty value still counts, as in
    // "bihua/jbbh?bihua_code=".
    QString key = endpoint;
    QChar sep = QLatin1Char('?');
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (it.key() == QLatin1String("token") || it.key() == QLatin1String("platform"))
            continue;
        key += sep + it.key() + QLatin1Char('=') + it.value();
        sep = QLatin1Char('&');
    }
    return key;
}

QVector<SearchFeed::Request> SearchFeed::catalogueRequests()
{
    // f defaults to no fields, which gives keys with no query part, such as "tv/class".
    auto req = [](const QString& prefix, const char* ep, QMap<QString, QString> f = {}) {
        return Request { prefix, QString::fromLatin1(ep), f };
    };
    // Seventeen requests in all. The empty code fields still appear in their keys, so a request
    // sent without the field has a different key.
    return {
        req(kV2, "yingbi/high_cate", { { QStringLiteral("yingbi_id"), QStringLiteral("1") } }),
        req(kV2, "yingbi/high_cate", { { QStringLiteral("yingbi_id"), QStringLiteral("2") } }),
        req(kV2, "yingbi/high_cate", { { QStringLiteral("yingbi_id"), QStringLiteral("3") } }),
        req(kV2, "offschool/qimeng/list"),
        req(kV2, "offschool/primary/category"),
        req(kV2, "offschool/chuji/category", { { QStringLiteral("type"), QStringLiteral("2") } }),
        req(kV2, "offschool/xingkai/category"),
        req(kV2, "bihua/jbbh", { { QStringLiteral("bihua_code"), QString() } }),
        req(kV2, "bihua/fhbh", { { QStringLiteral("bihua_code"), QString() } }),
        req(kV1, "yingbi/pianpang/list", { { QStringLiteral("pianpang_code"), QString() } }),
        req(kV1, "mingjiamingtie/zuopin/list", { { QStringLiteral("ziti_code"), QStringLiteral("ks") } }),
        req(kV1, "mingjiamingtie/zuopin/list", { { QStringLiteral("ziti_code"), QStringLiteral("ds") } }),
        req(kV1, "mingjiamingtie/zuopin/list", { { QStringLiteral("ziti_code"), QStringLiteral("xs") } }),
        req(kV1, "mingjiamingtie/zuopin/list", { { QStringLiteral("ziti_code"), QStringLiteral("mjtj") } }),
        req(kV2, "tv/class"),
        req(kV1, "guoxuejingdian/list"),
        req(kV2, "guoxuejingdian/offschool/catalog/list", { { QStringLiteral("guoxue_id"), QStringLiteral("2") } }),
    };
}

QVector<SearchFeed::Request> SearchFeed::followUps(const Reply& reply)
{
    QVector<Request> out;
    const QJsonArray list = listOf(reply.data);
    // Only these four catalogues call for detail requests; any other endpoint gives none.
    if (reply.endpoint == QLatin1String("offschool/chuji/category")) {
        for (const QJsonValue& v : list)
            out.append({ kV2, QStringLiteral("offschool/chuji/category_info"),
                { { QStringLiteral("cate_id"), text(v, "id") } } });
    } else if (reply.endpoint == QLatin1String("offschool/primary/category")) {
        for (const QJsonValue& v : list)
            out.append({ kV2, QStringLiteral("offschool/primary/category_info"),
                { { QStringLiteral("cate_id"), text(v, "id") } } });
    } else if (reply.endpoint == QLatin1String("tv/class")) {
        for (const QJsonValue& v : list)
            out.append({ kV2, QStringLiteral("tv/class_info"), { { QStringLiteral("tv_type"), text(v, "type") } } });
    } else if (reply.endpoint == QLatin1String("yingbi/high_cate")
        && reply.fields.value(QStringLiteral("yingbi_id"), QStringLiteral("1")) == QLatin1String("1")) {
        // Each textbook1 row's number becomes the fanzi_code of its fanzi/list request.
        for (const QJsonValue& v : list)
            out.append(
                { kV1, QStringLiteral("yingbi/fanzi/list"), { { QStringLiteral("fanzi_code"), text(v, "number") } } });
    }
    return out;
}
