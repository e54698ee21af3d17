#include "sandbox/SandboxContent.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

QStringList characters(const QString& text)
{
    // Every CJK character of the text once, in order (punctuation dropped).
    QStringList out;
    for (const QChar c : text) {
        const QString s(c);
        if (c.unicode() >= 0x3400 && !c.isPunct() && !out.contains(s))
            out << s;
    }
    return out;
}

QJsonArray texts(const QStringList& list)
{
    QJsonArray a;
    for (const QString& s : list)
        a.append(s);
    return a;
}

QString two(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

const SandboxReply kNotFound = SandboxReply::fail(404, QStringLiteral("内容不存在"));

// A "data" object that holds only its "list".
SandboxReply listReply(const QJsonValue& list)
{
    QJsonObject data;
    data.insert(QStringLiteral("list"), list);
    return SandboxReply::ok(data);
}

} // namespace

SandboxContent::SandboxContent(QString mediaBase)
    : m_mediaBase(std::move(mediaBase))
{
    using C = SandboxContent;
    struct Row
    {
        const char* prefix;
        const char* path;
        bool token;
        SandboxReply (C::*handler)(const SandboxCall&);
    };
    const Row rows[] = {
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
        { "pc/v2/", "offschool/chuji/category", true, &C::chujiCategory },
        { "pc/v2/", "offschool/chuji/category_info", true, &C::chujiCategoryInfo },
        { "pc/v2/", "offschool/primary/category", true, &C::primaryCategory },
        { "pc/v2/", "offschool/primary/category_info", true, &C::primaryCategoryInfo },
        { "pc/v2/", "offschool/xingkai/category", true, &C::xingkaiCategory },
        { "pc/v2/", "offschool/xingkai/category_info", true, &C::xingkaiCategoryInfo },
        { "pc/v2/", "offschool/qimeng/list", true, &C::qimengList },
        { "pc/v1/", "guoxuejingdian/list", true, &C::guoxueList },
        { "pc/v1/", "guoxuejingdian/catalog/list", true, &C::guoxueCatalogList },
        { "pc/v2/", "guoxuejingdian/offschool/catalog/list", true, &C::guoxueOffschoolCatalogList },
        { "pc/v2/", "guoxuejingdian/offschool/sentence/list", true, &C::guoxueSentenceList },
        { "pc/v2/", "tv/class", true, &C::tvClass },
        { "pc/v2/", "tv/class_info", true, &C::tvClassInfo },
        { "pc/v1/", "mingjiamingtie/zuopin/list", true, &C::zuopinList },
        { "pc/v2/", "bihua/jbbh", true, &C::jbbh },
        { "pc/v2/", "bihua/fhbh", true, &C::fhbh },
        { "pc/v1/", "yingbi/pianpang/list", true, &C::pianpangList },
        { "pc/v1/", "zishi/list", true, &C::zishiList },
        { "pc/v1/", "zishi/catalog/list", true, &C::zishiCatalogList },
        { "pc/v1/", "zishi/section/list", true, &C::zishiSectionList },
    };
    for (const Row& r : rows) {
        const QString path = QString::fromLatin1(r.path);
        m_endpoints.append(Endpoint { QString::fromLatin1(r.prefix), path, r.token });
        auto handler = r.handler;
        m_handlers.insert(path, [handler](C* self, const SandboxCall& call) { return (self->*handler)(call); });
    }
}

QVector<SandboxContent::Endpoint> SandboxContent::endpoints() const
{
    return m_endpoints;
}

SandboxReply SandboxContent::answer(const QString& path, const SandboxCall& call)
{
    auto it = m_handlers.constFind(path);
    if (it == m_handlers.constEnd())
        return SandboxReply::fail(404, QStringLiteral("接口不存在"));
    return (*it)(this, call);
}

bool SandboxContent::load(QString* error)
{
    auto read = [error](const QString& name, QJsonObject* out) {
        QFile f(name);
        if (!f.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read %1").arg(name);
            return false;
        }
        QJsonParseError pe;
        const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &pe);
        if (!doc.isObject()) {
            *error = QStringLiteral("%1: %2").arg(name, pe.errorString());
            return false;
        }
        *out = doc.object();
        return true;
    };
    if (!read(QStringLiteral(":/sandbox/textbook.json"), &m_textbook)
        || !read(QStringLiteral(":/sandbox/courses.json"), &m_courses))
        return false;

    for (const QJsonValue& s : m_textbook.value(QStringLiteral("structures")).toArray()) {
        const QString type = s[QStringLiteral("type")].toString();
        m_structureTypes << type;
        for (const QString& ch : characters(s[QStringLiteral("chars")].toString()))
            m_structure.insert(ch, type);
    }
    auto addLesson
        = [this](int catalogue, const QString& number, const QString& id, const QString& kwbt, const QString& chars) {
              m_lessonIndex.insert(number, m_lessons.size());
              m_lessons.append(Lesson { number, id, kwbt, chars, catalogue });
              for (const QString& ch : characters(chars))
                  charId(ch);
          };
    const QJsonArray c1 = m_textbook.value(QStringLiteral("catalogue1")).toArray();
    for (int i = 0; i < c1.size(); ++i)
        addLesson(1, QStringLiteral("YB1-") + two(i + 1), QString::number(i + 1),
            c1[i][QStringLiteral("title")].toString(), c1[i][QStringLiteral("chars")].toString());
    const QJsonArray c2 = m_textbook.value(QStringLiteral("catalogue2")).toArray();
    for (int i = 0; i < c2.size(); ++i) {
        const QJsonArray words = c2[i][QStringLiteral("words")].toArray();
        for (int w = 0; w < words.size(); ++w)
            addLesson(2, QStringLiteral("YB2-%1%2").arg(two(i + 1), two(w + 1)), QString::number(100 + i * 10 + w),
                words[w].toString(), words[w].toString());
    }
    const QJsonArray c3 = m_textbook.value(QStringLiteral("catalogue3")).toArray();
    for (int i = 0; i < c3.size(); ++i)
        addLesson(3, QStringLiteral("YB3-") + two(i + 1), QString::number(300 + i + 1),
            c3[i][QStringLiteral("kwbt")].toString(), c3[i][QStringLiteral("chars")].toString());
    for (const QJsonValue& l : m_courses.value(QStringLiteral("kaishu"))[QStringLiteral("lessons")].toArray())
        for (const QString& ch : characters(l[QStringLiteral("chars")].toString()))
            charId(ch);
    for (const QJsonValue& f : m_courses.value(QStringLiteral("families")).toArray())
        for (const QJsonValue& d : f[QStringLiteral("directories")].toArray())
            for (const QString& ch : characters(d[QStringLiteral("chars")].toString()))
                charId(ch);
    return true;
}

