/*
 * Serves the offline course endpoints for the kaishu, primary and xingkai lessons and the qimeng
 * videos, all read from the shared seed courses. Each category endpoint lists lessons with 1-based
 * ids, and the matching info endpoint takes that id as cate_id, checks it against the lesson count
 * before indexing, and builds media URLs from it. Character entries get their numbers from the
 * content's charId, so their videos share ids with every other area.
 */
#include "sandbox/SandboxCourses.h"

#include "sandbox/SandboxContent.h"

#include <QJsonArray>

SandboxCourses::SandboxCourses(SandboxContent& content)
    : m_content(content)
{
    using C = SandboxCourses;
    content.addRoutes<C>(this,
        {
            { "pc/v2/", "offschool/chuji/category", true, &C::chujiCategory },
            { "pc/v2/", "offschool/chuji/category_info", true, &C::chujiCategoryInfo },
            { "pc/v2/", "offschool/primary/category", true, &C::primaryCategory },
            { "pc/v2/", "offschool/primary/category_info", true, &C::primaryCategoryInfo },
            { "pc/v2/", "offschool/xingkai/category", true, &C::xingkaiCategory },
            { "pc/v2/", "offschool/xingkai/category_info", true, &C::xingkaiCategoryInfo },
            { "pc/v2/", "offschool/qimeng/list", true, &C::qimengList },
        });
}

SandboxReply SandboxCourses::chujiCategory(const SandboxCall& call)
{
    const QJsonObject kaishu = m_content.courses().value(QStringLiteral("kaishu")).toObject();
    const QJsonArray lessons = kaishu.value(QStringLiteral("lessons")).toArray();
    // An empty or blank type falls back to "2"; any other value is echoed unchanged into every
    // entry.
    const QString type = call.field("type").trimmed().isEmpty() ? QStringLiteral("2") : call.field("type").trimmed();
    QJsonArray list;
    // id and sort are 1-based strings while index is the 0-based integer, so the first lesson
    // carries id "1" and index 0.
    for (int i = 0; i < lessons.size(); ++i) {
        QJsonObject o;
        o.insert(QStringLiteral("id"), QString::number(i + 1));
        o.insert(QStringLiteral("type"), type);
        o.insert(QStringLiteral("title"), lessons[i][QStringLiteral("title")].toString());
        o.insert(QStringLiteral("sort"), QString::number(i + 1));
        o.insert(QStringLiteral("index"), i);
        list.append(o);
    }
    QJsonObject data;
    // disable_id is passed through from the seed as it is, whatever its JSON type.
    data.insert(QStringLiteral("disable_id"), kaishu.value(QStringLiteral("disable_id")));
    data.insert(QStringLiteral("list"), list);
    return SandboxReply::ok(data);
}

