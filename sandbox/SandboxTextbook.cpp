/*
 * Answers the sandbox's textbook endpoints from the seed data held by SandboxContent. A handler
 * first looks up a lesson by a code field or takes a character from the call. It then builds its
 * reply from lesson fields, structure types, character ids and media URLs made with common() and
 * sz(). The constructor hands every handler to the content object, and main routes each registered
 * endpoint to SandboxContent::answer by its path. The only state kept here is a per-user search
 * history: characterSearch writes it and characterSearchHistory reads it, both under m_mutex.
 */
#include "sandbox/SandboxTextbook.h"

#include <QJsonArray>

SandboxTextbook::SandboxTextbook(SandboxContent& content)
    : m_content(content)
{
    using C = SandboxTextbook;
    // Each entry gives a prefix, a path, a flag and the member that answers. material/list is the
    // only entry whose flag is false. Three paths (high_cate, middle_cate and catalog/list) all go
    // to highCate, which picks its volume from yingbi_id rather than from the path.
    content.addRoutes<C>(this,
        {
            { "pc/v1/", "material/list", false, &C::materialList },
            { "pc/v1/", "material/lesson/audio", true, &C::lessonAudio },
            { "pc/v1/", "material/character/enjoy", true, &C::characterEnjoy },
            { "pc/v1/", "material/character/search", true, &C::characterSearch },
            { "pc/v1/", "material/character/search/history", true, &C::characterSearchHistory },
            { "pc/v1/", "guanchafenxi/jiegou/list", true, &C::jiegouList },
            { "pc/v1/", "guanchafenxi/shengzi/list", true, &C::shengziList },
            { "pc/v2/", "yingbi/high_cate", true, &C::highCate },
            { "pc/v2/", "yingbi/middle_cate", true, &C::highCate },
            { "pc/v1/", "yingbi/catalog/list", true, &C::highCate },
            { "pc/v2/", "yingbi/middle_cate_info", true, &C::middleCateInfo },
            { "pc/v2/", "yingbi/high_cate_info", true, &C::highCateInfo },
            { "pc/v1/", "yingbi/fanzi/list", true, &C::fanziList },
            { "pc/v2/", "soft/exit", true, &C::softExit },
        });
}

SandboxReply SandboxTextbook::materialList(const SandboxCall&)
{
    // The seed "materials" array is passed through unchanged; if the key is missing, toArray()
    // yields an empty array and the reply is still a success.
    return SandboxReply::ok(m_content.textbook().value(QStringLiteral("materials")).toArray());
}

SandboxReply SandboxTextbook::lessonAudio(const SandboxCall& call)
{
    // An unknown or empty lesson_code gives a null pointer, so the 404 comes before any text or
    // URL is built.
    const SandboxContent::Lesson* l = m_content.lesson(call.field("lesson_code"));
    if (!l)
        return SandboxReply::fail(404, QStringLiteral("课程不存在"));
    QStringList lines;
    // Seed lines are looked up by the lesson's number; a missing or non-array entry becomes an
    // empty array and triggers the fallback below.
    const QJsonArray given = m_content.textbook().value(QStringLiteral("lessonText"))[l->number].toArray();
    if (!given.isEmpty()) {
        for (const QJsonValue& v : given)
            lines << v.toString();
    } else {
        // The fallback always yields exactly two lines: the lesson title, then its characters
        // joined by single spaces.
        lines << l->kwbt << SandboxContent::characters(l->chars).join(QLatin1Char(' '));
    }
    QStringList timed;
    for (int i = 0; i < lines.size(); ++i) {
        const int centis = 100 + i * 250; // one line every 2.5 s, from 1 s on
        // Builds a [mm:ss.cc] prefix from hundredths of a second. Example: for i = 2, centis is
        // 600, so the minutes field is two(0), the seconds field is two(6) and the hundredths
        // field is two(0).
        timed << QStringLiteral("[%1:%2.%3]%4")
                     .arg(SandboxContent::two(centis / 6000), SandboxContent::two((centis / 100) % 60),
                         SandboxContent::two(centis % 100), lines.at(i));
    }
    QJsonObject o;
    o.insert(QStringLiteral("KEWEN"), l->kwbt);
    // The image and video URLs depend only on the lesson number, not on which text lines were
    // used.
    o.insert(QStringLiteral("KWURL"), m_content.common(QStringLiteral("yingbi/audio/%1.jpg").arg(l->number)));
    o.insert(QStringLiteral("text_video_url"), m_content.common(QStringLiteral("yingbi/audio/%1.mp4").arg(l->number)));
    o.insert(QStringLiteral("content"), timed.join(QLatin1Char('\n')));
    return SandboxReply::ok(o);
}

