/*
 * Answers the classics and character-family endpoints from the "guoxue" and "families" sections of
 * the shared seed courses. The constructor registers each handler with the content under its path,
 * and the content dispatches calls to them later. The book handlers first check the requested
 * guoxue_id against the seed book list, then build chapters and sentences only for book 2, whose
 * seed "chapters" array fixes the chapter order. Ids, sort order and media paths are all derived
 * from 1-based positions in these arrays. The only state touched beyond reading is the content's
 * character-id table, through charId.
 */
#include "sandbox/SandboxClassics.h"

#include "sandbox/SandboxContent.h"

#include <QJsonArray>

namespace {

// True when id, with surrounding spaces stripped, equals the "id" of some seed book; the
// comparison is between strings, and toString yields an empty string for a non-string JSON value,
// so seed ids must be written as strings.
bool knownBook(const QJsonObject& courses, const QString& id)
{
    for (const QJsonValue& b : courses.value(QStringLiteral("guoxue"))[QStringLiteral("books")].toArray())
        if (b[QStringLiteral("id")].toString() == id.trimmed())
            return true;
    return false;
}

} // namespace

SandboxClassics::SandboxClassics(SandboxContent& content)
    : m_content(content)
{
    using C = SandboxClassics;
    // Routes are keyed by path alone in the content's handler table, so another area registering
    // the same path would replace the handler stored here.
    content.addRoutes<C>(this,
        {
            { "pc/v1/", "guoxuejingdian/list", true, &C::guoxueList },
            { "pc/v1/", "guoxuejingdian/catalog/list", true, &C::guoxueCatalogList },
            { "pc/v2/", "guoxuejingdian/offschool/catalog/list", true, &C::guoxueOffschoolCatalogList },
            { "pc/v2/", "guoxuejingdian/offschool/sentence/list", true, &C::guoxueSentenceList },
            { "pc/v2/", "tv/class", true, &C::tvClass },
            { "pc/v2/", "tv/class_info", true, &C::tvClassInfo },
        });
}

SandboxReply SandboxClassics::guoxueList(const SandboxCall&)
{
    QJsonArray list;
    // Each seed book object is copied whole and given the same fixed "created" stamp, so this
    // listing is identical on every call.
    for (const QJsonValue& b : m_content.courses().value(QStringLiteral("guoxue"))[QStringLiteral("books")].toArray()) {
        QJsonObject o = b.toObject();
        o.insert(QStringLiteral("created"), QStringLiteral("2026-09-01 08:00:00"));
        list.append(o);
    }
    return SandboxReply::ok(list);
}

SandboxReply SandboxClassics::guoxueCatalogList(const SandboxCall& call)
{
    if (!knownBook(m_content.courses(), call.field("guoxue_id")))
        return SandboxContent::notFound();
    QJsonArray list;
    // A book that passes knownBook but is not id 2 gets an empty list rather than a 404.
    if (call.intField("guoxue_id") != 2)
        return SandboxReply::ok(list); // only the Analects carry sections so far
    const QJsonArray chapters
        = m_content.courses().value(QStringLiteral("guoxue"))[QStringLiteral("chapters")].toArray();
    // Chapter i becomes id and section i + 1, total is its sentence count as a string, and path is
    // the chapter's common folder with a two-digit number; for example, the third chapter maps to
    // guoxue/lunyu/03/.
    for (int i = 0; i < chapters.size(); ++i) {
        QJsonObject o;
        o.insert(QStringLiteral("id"), i + 1);
        o.insert(QStringLiteral("total"), QString::number(chapters[i][QStringLiteral("sentences")].toArray().size()));
        o.insert(QStringLiteral("outline"), chapters[i][QStringLiteral("name")].toString());
        o.insert(QStringLiteral("section"), QString::number(i + 1));
        o.insert(QStringLiteral("path"),
            m_content.common(QStringLiteral("guoxue/lunyu/%1/").arg(SandboxContent::two(i + 1))));
        list.append(o);
    }
    return SandboxReply::ok(list);
}

SandboxReply SandboxClassics::guoxueOffschoolCatalogList(const SandboxCall& call)
{
    if (!knownBook(m_content.courses(), call.field("guoxue_id")))
        return SandboxContent::notFound();
    QJsonArray list;
    if (call.intField("guoxue_id") != 2)
        return SandboxReply::ok(list);
    const QJsonArray chapters
        = m_content.courses().value(QStringLiteral("guoxue"))[QStringLiteral("chapters")].toArray();
    // Same chapters as the catalog endpoint in another shape: type repeats the 1-based id as a
    // string, and only the first chapter is flagged is_top.
    for (int i = 0; i < chapters.size(); ++i) {
        QJsonObject o;
        o.insert(QStringLiteral("id"), i + 1);
        o.insert(QStringLiteral("type"), QString::number(i + 1));
        o.insert(QStringLiteral("name"), chapters[i][QStringLiteral("name")].toString());
        o.insert(QStringLiteral("sort"), i + 1);
        o.insert(QStringLiteral("is_top"), i == 0 ? QStringLiteral("1") : QStringLiteral("0"));
        list.append(o);
    }
    return SandboxReply::ok(list);
}