SandboxReply SandboxCourses::chujiCategoryInfo(const SandboxCall& call)
{
    const QJsonObject kaishu = m_content.courses().value(QStringLiteral("kaishu")).toObject();
    const QJsonArray lessons = kaishu.value(QStringLiteral("lessons")).toArray();
    // cate_id is the 1-based id from the category list; values outside 1 to the lesson count
    // answer 404 before anything is indexed.
    const int cate = call.intField("cate_id");
    if (cate < 1 || cate > lessons.size())
        return SandboxContent::notFound();
    const QString title = lessons[cate - 1][QStringLiteral("title")].toString();
    // Lesson media sit under kaishu/<cate>/ without zero padding, so cate 3 uses kaishu/3/.
    const QString base = QStringLiteral("kaishu/%1/").arg(cate);
    QJsonArray fzjj;
    // One entry per distinct character of the lesson; the same id names its practice image and all
    // four of its videos.
    for (const QString& ch : SandboxContent::characters(lessons[cate - 1][QStringLiteral("chars")].toString())) {
        const QString id = m_content.charId(ch);
        QJsonObject o;
        o.insert(QStringLiteral("cate_id"), QString::number(cate));
        o.insert(QStringLiteral("title"), title);
        o.insert(QStringLiteral("kwfz"), ch);
        o.insert(QStringLiteral("kwfz_type"), 1);
        o.insert(QStringLiteral("img_fzlx"), m_content.common(base + QStringLiteral("fzlx_%1.jpg").arg(id)));
        o.insert(QStringLiteral("ID"), id);
        o.insert(QStringLiteral("KW_SZ"), ch);
        o.insert(QStringLiteral("gangbi"), m_content.sz(QStringLiteral("qianbi"), id));
        o.insert(QStringLiteral("fenbi"), m_content.sz(QStringLiteral("fenbi"), id));
        o.insert(QStringLiteral("bishun"), m_content.sz(QStringLiteral("flash"), id));
        o.insert(QStringLiteral("swjz"), m_content.sz(QStringLiteral("swjz"), id));
        o.insert(QStringLiteral("is_bishun"), 1);
        o.insert(QStringLiteral("is_fenbi"), 1);
        o.insert(QStringLiteral("is_yingbi"), 1);
        o.insert(QStringLiteral("is_swjz"), 1);
        fzjj.append(o);
    }
    const QJsonArray compound = m_content.courses().value(QStringLiteral("compoundStrokes")).toArray();
    QJsonArray fhbh;
    // Two compound strokes per lesson, seven apart in the seed list and wrapping around: with 20
    // entries, cate 3 picks n = 2 and 9 (fh3 and fh10), and cate 15 picks 14 and 21 % 20 = 1. The
    // folder numbers are n + 1.
    for (int k = 0; k < 2; ++k) {
        const int n = (cate - 1 + k * 7) % compound.size();
        QJsonObject o;
        o.insert(QStringLiteral("sub_cate"), QStringLiteral("fh%1").arg(n + 1));
        o.insert(QStringLiteral("sub_cate_name"), compound[n].toString());
        o.insert(QStringLiteral("fenbi_url"), m_content.common(QStringLiteral("bihua/fhbh/%1/f.mp4").arg(n + 1)));
        o.insert(QStringLiteral("yingbi_url"), m_content.common(QStringLiteral("bihua/fhbh/%1/g.mp4").arg(n + 1)));
        o.insert(QStringLiteral("icon_url"), m_content.common(QStringLiteral("bihua/fhbh/%1/icon.png").arg(n + 1)));
        o.insert(QStringLiteral("is_fenbi"), 1);
        o.insert(QStringLiteral("is_yingbi"), 1);
        fhbh.append(o);
    }
    QJsonObject info;
    info.insert(QStringLiteral("jxsfz"), m_content.common(base + QStringLiteral("jxsfz.mp4")));
    info.insert(QStringLiteral("on_course"), m_content.common(base + QStringLiteral("on_course.mp4")));
    info.insert(QStringLiteral("under_course"), m_content.common(base + QStringLiteral("under_course.mp4")));
    info.insert(QStringLiteral("bh_aside"), kaishu.value(QStringLiteral("bh_aside")));
    info.insert(QStringLiteral("fzjj"), fzjj);
    info.insert(QStringLiteral("fhbh"), fhbh);
    // Wrapped by listReply, so "list" holds this single object rather than an array.
    return SandboxContent::listReply(info);
}

SandboxReply SandboxCourses::primaryCategory(const SandboxCall&)
{
    // primary is a plain seed array of lesson objects, each with a title, a code and its
    // characters.
    const QJsonArray lessons = m_content.courses().value(QStringLiteral("primary")).toArray();
    QJsonArray list;
    for (int i = 0; i < lessons.size(); ++i) {
        QJsonObject o;
        o.insert(QStringLiteral("id"), QString::number(i + 1));
        // The lesson's 1-based position is written into the title text before the seed title.
        o.insert(QStringLiteral("title"),
            QStringLiteral("第%1课 %2").arg(i + 1).arg(lessons[i][QStringLiteral("title")].toString()));
        o.insert(QStringLiteral("sort"), QString::number(i + 1));
        o.insert(QStringLiteral("code"), lessons[i][QStringLiteral("code")].toString());
        list.append(o);
    }
    return SandboxContent::listReply(list);
}