SandboxReply SandboxTextbook::characterEnjoy(const SandboxCall& call)
{
    // Only the first entry of the list is used; an empty or missing character field gives a 400.
    const QStringList chars = SandboxContent::characters(call.field("character"));
    if (chars.isEmpty())
        return SandboxReply::fail(400, QStringLiteral("请输入一个汉字"));
    // Works on a copy of the seed "enjoy" object, so each call overwrites only "file" and "word"
    // in its own copy.
    QJsonObject o = m_content.textbook().value(QStringLiteral("enjoy")).toObject();
    o.insert(
        QStringLiteral("file"), m_content.common(QStringLiteral("enjoy/%1.jpg").arg(m_content.charId(chars.first()))));
    o.insert(QStringLiteral("word"), chars.first());
    return SandboxReply::ok(o);
}

SandboxReply SandboxTextbook::characterSearch(const SandboxCall& call)
{
    const QStringList chars = SandboxContent::characters(call.field("character"));
    if (chars.isEmpty())
        return SandboxReply::fail(400, QStringLiteral("请输入一个汉字"));
    const QString ch = chars.first();
    QJsonArray list;
    // Gives one entry per lesson whose characters contain the searched one; if no lesson matches,
    // the reply is an empty list, not an error.
    for (const SandboxContent::Lesson& l : m_content.lessons()) {
        if (!l.chars.contains(ch))
            continue;
        // The id does not depend on the lesson, so every entry gets the same ID and image. ID is
        // stored through toInt(), which gives 0 for a non-numeric id, while SZURL keeps the string
        // form.
        const QString id = m_content.charId(ch);
        QJsonObject o;
        o.insert(QStringLiteral("KEWEN"), l.kwbt);
        o.insert(QStringLiteral("KWURL"), m_content.common(QStringLiteral("yingbi/kewen/%1.jpg").arg(l.number)));
        o.insert(QStringLiteral("ID"), id.toInt());
        o.insert(QStringLiteral("KW_TITLE"), l.kwbt);
        o.insert(QStringLiteral("SZURL"), m_content.common(QStringLiteral("yingbi/shengzi/%1.jpg").arg(id)));
        o.insert(QStringLiteral("KW_SZ"), ch);
        // These fields are fixed: the text fields are empty strings, and every availability flag
        // is 1 except is_maobi.
        o.insert(QStringLiteral("DUOYINZI"), QString());
        o.insert(QStringLiteral("PINYIN"), QString());
        o.insert(QStringLiteral("BUSHOU"), QString());
        o.insert(QStringLiteral("ZUCI1"), QString());
        o.insert(QStringLiteral("ZUCI2"), QString());
        o.insert(QStringLiteral("ZUCI3"), QString());
        o.insert(QStringLiteral("ZXJG"), m_content.structureOf(ch));
        o.insert(QStringLiteral("PINYIN2"), QString());
        o.insert(QStringLiteral("PINYIN3"), QString());
        o.insert(QStringLiteral("is_fenbi"), 1);
        o.insert(QStringLiteral("is_gangbi"), 1);
        o.insert(QStringLiteral("is_maobi"), 0);
        o.insert(QStringLiteral("is_swjz"), 1);
        o.insert(QStringLiteral("is_qianbi"), 1);
        o.insert(QStringLiteral("VIDEO_PATH"), m_content.sz(QStringLiteral("qianbi"), id));
        list.append(o);
    }
    {
        // The history is recorded even when the search found nothing. The lock covers only this
        // block, so building the list above does not hold the mutex.
        std::lock_guard<std::mutex> lock(m_mutex);
        auto& history = m_history[call.uid];
        // Newest first, capped at 20 per user. A repeated search is stored again as a new entry,
        // and material_id is stored as given without any check.
        history.prepend(qMakePair(call.field("material_id"), ch));
        if (history.size() > 20)
            history.resize(20);
    }
    return SandboxReply::ok(list);
}

