/*
 * Serves the stroke, radical and character-structure course lists, building each reply from the
 * course data held by SandboxContent. The constructor registers six handlers with SandboxContent
 * under their version prefixes. Each handler reads one section of courses(), optionally filters it
 * by a code field from the call, and turns the names into objects whose media paths go through
 * common(). Entries from both stroke lists are shaped by strokeSubCate, so they share one layout.
 */
#include "sandbox/SandboxStrokes.h"

#include "sandbox/SandboxContent.h"

#include <QJsonArray>

SandboxStrokes::SandboxStrokes(SandboxContent& content)
    : m_content(content)
{
    using C = SandboxStrokes;
    // Each entry gives a version prefix, an endpoint and a member function to call on this object.
    content.addRoutes<C>(this,
        {
            { "pc/v2/", "bihua/jbbh", true, &C::jbbh },
            { "pc/v2/", "bihua/fhbh", true, &C::fhbh },
            { "pc/v1/", "yingbi/pianpang/list", true, &C::pianpangList },
            { "pc/v1/", "zishi/list", true, &C::zishiList },
            { "pc/v1/", "zishi/catalog/list", true, &C::zishiCatalogList },
            { "pc/v1/", "zishi/section/list", true, &C::zishiSectionList },
        });
}

SandboxReply SandboxStrokes::jbbh(const SandboxCall& call)
{
    const QString wanted = call.field("bihua_code").trimmed();
    QJsonArray list;
    // Ids run across all categories and are assigned before the filter, so a sub-category keeps
    // the same id whether or not bihua_code narrows the list. Example: with three subs in the
    // first category and two in the second, asking for the second category still yields ids 4 and
    // 5.
    int id = 1;
    for (const QJsonValue& c : m_content.courses().value(QStringLiteral("strokes")).toArray()) {
        const QString cate = c[QStringLiteral("cate")].toString();
        const QString cateName = c[QStringLiteral("cate_name")].toString();
        QJsonArray subs;
        const QJsonArray names = c[QStringLiteral("subs")].toArray();
        for (int i = 0; i < names.size(); ++i)
            subs.append(strokeSubCate(
                id++, cate, cateName, QStringLiteral("jb%1_%2").arg(cate).arg(i + 1), names[i].toString(), i + 1));
        // An empty bihua_code keeps every category. A code that matches none leaves the list
        // empty, which is answered with notFound.
        if (!wanted.isEmpty() && wanted != cate)
            continue;
        QJsonObject o;
        o.insert(QStringLiteral("cate"), cate);
        o.insert(QStringLiteral("cate_name"), cateName);
        o.insert(QStringLiteral("cate_img"), m_content.common(QStringLiteral("bihua/cate_%1.png").arg(cate)));
        o.insert(QStringLiteral("sub_cate"), subs);
        list.append(o);
    }
    if (list.isEmpty())
        return SandboxContent::notFound();
    return SandboxContent::listReply(list);
}

SandboxReply SandboxStrokes::fhbh(const SandboxCall& call)
{
    const QString wanted = call.field("bihua_code").trimmed();
    const QJsonArray names = m_content.courses().value(QStringLiteral("compoundStrokes")).toArray();
    QJsonArray list;
    for (int i = 0; i < names.size(); ++i) {
        // Compound strokes have no categories. Codes are "fh" plus the 1-based position, ids start
        // at 100, and all entries share category "7". Example: the second name gets code "fh2" and
        // id 101.
        const QString code = QStringLiteral("fh%1").arg(i + 1);
        if (!wanted.isEmpty() && wanted != code)
            continue;
        list.append(
            strokeSubCate(100 + i, QStringLiteral("7"), QStringLiteral("复合笔画"), code, names[i].toString(), i + 1));
    }
    if (list.isEmpty())
        return SandboxContent::notFound();
    return SandboxContent::listReply(list);
}