QString SandboxContent::common(const QString& relative) const
{
    return m_mediaBase + QStringLiteral("ruda_data/common/") + relative;
}

QString SandboxContent::sz(const QString& kind, const QString& id) const
{
    if (kind == QLatin1String("fenbi"))
        return m_mediaBase + QStringLiteral("sz/fenbi/f_%1.mp4").arg(id);
    if (kind == QLatin1String("qianbi"))
        return m_mediaBase + QStringLiteral("sz/qianbi/g_%1.mp4").arg(id);
    if (kind == QLatin1String("swjz"))
        return m_mediaBase + QStringLiteral("sz/swjz/s_%1.mp4").arg(id);
    return m_mediaBase + QStringLiteral("sz/flash/d_%1.swf").arg(id);
}

QString SandboxContent::charId(const QString& ch)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_charIds.constFind(ch);
    if (it != m_charIds.constEnd())
        return QString::number(*it);
    const int id = 10001 + m_charIds.size();
    m_charIds.insert(ch, id);
    return QString::number(id);
}

QString SandboxContent::structureOf(const QString& ch) const
{
    return m_structure.value(ch, QStringLiteral("左右结构"));
}

const SandboxContent::Lesson* SandboxContent::lesson(const QString& number) const
{
    auto it = m_lessonIndex.constFind(number.trimmed());
    return it == m_lessonIndex.constEnd() ? nullptr : &m_lessons.at(*it);
}

// ---- textbook lessons -------------------------------------------------------

SandboxReply SandboxContent::materialList(const SandboxCall&)
{
    return SandboxReply::ok(m_textbook.value(QStringLiteral("materials")).toArray());
}