SandboxReply SandboxClassics::guoxueSentenceList(const SandboxCall& call)
{
    if (!knownBook(m_content.courses(), call.field("guoxue_id")))
        return SandboxContent::notFound();
    const QJsonArray chapters
        = m_content.courses().value(QStringLiteral("guoxue"))[QStringLiteral("chapters")].toArray();
    // class_type is the 1-based chapter number; it is range-checked against the chapter count
    // before indexing, so 0, negative or too large values answer 404.
    const int chapter = call.intField("class_type");
    if (call.intField("guoxue_id") != 2 || chapter < 1 || chapter > chapters.size())
        return SandboxContent::notFound();
    const QJsonArray sentences = chapters[chapter - 1][QStringLiteral("sentences")].toArray();
    QJsonArray list;
    for (int i = 0; i < sentences.size(); ++i) {
        QJsonObject o;
        // Sentence ids combine chapter and position: the second sentence of chapter 3 gets 3 * 100
        // + 1 + 1 = 302, and ids stay distinct across chapters only while a chapter has at most 99
        // sentences.
        o.insert(QStringLiteral("id"), chapter * 100 + i + 1);
        o.insert(QStringLiteral("title"), sentences[i].toString());
        o.insert(QStringLiteral("class_type"), chapter);
        // Video paths use the same two-digit layout; chapter 3, sentence 2 gives
        // guoxue/lunyu/03/02.mp4.
        o.insert(QStringLiteral("video_url"),
            m_content.common(QStringLiteral("guoxue/lunyu/%1/%2.mp4")
                                 .arg(SandboxContent::two(chapter), SandboxContent::two(i + 1))));
        o.insert(QStringLiteral("sort"), i + 1);
        o.insert(QStringLiteral("is_top"), i == 0 ? QStringLiteral("1") : QStringLiteral("0"));
        // Counts are computed from position, so they vary between entries yet never change between
        // calls: chapter 3, sentence 2 (i = 1) gives 120 + 21 + 3 = 144 likes and 2000 + 159 + 11
        // = 2170 views.
        o.insert(QStringLiteral("like_num"), 120 + chapter * 7 + i * 3);
        o.insert(QStringLiteral("view_num"), 2000 + chapter * 53 + i * 11);
        list.append(o);
    }
    return SandboxReply::ok(list);
}

SandboxReply SandboxClassics::tvClass(const SandboxCall&)
{
    QJsonArray list;
    // One entry per seed family; id and type are both the family's type string, which also names
    // the folder of its banner.
    for (const QJsonValue& f : m_content.courses().value(QStringLiteral("families")).toArray()) {
        const QString type = f[QStringLiteral("type")].toString();
        QJsonObject o;
        o.insert(QStringLiteral("id"), type);
        o.insert(QStringLiteral("type"), type);
        o.insert(QStringLiteral("name"), f[QStringLiteral("name")].toString());
        o.insert(QStringLiteral("banner"), m_content.common(QStringLiteral("hanzijiazu/%1/banner.jpg").arg(type)));
        o.insert(QStringLiteral("family_name"), f[QStringLiteral("family_name")].toString());
        list.append(o);
    }
    return SandboxContent::listReply(list);
}

SandboxReply SandboxClassics::tvClassInfo(const SandboxCall& call)
{
    // tv_type is read as an integer and turned back into text, so it equals a family's type only
    // when that type is written as a plain decimal number such as 7.
    const QString type = QString::number(call.intField("tv_type"));
    for (const QJsonValue& f : m_content.courses().value(QStringLiteral("families")).toArray()) {
        if (f[QStringLiteral("type")].toString() != type)
            continue;
        QJsonArray list;
        const QJsonArray directories = f[QStringLiteral("directories")].toArray();
        // Characters of all directories of the family go into one flat list; directory_type
        // records the 1-based directory each came from.
        for (int d = 0; d < directories.size(); ++d) {
            const QString directory = directories[d][QStringLiteral("name")].toString();
            const QStringList chars = SandboxContent::characters(directories[d][QStringLiteral("chars")].toString());
            // The "words" neighbours wrap around within a directory: with three characters the
            // last one lists the first and second, and a lone character lists itself twice.
            for (int i = 0; i < chars.size(); ++i) {
                // charId gives the same number the other areas use for this character, so the pen
                // video and the cover image share one id with the rest of the content.
                const QString id = m_content.charId(chars.at(i));
                QJsonObject o;
                o.insert(QStringLiteral("id"), id);
                o.insert(QStringLiteral("class_type"), type);
                o.insert(QStringLiteral("directory_type"), QString::number(d + 1));
                o.insert(QStringLiteral("directory_name"), directory);
                o.insert(QStringLiteral("url"), m_content.sz(QStringLiteral("qianbi"), id));
                o.insert(QStringLiteral("cover_url"),
                    m_content.common(QStringLiteral("hanzijiazu/%1/%2.jpg").arg(type, id)));
                o.insert(QStringLiteral("title"), chars.at(i));
                o.insert(QStringLiteral("set_name"), f[QStringLiteral("name")].toString());
                // Neighbouring members of the family, as a small "see also" list.
                o.insert(QStringLiteral("words"),
                    SandboxContent::texts({ chars.at((i + 1) % chars.size()), chars.at((i + 2) % chars.size()) }));
                list.append(o);
            }
        }
        // Only the first family with a matching type is answered; total counts characters across
        // all its directories.
        QJsonObject data;
        data.insert(QStringLiteral("total"), list.size());
        data.insert(QStringLiteral("list"), list);
        return SandboxReply::ok(data);
    }
    // Reached when no family has the requested type.
    return SandboxContent::notFound();
}