SandboxReply SandboxTextbook::characterSearchHistory(const SandboxCall& call)
{
    QJsonArray list;
    // The lock is held for the whole loop so a concurrent search cannot change this user's vector
    // mid-iteration. A user with no searches gets an empty vector and so an empty list.
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& entry : m_history.value(call.uid)) {
        QJsonObject o;
        o.insert(QStringLiteral("vid"), entry.first);
        o.insert(QStringLiteral("kwsz"), entry.second);
        list.append(o);
    }
    return SandboxReply::ok(list);
}

SandboxReply SandboxTextbook::jiegouList(const SandboxCall& call)
{
    const SandboxContent::Lesson* l = m_content.lesson(call.field("lesson_code"));
    if (!l)
        return SandboxReply::fail(404, QStringLiteral("课程不存在"));
    // Collects each structure type once, in the order its characters appear in the lesson.
    QStringList present;
    for (const QString& ch : SandboxContent::characters(l->chars)) {
        const QString type = m_content.structureOf(ch);
        if (!present.contains(type))
            present << type;
    }
    QJsonArray list;
    // The output follows the order of structureTypes(), not the lesson. Example: with types [A, B,
    // C] and lesson characters of types C then A, the reply is A with id "1", then C with id "3".
    // A type not in structureTypes() never appears.
    for (const QString& type : m_content.structureTypes()) {
        if (!present.contains(type))
            continue;
        QJsonObject o;
        o.insert(QStringLiteral("id"), QString::number(m_content.structureTypes().indexOf(type) + 1));
        o.insert(QStringLiteral("type"), type);
        list.append(o);
    }
    return SandboxReply::ok(list);
}

SandboxReply SandboxTextbook::shengziList(const SandboxCall& call)
{
    const SandboxContent::Lesson* l = m_content.lesson(call.field("lesson_code"));
    if (!l)
        return SandboxReply::fail(404, QStringLiteral("课程不存在"));
    // Surrounding spaces are trimmed, but the type must then exactly equal a known one. The lesson
    // check comes first, so an unknown lesson gives its own 404 message.
    const QString type = call.field("jiegou_code").trimmed();
    if (!m_content.structureTypes().contains(type))
        return SandboxReply::fail(404, QStringLiteral("字体结构无效"));
    QJsonArray list;
    for (const QString& ch : SandboxContent::characters(l->chars)) {
        if (m_content.structureOf(ch) != type)
            continue;
        QJsonObject o;
        o.insert(QStringLiteral("id"), m_content.charId(ch));
        o.insert(QStringLiteral("number"), l->number);
        o.insert(QStringLiteral("word"), ch);
        // Both descriptions are built from the character and its type; no per-character text comes
        // from the seed.
        o.insert(QStringLiteral("jgflgcfx"), QStringLiteral("「%1」属于%2，观察各部分所占的比例。").arg(ch, type));
        o.insert(QStringLiteral("miaoshu"), QStringLiteral("书写「%1」时重心要稳，笔画之间的距离要匀称。").arg(ch));
        o.insert(QStringLiteral("type"), type);
        o.insert(QStringLiteral("kwbt"), l->kwbt);
        list.append(o);
    }
    return SandboxReply::ok(list);
}