SandboxReply SandboxContent::highCate(const SandboxCall& call)
{
    const int catalogue = call.intField("yingbi_id", 1);
    if (catalogue < 1 || catalogue > 3)
        return SandboxReply::fail(400, QStringLiteral("教材编号无效"));
    QJsonArray list;
    if (catalogue == 1) {
        for (const Lesson& l : m_lessons) {
            if (l.catalogue != 1)
                continue;
            const QString base = QStringLiteral("yingbi/kw1/%1/").arg(l.number);
            const QStringList chars = characters(l.chars);
            QJsonObject o;
            o.insert(QStringLiteral("id"), l.id);
            o.insert(QStringLiteral("number"), l.number);
            o.insert(QStringLiteral("title"), l.kwbt);
            o.insert(QStringLiteral("kwbt"), l.kwbt);
            o.insert(QStringLiteral("jxsfz"), common(base + QStringLiteral("jxsfz.mp4")));
            o.insert(QStringLiteral("bhjj"), common(base + QStringLiteral("bhjj.mp4")));
            o.insert(QStringLiteral("bhlx"), common(base + QStringLiteral("bhlx.mp4")));
            o.insert(QStringLiteral("ktlx1"), common(base + QStringLiteral("ktlx1.jpg")));
            o.insert(QStringLiteral("ktlx1ms"), QStringLiteral("描一描，写一写：%1").arg(chars.join(QLatin1Char(' '))));
            o.insert(QStringLiteral("ktlx2"), common(base + QStringLiteral("ktlx2.jpg")));
            o.insert(QStringLiteral("ybfft1"), common(base + QStringLiteral("ybfft1.jpg")));
            o.insert(
                QStringLiteral("ybffms"), QStringLiteral("先观察范字在田字格中的位置，再按笔顺书写，做到横平竖直。"));
            o.insert(QStringLiteral("jgtdt1"), common(base + QStringLiteral("jgtdt1.jpg")));
            o.insert(QStringLiteral("jgtdms"),
                QStringLiteral("「%1」是%2，注意各部分的大小和位置。")
                    .arg(chars.value(0), structureOf(chars.value(0))));
            list.append(o);
        }
    } else if (catalogue == 2) {
        const QJsonArray c2 = m_textbook.value(QStringLiteral("catalogue2")).toArray();
        for (int i = 0; i < c2.size(); ++i) {
            const QString lessonName = c2[i][QStringLiteral("lesson_name")].toString();
            QJsonArray words;
            const QJsonArray w = c2[i][QStringLiteral("words")].toArray();
            for (int k = 0; k < w.size(); ++k) {
                QJsonObject o;
                o.insert(QStringLiteral("number"), QStringLiteral("YB2-%1%2").arg(two(i + 1), two(k + 1)));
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
        for (const Lesson& l : m_lessons) {
            if (l.catalogue != 3)
                continue;
            QJsonObject o;
            o.insert(QStringLiteral("id"), l.id);
            o.insert(QStringLiteral("number"), l.number);
            o.insert(QStringLiteral("kwbt"), l.kwbt);
            o.insert(QStringLiteral("lesson_name"), l.kwbt);
            o.insert(QStringLiteral("cover"), common(QStringLiteral("yingbi/kw3/%1/cover.jpg").arg(l.number)));
            list.append(o);
        }
    }
    QJsonObject data;
    data.insert(QStringLiteral("total"), list.size());
    data.insert(QStringLiteral("list"), list);
    return SandboxReply::ok(data);
}

SandboxReply SandboxContent::fanziList(const SandboxCall& call)
{
    const Lesson* l = lesson(call.field("fanzi_code"));
    if (!l)
        return SandboxReply::fail(404, QStringLiteral("课程不存在"));
    QJsonArray list;
    for (const QString& ch : characters(l->chars)) {
        QJsonObject o;
        o.insert(QStringLiteral("ID"), charId(ch));
        o.insert(QStringLiteral("word"), ch);
        o.insert(QStringLiteral("kwfz"), ch);
        o.insert(QStringLiteral("number"), l->number);
        o.insert(QStringLiteral("kwbt"), l->kwbt);
        o.insert(QStringLiteral("jxsfz"), common(QStringLiteral("yingbi/fanzi/%1/jxsfz.mp4").arg(charId(ch))));
        o.insert(QStringLiteral("fzjx"),
            QStringLiteral("「%1」是%2。先看清每一笔在田字格中的位置，再一笔一笔地写。").arg(ch, structureOf(ch)));
        o.insert(QStringLiteral("is_swjz"), 1);
        o.insert(QStringLiteral("is_bishun"), 1);
        o.insert(QStringLiteral("is_fenbi"), 1);
        o.insert(QStringLiteral("is_yingbi"), 1);
        list.append(o);
    }
    return SandboxReply::ok(list);
}

QJsonObject SandboxContent::fanziItem2(const QString& ch, const Lesson& l)
{
    const QString id = charId(ch);
    QJsonObject o;
    o.insert(QStringLiteral("ID"), id);
    o.insert(QStringLiteral("number"), l.number);
    o.insert(QStringLiteral("kwbt"), l.kwbt);
    o.insert(QStringLiteral("kwfz"), ch);
    o.insert(
        QStringLiteral("fzjx"), QStringLiteral("「%1」是%2，书写时注意笔画的长短和间距。").arg(ch, structureOf(ch)));
    o.insert(QStringLiteral("fzlx_fenbi"), sz(QStringLiteral("fenbi"), id));
    o.insert(QStringLiteral("fzlx_yingbi"), sz(QStringLiteral("qianbi"), id));
    o.insert(QStringLiteral("img_fzlx"), common(QStringLiteral("yingbi/fanzi/%1/fzlx.jpg").arg(id)));
    o.insert(QStringLiteral("is_swjz"), 1);
    o.insert(QStringLiteral("KW_SZ"), ch);
    o.insert(QStringLiteral("gangbi"), sz(QStringLiteral("qianbi"), id));
    o.insert(QStringLiteral("fenbi"), sz(QStringLiteral("fenbi"), id));
    o.insert(QStringLiteral("bs"), sz(QStringLiteral("flash"), id));
    o.insert(QStringLiteral("swjz"), sz(QStringLiteral("swjz"), id));
    o.insert(QStringLiteral("is_bishun"), 1);
    o.insert(QStringLiteral("is_fenbi"), 1);
    o.insert(QStringLiteral("is_yingbi"), 1);
    return o;
}

SandboxReply SandboxContent::middleCateInfo(const SandboxCall& call)
{
    const Lesson* l = lesson(call.field("fanzi_code"));
    if (!l)
        return SandboxReply::fail(404, QStringLiteral("课程不存在"));
    const QString base = QStringLiteral("yingbi/kw2/%1/").arg(l->number);
    const QStringList chars = characters(l->chars);
    QJsonArray fzjj;
    for (const QString& ch : chars)
        fzjj.append(fanziItem2(ch, *l));
    QJsonObject o;
    o.insert(QStringLiteral("jxsfz"), common(base + QStringLiteral("jxsfz.mp4")));
    o.insert(QStringLiteral("ppyb"), common(base + QStringLiteral("ppyb.jpg")));
    o.insert(QStringLiteral("ppyb_aside"),
        texts({ QStringLiteral("偏旁写得窄一些，给右边留出位置。"), QStringLiteral("注意偏旁的笔顺。") }));
    o.insert(QStringLiteral("ppjj"), common(base + QStringLiteral("ppjj.mp4")));
    o.insert(QStringLiteral("ppjj_aside"), texts({ QStringLiteral("看老师示范，说一说偏旁的书写要点。") }));
    o.insert(QStringLiteral("pplx"), common(base + QStringLiteral("pplx.jpg")));
    o.insert(QStringLiteral("pplx_video"), common(base + QStringLiteral("pplx.mp4")));
    o.insert(QStringLiteral("pplx_aside"),
        texts({ QStringLiteral("描一个，写两个。"), QStringLiteral("写完后和范字比一比。") }));
    o.insert(QStringLiteral("fzjj"), fzjj);
    o.insert(QStringLiteral("fzlx"), texts(chars));
    return SandboxReply::ok(o);
}

SandboxReply SandboxContent::highCateInfo(const SandboxCall& call)
{
    const Lesson* l = lesson(call.field("fanzi_code"));
    if (!l)
        return SandboxReply::fail(404, QStringLiteral("课程不存在"));
    const QString base = QStringLiteral("yingbi/kw3/%1/").arg(l->number);
    const QStringList chars = characters(l->chars);
    QJsonArray fzjj;
    for (const QString& ch : chars)
        fzjj.append(fanziItem2(ch, *l));
    QJsonObject o;
    o.insert(QStringLiteral("number"), l->number);
    o.insert(QStringLiteral("kwbt"), l->kwbt);
    o.insert(QStringLiteral("jxsfz"), common(base + QStringLiteral("jxsfz.mp4")));
    o.insert(QStringLiteral("video"), common(base + QStringLiteral("jiangjie.mp4")));
    o.insert(QStringLiteral("img"), common(base + QStringLiteral("cover.jpg")));
    o.insert(QStringLiteral("bh_aside"),
        texts(
            { QStringLiteral("%1：看清起笔、行笔和收笔。").arg(l->kwbt), QStringLiteral("先慢写，再逐渐写得流畅。") }));
    o.insert(QStringLiteral("fzjj"), fzjj);
    o.insert(QStringLiteral("fzlx"), texts(chars));
    return SandboxReply::ok(o);
}

SandboxReply SandboxContent::jiegouList(const SandboxCall& call)
{
    const Lesson* l = lesson(call.field("lesson_code"));
    if (!l)
        return SandboxReply::fail(404, QStringLiteral("课程不存在"));
    QStringList present;
    for (const QString& ch : characters(l->chars)) {
        const QString type = structureOf(ch);
        if (!present.contains(type))
            present << type;
    }
    QJsonArray list;
    for (const QString& type : m_structureTypes) {
        if (!present.contains(type))
            continue;
        QJsonObject o;
        o.insert(QStringLiteral("id"), QString::number(m_structureTypes.indexOf(type) + 1));
        o.insert(QStringLiteral("type"), type);
        list.append(o);
    }
    return SandboxReply::ok(list);
}

SandboxReply SandboxContent::shengziList(const SandboxCall& call)
{
    const Lesson* l = lesson(call.field("lesson_code"));
    if (!l)
        return SandboxReply::fail(404, QStringLiteral("课程不存在"));
    const QString type = call.field("jiegou_code").trimmed();
    if (!m_structureTypes.contains(type))
        return SandboxReply::fail(404, QStringLiteral("字体结构无效"));
    QJsonArray list;
    for (const QString& ch : characters(l->chars)) {
        if (structureOf(ch) != type)
            continue;
        QJsonObject o;
        o.insert(QStringLiteral("id"), charId(ch));
        o.insert(QStringLiteral("number"), l->number);
        o.insert(QStringLiteral("word"), ch);
        o.insert(QStringLiteral("jgflgcfx"), QStringLiteral("「%1」属于%2，观察各部分所占的比例。").arg(ch, type));
        o.insert(QStringLiteral("miaoshu"), QStringLiteral("书写「%1」时重心要稳，笔画之间的距离要匀称。").arg(ch));
        o.insert(QStringLiteral("type"), type);
        o.insert(QStringLiteral("kwbt"), l->kwbt);
        list.append(o);
    }
    return SandboxReply::ok(list);
}

SandboxReply SandboxContent::lessonAudio(const SandboxCall& call)
{
    const Lesson* l = lesson(call.field("lesson_code"));
    if (!l)
        return SandboxReply::fail(404, QStringLiteral("课程不存在"));
    QStringList lines;
    const QJsonArray given = m_textbook.value(QStringLiteral("lessonText"))[l->number].toArray();
    if (!given.isEmpty()) {
        for (const QJsonValue& v : given)
            lines << v.toString();
    } else {
        lines << l->kwbt << characters(l->chars).join(QLatin1Char(' '));
    }
    QStringList timed;
    for (int i = 0; i < lines.size(); ++i) {
        const int centis = 100 + i * 250; // one line every 2.5 s, from 1 s on
        timed << QStringLiteral("[%1:%2.%3]%4")
                     .arg(two(centis / 6000), two((centis / 100) % 60), two(centis % 100), lines.at(i));
    }
    QJsonObject o;
    o.insert(QStringLiteral("KEWEN"), l->kwbt);
    o.insert(QStringLiteral("KWURL"), common(QStringLiteral("yingbi/audio/%1.jpg").arg(l->number)));
    o.insert(QStringLiteral("text_video_url"), common(QStringLiteral("yingbi/audio/%1.mp4").arg(l->number)));
    o.insert(QStringLiteral("content"), timed.join(QLatin1Char('\n')));
    return SandboxReply::ok(o);
}

SandboxReply SandboxContent::characterEnjoy(const SandboxCall& call)
{
    const QStringList chars = characters(call.field("character"));
    if (chars.isEmpty())
        return SandboxReply::fail(400, QStringLiteral("请输入一个汉字"));
    QJsonObject o = m_textbook.value(QStringLiteral("enjoy")).toObject();
    o.insert(QStringLiteral("file"), common(QStringLiteral("enjoy/%1.jpg").arg(charId(chars.first()))));
    o.insert(QStringLiteral("word"), chars.first());
    return SandboxReply::ok(o);
}

SandboxReply SandboxContent::characterSearch(const SandboxCall& call)
{
    const QStringList chars = characters(call.field("character"));
    if (chars.isEmpty())
        return SandboxReply::fail(400, QStringLiteral("请输入一个汉字"));
    const QString ch = chars.first();
    QJsonArray list;
    for (const Lesson& l : m_lessons) {
        if (!l.chars.contains(ch))
            continue;
        const QString id = charId(ch);
        QJsonObject o;
        o.insert(QStringLiteral("KEWEN"), l.kwbt);
        o.insert(QStringLiteral("KWURL"), common(QStringLiteral("yingbi/kewen/%1.jpg").arg(l.number)));
        o.insert(QStringLiteral("ID"), id.toInt());
        o.insert(QStringLiteral("KW_TITLE"), l.kwbt);
        o.insert(QStringLiteral("SZURL"), common(QStringLiteral("yingbi/shengzi/%1.jpg").arg(id)));
        o.insert(QStringLiteral("KW_SZ"), ch);
        o.insert(QStringLiteral("DUOYINZI"), QString());
        o.insert(QStringLiteral("PINYIN"), QString());
        o.insert(QStringLiteral("BUSHOU"), QString());
        o.insert(QStringLiteral("ZUCI1"), QString());
        o.insert(QStringLiteral("ZUCI2"), QString());
        o.insert(QStringLiteral("ZUCI3"), QString());
        o.insert(QStringLiteral("ZXJG"), structureOf(ch));
        o.insert(QStringLiteral("PINYIN2"), QString());
        o.insert(QStringLiteral("PINYIN3"), QString());
        o.insert(QStringLiteral("is_fenbi"), 1);
        o.insert(QStringLiteral("is_gangbi"), 1);
        o.insert(QStringLiteral("is_maobi"), 0);
        o.insert(QStringLiteral("is_swjz"), 1);
        o.insert(QStringLiteral("is_qianbi"), 1);
        o.insert(QStringLiteral("VIDEO_PATH"), sz(QStringLiteral("qianbi"), id));
        list.append(o);
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto& history = m_history[call.uid];
        history.prepend(qMakePair(call.field("material_id"), ch));
        if (history.size() > 20)
            history.resize(20);
    }
    return SandboxReply::ok(list);
}

SandboxReply SandboxContent::characterSearchHistory(const SandboxCall& call)
{
    QJsonArray list;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& entry : m_history.value(call.uid)) {
        QJsonObject o;
        o.insert(QStringLiteral("vid"), entry.first);
        o.insert(QStringLiteral("kwsz"), entry.second);
        list.append(o);
    }
    return SandboxReply::ok(list);
}

SandboxReply SandboxContent::softExit(const SandboxCall&)
{
    return SandboxReply::ok(QJsonObject());
}

// ---- courses ----------------------------------------------------------------

SandboxReply SandboxContent::chujiCategory(const SandboxCall& call)
{
    const QJsonObject kaishu = m_courses.value(QStringLiteral("kaishu")).toObject();
    const QJsonArray lessons = kaishu.value(QStringLiteral("lessons")).toArray();
    const QString type = call.field("type").trimmed().isEmpty() ? QStringLiteral("2") : call.field("type").trimmed();
    QJsonArray list;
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
    data.insert(QStringLiteral("disable_id"), kaishu.value(QStringLiteral("disable_id")));
    data.insert(QStringLiteral("list"), list);
    return SandboxReply::ok(data);
}

SandboxReply SandboxContent::chujiCategoryInfo(const SandboxCall& call)
{
    const QJsonObject kaishu = m_courses.value(QStringLiteral("kaishu")).toObject();
    const QJsonArray lessons = kaishu.value(QStringLiteral("lessons")).toArray();
    const int cate = call.intField("cate_id");
    if (cate < 1 || cate > lessons.size())
        return kNotFound;
    const QString title = lessons[cate - 1][QStringLiteral("title")].toString();
    const QString base = QStringLiteral("kaishu/%1/").arg(cate);
    QJsonArray fzjj;
    for (const QString& ch : characters(lessons[cate - 1][QStringLiteral("chars")].toString())) {
        const QString id = charId(ch);
        QJsonObject o;
        o.insert(QStringLiteral("cate_id"), QString::number(cate));
        o.insert(QStringLiteral("title"), title);
        o.insert(QStringLiteral("kwfz"), ch);
        o.insert(QStringLiteral("kwfz_type"), 1);
        o.insert(QStringLiteral("img_fzlx"), common(base + QStringLiteral("fzlx_%1.jpg").arg(id)));
        o.insert(QStringLiteral("ID"), id);
        o.insert(QStringLiteral("KW_SZ"), ch);
        o.insert(QStringLiteral("gangbi"), sz(QStringLiteral("qianbi"), id));
        o.insert(QStringLiteral("fenbi"), sz(QStringLiteral("fenbi"), id));
        o.insert(QStringLiteral("bishun"), sz(QStringLiteral("flash"), id));
        o.insert(QStringLiteral("swjz"), sz(QStringLiteral("swjz"), id));
        o.insert(QStringLiteral("is_bishun"), 1);
        o.insert(QStringLiteral("is_fenbi"), 1);
        o.insert(QStringLiteral("is_yingbi"), 1);
        o.insert(QStringLiteral("is_swjz"), 1);
        fzjj.append(o);
    }
    const QJsonArray compound = m_courses.value(QStringLiteral("compoundStrokes")).toArray();
    QJsonArray fhbh;
    for (int k = 0; k < 2; ++k) {
        const int n = (cate - 1 + k * 7) % compound.size();
        QJsonObject o;
        o.insert(QStringLiteral("sub_cate"), QStringLiteral("fh%1").arg(n + 1));
        o.insert(QStringLiteral("sub_cate_name"), compound[n].toString());
        o.insert(QStringLiteral("fenbi_url"), common(QStringLiteral("bihua/fhbh/%1/f.mp4").arg(n + 1)));
        o.insert(QStringLiteral("yingbi_url"), common(QStringLiteral("bihua/fhbh/%1/g.mp4").arg(n + 1)));
        o.insert(QStringLiteral("icon_url"), common(QStringLiteral("bihua/fhbh/%1/icon.png").arg(n + 1)));
        o.insert(QStringLiteral("is_fenbi"), 1);
        o.insert(QStringLiteral("is_yingbi"), 1);
        fhbh.append(o);
    }
    QJsonObject info;
    info.insert(QStringLiteral("jxsfz"), common(base + QStringLiteral("jxsfz.mp4")));
    info.insert(QStringLiteral("on_course"), common(base + QStringLiteral("on_course.mp4")));
    info.insert(QStringLiteral("under_course"), common(base + QStringLiteral("under_course.mp4")));
    info.insert(QStringLiteral("bh_aside"), kaishu.value(QStringLiteral("bh_aside")));
    info.insert(QStringLiteral("fzjj"), fzjj);
    info.insert(QStringLiteral("fhbh"), fhbh);
    return listReply(info);
}

SandboxReply SandboxContent::primaryCategory(const SandboxCall&)
{
    const QJsonArray lessons = m_courses.value(QStringLiteral("primary")).toArray();
    QJsonArray list;
    for (int i = 0; i < lessons.size(); ++i) {
        QJsonObject o;
        o.insert(QStringLiteral("id"), QString::number(i + 1));
        o.insert(QStringLiteral("title"),
            QStringLiteral("第%1课 %2").arg(i + 1).arg(lessons[i][QStringLiteral("title")].toString()));
        o.insert(QStringLiteral("sort"), QString::number(i + 1));
        o.insert(QStringLiteral("code"), lessons[i][QStringLiteral("code")].toString());
        list.append(o);
    }
    return listReply(list);
}

SandboxReply SandboxContent::primaryCategoryInfo(const SandboxCall& call)
{
    const QJsonArray lessons = m_courses.value(QStringLiteral("primary")).toArray();
    const int cate = call.intField("cate_id");
    if (cate < 1 || cate > lessons.size())
        return kNotFound;
    const QJsonValue lessonValue = lessons[cate - 1];
    const QString stroke = lessonValue[QStringLiteral("title")].toString();
    const QString code = lessonValue[QStringLiteral("code")].toString();
    const QString base = QStringLiteral("chuji/%1/").arg(code);
    auto strokeItem = [&](const QString& kind) {
        QJsonObject o;
        o.insert(QStringLiteral("kwfz"), stroke);
        o.insert(QStringLiteral("kwfz_type"), QStringLiteral("1"));
        o.insert(QStringLiteral("bh_name"), stroke);
        o.insert(QStringLiteral("bh_icon"), common(base + QStringLiteral("icon.png")));
        o.insert(QStringLiteral("video"), common(base + kind + QStringLiteral(".mp4")));
        return o;
    };
    QJsonArray fzjj, fzlx, tzlx;
    for (const QString& ch : characters(lessonValue[QStringLiteral("chars")].toString())) {
        const QString id = charId(ch);
        QJsonObject o;
        o.insert(QStringLiteral("kwfz"), ch);
        o.insert(QStringLiteral("kwfz_type"), QStringLiteral("2"));
        o.insert(QStringLiteral("video"), sz(QStringLiteral("qianbi"), id));
        o.insert(QStringLiteral("swjz"), sz(QStringLiteral("swjz"), id));
        o.insert(QStringLiteral("is_yingbi"), 1);
        o.insert(QStringLiteral("is_swjz"), 1);
        fzjj.append(o);
        tzlx.append(o);
        QJsonObject l;
        l.insert(QStringLiteral("kwfz"), ch);
        l.insert(QStringLiteral("kwfz_type"), QStringLiteral("2"));
        l.insert(QStringLiteral("video"), sz(QStringLiteral("fenbi"), id));
        fzlx.append(l);
    }
    QJsonObject info;
    info.insert(QStringLiteral("jxsfz"), common(base + QStringLiteral("jxsfz.mp4")));
    info.insert(QStringLiteral("zqzb"), common(QStringLiteral("chuji/zqzb.mp4")));
    info.insert(QStringLiteral("zqzz"), common(QStringLiteral("chuji/zqzz.mp4")));
    info.insert(QStringLiteral("bhjj"), QJsonArray { strokeItem(QStringLiteral("bhjj")) });
    info.insert(QStringLiteral("bhlx"), QJsonArray { strokeItem(QStringLiteral("bhlx")) });
    info.insert(QStringLiteral("fzjj"), fzjj);
    info.insert(QStringLiteral("fzlx"), fzlx);
    info.insert(QStringLiteral("tzlx"), tzlx);
    return listReply(info);
}

SandboxReply SandboxContent::xingkaiCategory(const SandboxCall&)
{
    const QJsonArray lessons = m_courses.value(QStringLiteral("xingkai"))[QStringLiteral("lessons")].toArray();
    QJsonArray list;
    for (int i = 0; i < lessons.size(); ++i) {
        QJsonObject o;
        o.insert(QStringLiteral("id"), QString::number(i + 1));
        o.insert(QStringLiteral("title"), lessons[i].toString());
        o.insert(QStringLiteral("sort"), QString::number(i + 1));
        list.append(o);
    }
    return listReply(list);
}

SandboxReply SandboxContent::xingkaiCategoryInfo(const SandboxCall& call)
{
    const QJsonObject xingkai = m_courses.value(QStringLiteral("xingkai")).toObject();
    const int cate = call.intField("cate_id");
    if (cate < 1 || cate > xingkai.value(QStringLiteral("lessons")).toArray().size())
        return kNotFound;
    QJsonObject info;
    info.insert(QStringLiteral("shufa"), common(QStringLiteral("xingkai/%1/shufa.mp4").arg(cate)));
    info.insert(QStringLiteral("shufa_aside"), xingkai.value(QStringLiteral("aside")));
    return listReply(info);
}

SandboxReply SandboxContent::qimengList(const SandboxCall&)
{
    const QJsonArray titles = m_courses.value(QStringLiteral("qimeng")).toArray();
    QJsonArray list;
    for (int i = 0; i < titles.size(); ++i) {
        QJsonObject o;
        o.insert(QStringLiteral("id"), QString::number(i + 1));
        o.insert(QStringLiteral("title"), titles[i].toString());
        o.insert(QStringLiteral("video_url"), common(QStringLiteral("qimeng/%1.mp4").arg(two(i + 1))));
        list.append(o);
    }
    return listReply(list);
}

// ---- classics and character families ----------------------------------------

SandboxReply SandboxContent::guoxueList(const SandboxCall&)
{
    QJsonArray list;
    for (const QJsonValue& b : m_courses.value(QStringLiteral("guoxue"))[QStringLiteral("books")].toArray()) {
        QJsonObject o = b.toObject();
        o.insert(QStringLiteral("created"), QStringLiteral("2026-09-01 08:00:00"));
        list.append(o);
    }
    return SandboxReply::ok(list);
}

namespace {

bool knownBook(const QJsonObject& courses, const QString& id)
{
    for (const QJsonValue& b : courses.value(QStringLiteral("guoxue"))[QStringLiteral("books")].toArray())
        if (b[QStringLiteral("id")].toString() == id.trimmed())
            return true;
    return false;
}

} // namespace

SandboxReply SandboxContent::guoxueCatalogList(const SandboxCall& call)
{
    if (!knownBook(m_courses, call.field("guoxue_id")))
        return kNotFound;
    QJsonArray list;
    if (call.intField("guoxue_id") != 2)
        return SandboxReply::ok(list); // only the Analects carry sections so far
    const QJsonArray chapters = m_courses.value(QStringLiteral("guoxue"))[QStringLiteral("chapters")].toArray();
    for (int i = 0; i < chapters.size(); ++i) {
        QJsonObject o;
        o.insert(QStringLiteral("id"), i + 1);
        o.insert(QStringLiteral("total"), QString::number(chapters[i][QStringLiteral("sentences")].toArray().size()));
        o.insert(QStringLiteral("outline"), chapters[i][QStringLiteral("name")].toString());
        o.insert(QStringLiteral("section"), QString::number(i + 1));
        o.insert(QStringLiteral("path"), common(QStringLiteral("guoxue/lunyu/%1/").arg(two(i + 1))));
        list.append(o);
    }
    return SandboxReply::ok(list);
}

SandboxReply SandboxContent::guoxueOffschoolCatalogList(const SandboxCall& call)
{
    if (!knownBook(m_courses, call.field("guoxue_id")))
        return kNotFound;
    QJsonArray list;
    if (call.intField("guoxue_id") != 2)
        return SandboxReply::ok(list);
    const QJsonArray chapters = m_courses.value(QStringLiteral("guoxue"))[QStringLiteral("chapters")].toArray();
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

SandboxReply SandboxContent::guoxueSentenceList(const SandboxCall& call)
{
    if (!knownBook(m_courses, call.field("guoxue_id")))
        return kNotFound;
    const QJsonArray chapters = m_courses.value(QStringLiteral("guoxue"))[QStringLiteral("chapters")].toArray();
    const int chapter = call.intField("class_type");
    if (call.intField("guoxue_id") != 2 || chapter < 1 || chapter > chapters.size())
        return kNotFound;
    const QJsonArray sentences = chapters[chapter - 1][QStringLiteral("sentences")].toArray();
    QJsonArray list;
    for (int i = 0; i < sentences.size(); ++i) {
        QJsonObject o;
        o.insert(QStringLiteral("id"), chapter * 100 + i + 1);
        o.insert(QStringLiteral("title"), sentences[i].toString());
        o.insert(QStringLiteral("class_type"), chapter);
        o.insert(QStringLiteral("video_url"),
            common(QStringLiteral("guoxue/lunyu/%1/%2.mp4").arg(two(chapter), two(i + 1))));
        o.insert(QStringLiteral("sort"), i + 1);
        o.insert(QStringLiteral("is_top"), i == 0 ? QStringLiteral("1") : QStringLiteral("0"));
        o.insert(QStringLiteral("like_num"), 120 + chapter * 7 + i * 3);
        o.insert(QStringLiteral("view_num"), 2000 + chapter * 53 + i * 11);
        list.append(o);
    }
    return SandboxReply::ok(list);
}

SandboxReply SandboxContent::tvClass(const SandboxCall&)
{
    QJsonArray list;
    for (const QJsonValue& f : m_courses.value(QStringLiteral("families")).toArray()) {
        const QString type = f[QStringLiteral("type")].toString();
        QJsonObject o;
        o.insert(QStringLiteral("id"), type);
        o.insert(QStringLiteral("type"), type);
        o.insert(QStringLiteral("name"), f[QStringLiteral("name")].toString());
        o.insert(QStringLiteral("banner"), common(QStringLiteral("hanzijiazu/%1/banner.jpg").arg(type)));
        o.insert(QStringLiteral("family_name"), f[QStringLiteral("family_name")].toString());
        list.append(o);
    }
    return listReply(list);
}

SandboxReply SandboxContent::tvClassInfo(const SandboxCall& call)
{
    const QString type = QString::number(call.intField("tv_type"));
    for (const QJsonValue& f : m_courses.value(QStringLiteral("families")).toArray()) {
        if (f[QStringLiteral("type")].toString() != type)
            continue;
        QJsonArray list;
        const QJsonArray directories = f[QStringLiteral("directories")].toArray();
        for (int d = 0; d < directories.size(); ++d) {
            const QString directory = directories[d][QStringLiteral("name")].toString();
            const QStringList chars = characters(directories[d][QStringLiteral("chars")].toString());
            for (int i = 0; i < chars.size(); ++i) {
                const QString id = charId(chars.at(i));
                QJsonObject o;
                o.insert(QStringLiteral("id"), id);
                o.insert(QStringLiteral("class_type"), type);
                o.insert(QStringLiteral("directory_type"), QString::number(d + 1));
                o.insert(QStringLiteral("directory_name"), directory);
                o.insert(QStringLiteral("url"), sz(QStringLiteral("qianbi"), id));
                o.insert(QStringLiteral("cover_url"), common(QStringLiteral("hanzijiazu/%1/%2.jpg").arg(type, id)));
                o.insert(QStringLiteral("title"), chars.at(i));
                o.insert(QStringLiteral("set_name"), f[QStringLiteral("name")].toString());
                // Neighbouring members of the family, as a small "see also" list.
                o.insert(QStringLiteral("words"),
                    texts({ chars.at((i + 1) % chars.size()), chars.at((i + 2) % chars.size()) }));
                list.append(o);
            }
        }
        QJsonObject data;
        data.insert(QStringLiteral("total"), list.size());
        data.insert(QStringLiteral("list"), list);
        return SandboxReply::ok(data);
    }
    return kNotFound;
}

// ---- copybooks, strokes, radicals, posture ----------------------------------

SandboxReply SandboxContent::zuopinList(const SandboxCall& call)
{
    const QString code = call.field("ziti_code").trimmed();
    const QJsonObject all = m_courses.value(QStringLiteral("mingtie")).toObject();
    if (!all.contains(code))
        return kNotFound;
    const QJsonArray works = all.value(code).toArray();
    QJsonArray list;
    for (int i = 0; i < works.size(); ++i) {
        const QJsonArray w = works[i].toArray();
        QJsonObject o;
        o.insert(QStringLiteral("title"), w[0].toString());
        o.insert(QStringLiteral("author"), w[1].toString());
        o.insert(QStringLiteral("work"),
            QStringLiteral("%1·%2《%3》").arg(w[2].toString(), w[1].toString(), w[0].toString()));
        o.insert(QStringLiteral("zuopin"), QStringLiteral("%1%2").arg(code, two(i + 1)));
        o.insert(QStringLiteral("path"), QStringLiteral("ruda_data/common/mjmt/%1/").arg(code));
        o.insert(QStringLiteral("total"), 8 + (i * 5) % 9);
        list.append(o);
    }
    return SandboxReply::ok(list);
}

QJsonObject SandboxContent::strokeSubCate(
    int id, const QString& cate, const QString& cateName, const QString& code, const QString& name, int sort)
{
    const QString base = QStringLiteral("bihua/%1/").arg(code);
    QJsonObject o;
    o.insert(QStringLiteral("id"), QString::number(id));
    o.insert(QStringLiteral("cate"), cate);
    o.insert(QStringLiteral("cate_name"), cateName);
    o.insert(QStringLiteral("cate_img"), common(QStringLiteral("bihua/cate_%1.png").arg(cate)));
    o.insert(QStringLiteral("sub_cate"), code);
    o.insert(QStringLiteral("sub_cate_name"), name);
    o.insert(QStringLiteral("sub_cate_img"), common(base + QStringLiteral("icon.png")));
    o.insert(QStringLiteral("text_content"),
        texts({ QStringLiteral("%1：起笔要稳，行笔流畅。").arg(name), QStringLiteral("收笔时注意笔锋的方向。") }));
    o.insert(QStringLiteral("fenbi_url"), common(base + QStringLiteral("f.mp4")));
    o.insert(QStringLiteral("yingbi_url"), common(base + QStringLiteral("g.mp4")));
    o.insert(QStringLiteral("icon_url"), common(base + QStringLiteral("icon.png")));
    o.insert(QStringLiteral("main_url"), common(base + QStringLiteral("main.mp4")));
    o.insert(QStringLiteral("sort"), sort);
    o.insert(QStringLiteral("created_at"), QStringLiteral("2026-08-01 09:00:00"));
    o.insert(QStringLiteral("updated_at"), QStringLiteral("2026-10-15 17:30:00"));
    return o;
}

SandboxReply SandboxContent::jbbh(const SandboxCall& call)
{
    const QString wanted = call.field("bihua_code").trimmed();
    QJsonArray list;
    int id = 1;
    for (const QJsonValue& c : m_courses.value(QStringLiteral("strokes")).toArray()) {
        const QString cate = c[QStringLiteral("cate")].toString();
        const QString cateName = c[QStringLiteral("cate_name")].toString();
        QJsonArray subs;
        const QJsonArray names = c[QStringLiteral("subs")].toArray();
        for (int i = 0; i < names.size(); ++i)
            subs.append(strokeSubCate(
                id++, cate, cateName, QStringLiteral("jb%1_%2").arg(cate).arg(i + 1), names[i].toString(), i + 1));
        if (!wanted.isEmpty() && wanted != cate)
            continue;
        QJsonObject o;
        o.insert(QStringLiteral("cate"), cate);
        o.insert(QStringLiteral("cate_name"), cateName);
        o.insert(QStringLiteral("cate_img"), common(QStringLiteral("bihua/cate_%1.png").arg(cate)));
        o.insert(QStringLiteral("sub_cate"), subs);
        list.append(o);
    }
    if (list.isEmpty())
        return kNotFound;
    return listReply(list);
}

SandboxReply SandboxContent::fhbh(const SandboxCall& call)
{
    const QString wanted = call.field("bihua_code").trimmed();
    const QJsonArray names = m_courses.value(QStringLiteral("compoundStrokes")).toArray();
    QJsonArray list;
    for (int i = 0; i < names.size(); ++i) {
        const QString code = QStringLiteral("fh%1").arg(i + 1);
        if (!wanted.isEmpty() && wanted != code)
            continue;
        list.append(
            strokeSubCate(100 + i, QStringLiteral("7"), QStringLiteral("复合笔画"), code, names[i].toString(), i + 1));
    }
    if (list.isEmpty())
        return kNotFound;
    return listReply(list);
}

SandboxReply SandboxContent::pianpangList(const SandboxCall& call)
{
    const QString wanted = call.field("pianpang_code").trimmed();
    const QJsonArray radicals = m_courses.value(QStringLiteral("radicals")).toArray();
    QJsonArray list;
    for (int i = 0; i < radicals.size(); ++i) {
        const QString code = QStringLiteral("pp%1").arg(two(i + 1));
        if (!wanted.isEmpty() && wanted != code)
            continue;
        const QJsonArray r = radicals[i].toArray();
        QJsonObject o;
        o.insert(QStringLiteral("catalogname"), r[0].toString());
        o.insert(QStringLiteral("medianame"), r[1].toString());
        o.insert(QStringLiteral("paths"), QStringLiteral("pianpang/%1/").arg(code));
        o.insert(QStringLiteral("fenbi_url"), common(QStringLiteral("pianpang/%1/f.mp4").arg(code)));
        o.insert(QStringLiteral("bs_img"), common(QStringLiteral("pianpang/%1/bs.png").arg(code)));
        list.append(o);
    }
    if (list.isEmpty())
        return kNotFound;
    return SandboxReply::ok(list);
}

SandboxReply SandboxContent::zishiList(const SandboxCall&)
{
    return SandboxReply::ok(m_courses.value(QStringLiteral("zishi"))[QStringLiteral("types")].toArray());
}

SandboxReply SandboxContent::zishiCatalogList(const SandboxCall& call)
{
    const QJsonObject catalog = m_courses.value(QStringLiteral("zishi"))[QStringLiteral("catalog")].toObject();
    const QString code = call.field("zishi_code").trimmed();
    if (!catalog.contains(code))
        return kNotFound;
    return SandboxReply::ok(catalog.value(code).toArray());
}

SandboxReply SandboxContent::zishiSectionList(const SandboxCall& call)
{
    const QJsonObject sections = m_courses.value(QStringLiteral("zishi"))[QStringLiteral("sections")].toObject();
    const QString code = call.field("sub_zishi_code").trimmed();
    if (!sections.contains(code))
        return kNotFound;
    const QJsonArray names = sections.value(code).toArray();
    QJsonArray list;
    for (int i = 0; i < names.size(); ++i) {
        QJsonObject o;
        // Relative to "/ruda_data/common/": the client puts the chosen video host in front.
        o.insert(QStringLiteral("url"), QStringLiteral("zishi/%1/%2.mp4").arg(code, two(i + 1)));
        o.insert(QStringLiteral("medianame"), names[i].toString());
        list.append(o);
    }
    return SandboxReply::ok(list);
}