SandboxReply SandboxStrokes::pianpangList(const SandboxCall& call)
{
    const QString wanted = call.field("pianpang_code").trimmed();
    const QJsonArray radicals = m_content.courses().value(QStringLiteral("radicals")).toArray();
    QJsonArray list;
    for (int i = 0; i < radicals.size(); ++i) {
        const QString code = QStringLiteral("pp%1").arg(SandboxContent::two(i + 1));
        if (!wanted.isEmpty() && wanted != code)
            continue;
        // Each radical is a pair: the catalog name first, then the media name.
        const QJsonArray r = radicals[i].toArray();
        QJsonObject o;
        o.insert(QStringLiteral("catalogname"), r[0].toString());
        o.insert(QStringLiteral("medianame"), r[1].toString());
        // All media of a radical sit under "pianpang/<code>/", the same folder that paths reports.
        o.insert(QStringLiteral("paths"), QStringLiteral("pianpang/%1/").arg(code));
        o.insert(QStringLiteral("fenbi_url"), m_content.common(QStringLiteral("pianpang/%1/f.mp4").arg(code)));
        o.insert(QStringLiteral("bs_img"), m_content.common(QStringLiteral("pianpang/%1/bs.png").arg(code)));
        list.append(o);
    }
    if (list.isEmpty())
        return SandboxContent::notFound();
    return SandboxReply::ok(list);
}

SandboxReply SandboxStrokes::zishiList(const SandboxCall&)
{
    // Returns the types array as stored, with no filter.
    return SandboxReply::ok(m_content.courses().value(QStringLiteral("zishi"))[QStringLiteral("types")].toArray());
}

SandboxReply SandboxStrokes::zishiCatalogList(const SandboxCall& call)
{
    const QJsonObject catalog
        = m_content.courses().value(QStringLiteral("zishi"))[QStringLiteral("catalog")].toObject();
    const QString code = call.field("zishi_code").trimmed();
    // An empty or unknown zishi_code is answered with notFound.
    if (!catalog.contains(code))
        return SandboxContent::notFound();
    return SandboxReply::ok(catalog.value(code).toArray());
}

SandboxReply SandboxStrokes::zishiSectionList(const SandboxCall& call)
{
    const QJsonObject sections
        = m_content.courses().value(QStringLiteral("zishi"))[QStringLiteral("sections")].toObject();
    const QString code = call.field("sub_zishi_code").trimmed();
    // As in the catalog, a missing or unknown code gives notFound. A known code with no names
    // gives an empty list.
    if (!sections.contains(code))
        return SandboxContent::notFound();
    const QJsonArray names = sections.value(code).toArray();
    QJsonArray list;
    for (int i = 0; i < names.size(); ++i) {
        QJsonObject o;
        // Relative to "/ruda_data/common/": the client puts the chosen video host in front.
        o.insert(QStringLiteral("url"), QStringLiteral("zishi/%1/%2.mp4").arg(code, SandboxContent::two(i + 1)));
        o.insert(QStringLiteral("medianame"), names[i].toString());
        list.append(o);
    }
    return SandboxReply::ok(list);
}

QJsonObject SandboxStrokes::strokeSubCate(
    int id, const QString& cate, const QString& cateName, const QString& code, const QString& name, int sort)
{
    // Every media file of a stroke lives under "bihua/<code>/". icon.png serves as both
    // sub_cate_img and icon_url.
    const QString base = QStringLiteral("bihua/%1/").arg(code);
    QJsonObject o;
    // The id goes out as a string, while sort stays a number.
    o.insert(QStringLiteral("id"), QString::number(id));
    o.insert(QStringLiteral("cate"), cate);
    o.insert(QStringLiteral("cate_name"), cateName);
    o.insert(QStringLiteral("cate_img"), m_content.common(QStringLiteral("bihua/cate_%1.png").arg(cate)));
    o.insert(QStringLiteral("sub_cate"), code);
    o.insert(QStringLiteral("sub_cate_name"), name);
    o.insert(QStringLiteral("sub_cate_img"), m_content.common(base + QStringLiteral("icon.png")));
    o.insert(QStringLiteral("text_content"),
        SandboxContent::texts(
            { QStringLiteral("%1：起笔要稳，行笔流畅。").arg(name), QStringLiteral("收笔时注意笔锋的方向。") }));
    o.insert(QStringLiteral("fenbi_url"), m_content.common(base + QStringLiteral("f.mp4")));
    o.insert(QStringLiteral("yingbi_url"), m_content.common(base + QStringLiteral("g.mp4")));
    o.insert(QStringLiteral("icon_url"), m_content.common(base + QStringLiteral("icon.png")));
    o.insert(QStringLiteral("main_url"), m_content.common(base + QStringLiteral("main.mp4")));
    o.insert(QStringLiteral("sort"), sort);
    o.insert(QStringLiteral("created_at"), QStringLiteral("2026-08-01 09:00:00"));
    o.insert(QStringLiteral("updated_at"), QStringLiteral("2026-10-15 17:30:00"));
    return o;
}