SandboxReply SandboxTextbook::highCate(const SandboxCall& call)
{
    // yingbi_id selects the volume and is 1 when absent; any value outside 1 to 3 is rejected
    // before a list is built.
    const int catalogue = call.intField("yingbi_id", 1);
    if (catalogue < 1 || catalogue > 3)
        return SandboxReply::fail(400, QStringLiteral("教材编号无效"));
    QJsonArray list;
    if (catalogue == 1) {
        for (const SandboxContent::Lesson& l : m_content.lessons()) {
            if (l.catalogue != 1)
                continue;
            // Volume 1 takes lessons with catalogue 1, and all their media live under
            // yingbi/kw1/<number>/.
            const QString base = QStringLiteral("yingbi/kw1/%1/").arg(l.number);
            const QStringList chars = SandboxContent::characters(l.chars);
            QJsonObject o;
            o.insert(QStringLiteral("id"), l.id);
            o.insert(QStringLiteral("number"), l.number);
            o.insert(QStringLiteral("title"), l.kwbt);
            o.insert(QStringLiteral("kwbt"), l.kwbt);
            o.insert(QStringLiteral("jxsfz"), m_content.common(base + QStringLiteral("jxsfz.mp4")));
            o.insert(QStringLiteral("bhjj"), m_content.common(base + QStringLiteral("bhjj.mp4")));
            o.insert(QStringLiteral("bhlx"), m_content.common(base + QStringLiteral("bhlx.mp4")));
            o.insert(QStringLiteral("ktlx1"), m_content.common(base + QStringLiteral("ktlx1.jpg")));
            o.insert(QStringLiteral("ktlx1ms"), QStringLiteral("描一描，写一写：%1").arg(chars.join(QLatin1Char(' '))));
            o.insert(QStringLiteral("ktlx2"), m_content.common(base + QStringLiteral("ktlx2.jpg")));
            o.insert(QStringLiteral("ybfft1"), m_content.common(base + QStringLiteral("ybfft1.jpg")));
            o.insert(
                QStringLiteral("ybffms"), QStringLiteral("先观察范字在田字格中的位置，再按笔顺书写，做到横平竖直。"));
            o.insert(QStringLiteral("jgtdt1"), m_content.common(base + QStringLiteral("jgtdt1.jpg")));
            o.insert(QStringLiteral("jgtdms"),
                QStringLiteral("「%1」是%2，注意各部分的大小和位置。")
                    .arg(chars.value(0), m_content.structureOf(chars.value(0))));
            list.append(o);
        }
    } else if (catalogue == 2) {
        // Volume 2 comes from the seed "catalogue2" array, not from the lessons: each group
        // becomes one entry holding its own word list.
        const QJsonArray c2 = m_content.textbook().value(QStringLiteral("catalogue2")).toArray();
        for (int i = 0; i < c2.size(); ++i) {
            const QString lessonName = c2[i][QStringLiteral("lesson_name")].toString();
            QJsonArray words;
            const QJsonArray w = c2[i][QStringLiteral("words")].toArray();
            for (int k = 0; k < w.size(); ++k) {
                QJsonObject o;
                // The number is built from the 1-based group and word positions. Example: the
                // first group's third word gets "YB2-" followed by two(1) and two(3).
                o.insert(QStringLiteral("number"),
                    QStringLiteral("YB2-%1%2").arg(SandboxContent::two(i + 1), SandboxContent::two(k + 1)));
                o.insert(QStringLiteral("kwbt"), w[k].toString());
                o.insert(QStringLiteral("lesson_group"), QString::number(i + 1));
                o.insert(QStringLiteral("lesson_name"), lessonName);
                words.append(o);
            }
            QJsonObject g;
            g.insert(QStringLiteral("lesson_name"), lessonName);
            g.insert(QStringLiteral("class"), c2[i][QStringLiteral("class")].toString());
            g.insert(QStringLiteral("words"), words);
            list.append(g);
        }
    } else {
        // Volume 3 takes lessons with catalogue 3 and returns only a cover image per lesson.
        for (const SandboxContent::Lesson& l : m_content.lessons()) {
            if (l.catalogue != 3)
                continue;
            QJsonObject o;
            o.insert(QStringLiteral("id"), l.id);
            o.insert(QStringLiteral("number"), l.number);
            o.insert(QStringLiteral("kwbt"), l.kwbt);
            o.insert(QStringLiteral("lesson_name"), l.kwbt);
            o.insert(
                QStringLiteral("cover"), m_content.common(QStringLiteral("yingbi/kw3/%1/cover.jpg").arg(l.number)));
            list.append(o);
        }
    }
    QJsonObject data;
    // For volume 2, total counts groups, not the words inside them.
    data.insert(QStringLiteral("total"), list.size());
    data.insert(QStringLiteral("list"), list);
    return SandboxReply::ok(data);
}