SandboxReply SandboxCourses::primaryCategoryInfo(const SandboxCall& call)
{
    const QJsonArray lessons = m_content.courses().value(QStringLiteral("primary")).toArray();
    const int cate = call.intField("cate_id");
    if (cate < 1 || cate > lessons.size())
        return SandboxContent::notFound();
    const QJsonValue lessonValue = lessons[cate - 1];
    const QString stroke = lessonValue[QStringLiteral("title")].toString();
    const QString code = lessonValue[QStringLiteral("code")].toString();
    // Media of this lesson live in a folder named by its seed code, not by its position.
    const QString base = QStringLiteral("chuji/%1/").arg(code);
    // Both stroke entries share the lesson's icon and differ only in the video named after kind,
    // such as bhjj.mp4 or bhlx.mp4.
    auto strokeItem = [&](const QString& kind) {
        QJsonObject o;
        o.insert(QStringLiteral("kwfz"), stroke);
        o.insert(QStringLiteral("kwfz_type"), QStringLiteral("1"));
        o.insert(QStringLiteral("bh_name"), stroke);
        o.insert(QStringLiteral("bh_icon"), m_content.common(base + QStringLiteral("icon.png")));
        o.insert(QStringLiteral("video"), m_content.common(base + kind + QStringLiteral(".mp4")));
        return o;
    };
    QJsonArray fzjj, fzlx, tzlx;
    // fzjj and tzlx receive the same object, with the qianbi and swjz videos; fzlx receives a
    // smaller object with the fenbi video instead.
    for (const QString& ch : SandboxContent::characters(lessonValue[QStringLiteral("chars")].toString())) {
        const QString id = m_content.charId(ch);
        QJsonObject o;
        o.insert(QStringLiteral("kwfz"), ch);
        o.insert(QStringLiteral("kwfz_type"), QStringLiteral("2"));
        o.insert(QStringLiteral("video"), m_content.sz(QStringLiteral("qianbi"), id));
        o.insert(QStringLiteral("swjz"), m_content.sz(QStringLiteral("swjz"), id));
        o.insert(QStringLiteral("is_yingbi"), 1);
        o.insert(QStringLiteral("is_swjz"), 1);
        fzjj.append(o);
        tzlx.append(o);
        QJsonObject l;
        l.insert(QStringLiteral("kwfz"), ch);
        l.insert(QStringLiteral("kwfz_type"), QStringLiteral("2"));
        l.insert(QStringLiteral("video"), m_content.sz(QStringLiteral("fenbi"), id));
        fzlx.append(l);
    }
    QJsonObject info;
    info.insert(QStringLiteral("jxsfz"), m_content.common(base + QStringLiteral("jxsfz.mp4")));
    // These two videos are the same for every lesson.
    info.insert(QStringLiteral("zqzb"), m_content.common(QStringLiteral("chuji/zqzb.mp4")));
    info.insert(QStringLiteral("zqzz"), m_content.common(QStringLiteral("chuji/zqzz.mp4")));
    info.insert(QStringLiteral("bhjj"), QJsonArray { strokeItem(QStringLiteral("bhjj")) });
    info.insert(QStringLiteral("bhlx"), QJsonArray { strokeItem(QStringLiteral("bhlx")) });
    info.insert(QStringLiteral("fzjj"), fzjj);
    info.insert(QStringLiteral("fzlx"), fzlx);
    info.insert(QStringLiteral("tzlx"), tzlx);
    return SandboxContent::listReply(info);
}

SandboxReply SandboxCourses::xingkaiCategory(const SandboxCall&)
{
    const QJsonArray lessons
        = m_content.courses().value(QStringLiteral("xingkai"))[QStringLiteral("lessons")].toArray();
    QJsonArray list;
    for (int i = 0; i < lessons.size(); ++i) {
        QJsonObject o;
        o.insert(QStringLiteral("id"), QString::number(i + 1));
        o.insert(QStringLiteral("title"), lessons[i].toString());
        o.insert(QStringLiteral("sort"), QString::number(i + 1));
        list.append(o);
    }
    return SandboxContent::listReply(list);
}

SandboxReply SandboxCourses::xingkaiCategoryInfo(const SandboxCall& call)
{
    const QJsonObject xingkai = m_content.courses().value(QStringLiteral("xingkai")).toObject();
    const int cate = call.intField("cate_id");
    // Only the number of xingkai lessons is checked; every lesson answers its own video under
    // xingkai/<cate>/ and the same seed aside text.
    if (cate < 1 || cate > xingkai.value(QStringLiteral("lessons")).toArray().size())
        return SandboxContent::notFound();
    QJsonObject info;
    info.insert(QStringLiteral("shufa"), m_content.common(QStringLiteral("xingkai/%1/shufa.mp4").arg(cate)));
    info.insert(QStringLiteral("shufa_aside"), xingkai.value(QStringLiteral("aside")));
    return SandboxContent::listReply(info);
}

SandboxReply SandboxCourses::qimengList(const SandboxCall&)
{
    // qimeng is a plain array of titles; ids count from 1 by position.
    const QJsonArray titles = m_content.courses().value(QStringLiteral("qimeng")).toArray();
    QJsonArray list;
    for (int i = 0; i < titles.size(); ++i) {
        QJsonObject o;
        o.insert(QStringLiteral("id"), QString::number(i + 1));
        o.insert(QStringLiteral("title"), titles[i].toString());
        // Video files are numbered by position with two digits, so the first title plays
        // qimeng/01.mp4.
        o.insert(QStringLiteral("video_url"),
            m_content.common(QStringLiteral("qimeng/%1.mp4").arg(SandboxContent::two(i + 1))));
        list.append(o);
    }
    return SandboxContent::listReply(list);
}