SandboxReply SandboxTextbook::middleCateInfo(const SandboxCall& call)
{
    // This endpoint looks lessons up by fanzi_code, not lesson_code. Its media come from
    // yingbi/kw2/<number>/, whereas highCateInfo uses kw3.
    const SandboxContent::Lesson* l = m_content.lesson(call.field("fanzi_code"));
    if (!l)
        return SandboxReply::fail(404, QStringLiteral("课程不存在"));
    const QString base = QStringLiteral("yingbi/kw2/%1/").arg(l->number);
    const QStringList chars = SandboxContent::characters(l->chars);
    QJsonArray fzjj;
    // Adds one fanziItem2 per character, in the lesson's order.
    for (const QString& ch : chars)
        fzjj.append(fanziItem2(ch, *l));
    QJsonObject o;
    o.insert(QStringLiteral("jxsfz"), m_content.common(base + QStringLiteral("jxsfz.mp4")));
    o.insert(QStringLiteral("ppyb"), m_content.common(base + QStringLiteral("ppyb.jpg")));
    o.insert(QStringLiteral("ppyb_aside"),
        SandboxContent::texts(
            { QStringLiteral("偏旁写得窄一些，给右边留出位置。"), QStringLiteral("注意偏旁的笔顺。") }));
    o.insert(QStringLiteral("ppjj"), m_content.common(base + QStringLiteral("ppjj.mp4")));
    o.insert(
        QStringLiteral("ppjj_aside"), SandboxContent::texts({ QStringLiteral("看老师示范，说一说偏旁的书写要点。") }));
    o.insert(QStringLiteral("pplx"), m_content.common(base + QStringLiteral("pplx.jpg")));
    o.insert(QStringLiteral("pplx_video"), m_content.common(base + QStringLiteral("pplx.mp4")));
    o.insert(QStringLiteral("pplx_aside"),
        SandboxContent::texts({ QStringLiteral("描一个，写两个。"), QStringLiteral("写完后和范字比一比。") }));
    o.insert(QStringLiteral("fzjj"), fzjj);
    // fzlx lists the lesson's characters themselves as texts, in the same order as fzjj.
    o.insert(QStringLiteral("fzlx"), SandboxContent::texts(chars));
    return SandboxReply::ok(o);
}

SandboxReply SandboxTextbook::highCateInfo(const SandboxCall& call)
{
    // Uses the same lookup and character items as middleCateInfo, but takes its media from
    // yingbi/kw3/<number>/ and adds the number, title, explanation video and cover.
    const SandboxContent::Lesson* l = m_content.lesson(call.field("fanzi_code"));
    if (!l)
        return SandboxReply::fail(404, QStringLiteral("课程不存在"));
    const QString base = QStringLiteral("yingbi/kw3/%1/").arg(l->number);
    const QStringList chars = SandboxContent::characters(l->chars);
    QJsonArray fzjj;
    for (const QString& ch : chars)
        fzjj.append(fanziItem2(ch, *l));
    QJsonObject o;
    o.insert(QStringLiteral("number"), l->number);
    o.insert(QStringLiteral("kwbt"), l->kwbt);
    o.insert(QStringLiteral("jxsfz"), m_content.common(base + QStringLiteral("jxsfz.mp4")));
    o.insert(QStringLiteral("video"), m_content.common(base + QStringLiteral("jiangjie.mp4")));
    o.insert(QStringLiteral("img"), m_content.common(base + QStringLiteral("cover.jpg")));
    o.insert(QStringLiteral("bh_aside"),
        SandboxContent::texts(
            { QStringLiteral("%1：看清起笔、行笔和收笔。").arg(l->kwbt), QStringLiteral("先慢写，再逐渐写得流畅。") }));
    o.insert(QStringLiteral("fzjj"), fzjj);
    o.insert(QStringLiteral("fzlx"), SandboxContent::texts(chars));
    return SandboxReply::ok(o);
}

SandboxReply SandboxTextbook::fanziList(const SandboxCall& call)
{
    const SandboxContent::Lesson* l = m_content.lesson(call.field("fanzi_code"));
    if (!l)
        return SandboxReply::fail(404, QStringLiteral("课程不存在"));
    QJsonArray list;
    for (const QString& ch : SandboxContent::characters(l->chars)) {
        QJsonObject o;
        // Here ID keeps the string form from charId, unlike the integer ID in characterSearch.
        // charId is called again below for the video URL.
        o.insert(QStringLiteral("ID"), m_content.charId(ch));
        o.insert(QStringLiteral("word"), ch);
        o.insert(QStringLiteral("kwfz"), ch);
        o.insert(QStringLiteral("number"), l->number);
        o.insert(QStringLiteral("kwbt"), l->kwbt);
        o.insert(QStringLiteral("jxsfz"),
            m_content.common(QStringLiteral("yingbi/fanzi/%1/jxsfz.mp4").arg(m_content.charId(ch))));
        o.insert(QStringLiteral("fzjx"),
            QStringLiteral("「%1」是%2。先看清每一笔在田字格中的位置，再一笔一笔地写。")
                .arg(ch, m_content.structureOf(ch)));
        o.insert(QStringLiteral("is_swjz"), 1);
        o.insert(QStringLiteral("is_bishun"), 1);
        o.insert(QStringLiteral("is_fenbi"), 1);
        o.insert(QStringLiteral("is_yingbi"), 1);
        list.append(o);
    }
    return SandboxReply::ok(list);
}

SandboxReply SandboxTextbook::softExit(const SandboxCall&)
{
    // Returns an empty object and changes no state.
    return SandboxReply::ok(QJsonObject());
}

QJsonObject SandboxTextbook::fanziItem2(const QString& ch, const SandboxContent::Lesson& l)
{
    // Shared by middleCateInfo and highCateInfo. Every media URL here is keyed by the character id
    // through sz(). fzlx_yingbi and gangbi both use the "qianbi" kind, and fzlx_fenbi and fenbi
    // both use "fenbi".
    const QString id = m_content.charId(ch);
    QJsonObject o;
    o.insert(QStringLiteral("ID"), id);
    o.insert(QStringLiteral("number"), l.number);
    o.insert(QStringLiteral("kwbt"), l.kwbt);
    o.insert(QStringLiteral("kwfz"), ch);
    o.insert(QStringLiteral("fzjx"),
        QStringLiteral("「%1」是%2，书写时注意笔画的长短和间距。").arg(ch, m_content.structureOf(ch)));
    o.insert(QStringLiteral("fzlx_fenbi"), m_content.sz(QStringLiteral("fenbi"), id));
    o.insert(QStringLiteral("fzlx_yingbi"), m_content.sz(QStringLiteral("qianbi"), id));
    o.insert(QStringLiteral("img_fzlx"), m_content.common(QStringLiteral("yingbi/fanzi/%1/fzlx.jpg").arg(id)));
    o.insert(QStringLiteral("is_swjz"), 1);
    o.insert(QStringLiteral("KW_SZ"), ch);
    o.insert(QStringLiteral("gangbi"), m_content.sz(QStringLiteral("qianbi"), id));
    o.insert(QStringLiteral("fenbi"), m_content.sz(QStringLiteral("fenbi"), id));
    o.insert(QStringLiteral("bs"), m_content.sz(QStringLiteral("flash"), id));
    o.insert(QStringLiteral("swjz"), m_content.sz(QStringLiteral("swjz"), id));
    o.insert(QStringLiteral("is_bishun"), 1);
    o.insert(QStringLiteral("is_fenbi"), 1);
    o.insert(QStringLiteral("is_yingbi"), 1);
    return o;
}
