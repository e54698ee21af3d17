/*
 * Holds the seed data the content areas share and routes calls to them. The constructor creates
 * each area, and each area registers its handlers back into this object while it is being built,
 * so the endpoint list is complete once construction ends. load must then run before any handler
 * reads the seed: it parses two resource files, indexes character structures and textbook lessons,
 * and gives the seed's characters their ids in a fixed order. After loading, charId is the one
 * member that still changes state, under a mutex.
 */
#include "sandbox/SandboxContent.h"

#include "sandbox/SandboxClassics.h"
#include "sandbox/SandboxCopybooks.h"
#include "sandbox/SandboxCourses.h"
#include "sandbox/SandboxStrokes.h"
#include "sandbox/SandboxTextbook.h"

#include <QFile>
#include <QJsonDocument>

// Keeps each UTF-16 unit at or above U+3400 that is not punctuation and not already listed, in
// order of first appearance; for example, "人人，口" yields 人 and 口.
QStringList SandboxContent::characters(const QString& text)
{
    QStringList out;
    for (const QChar c : text) {
        const QString s(c);
        if (c.unicode() >= 0x3400 && !c.isPunct() && !out.contains(s))
            out << s;
    }
    return out;
}

QJsonArray SandboxContent::texts(const QStringList& list)
{
    QJsonArray a;
    for (const QString& s : list)
        a.append(s);
    return a;
}

QString SandboxContent::two(int n)
{
    // Pads to width two with zeros: 3 gives "03" and 12 stays "12", while 123 is not cut and gives
    // "123".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

SandboxReply SandboxContent::notFound()
{
    return SandboxReply::fail(404, QStringLiteral("内容不存在"));
}

SandboxReply SandboxContent::listReply(const QJsonValue& list)
{
    QJsonObject data;
    data.insert(QStringLiteral("list"), list);
    return SandboxReply::ok(data);
}

// The areas are created last because their pointers are declared after m_handlers and m_endpoints,
// which each area's constructor fills through addRoutes; declaring them earlier would register
// into members not yet constructed.
SandboxContent::SandboxContent(QString mediaBase)
    : m_mediaBase(std::move(mediaBase))
    , m_pTextbook(std::make_unique<SandboxTextbook>(*this))
    , m_pCourses(std::make_unique<SandboxCourses>(*this))
    , m_pClassics(std::make_unique<SandboxClassics>(*this))
    , m_pCopybooks(std::make_unique<SandboxCopybooks>(*this))
    , m_pStrokes(std::make_unique<SandboxStrokes>(*this))
{ }

SandboxContent::~SandboxContent() = default;

// Only path keys the handler table, while prefix just goes into the endpoint list; two
// registrations with the same path leave two endpoints, and the later handler answers both.
void SandboxContent::addEndpoint(
    const char* prefix, const char* path, bool needsToken, std::function<SandboxReply(const SandboxCall&)> handler)
{
    const QString p = QString::fromLatin1(path);
    m_endpoints.append(Endpoint { QString::fromLatin1(prefix), p, needsToken });
    m_handlers.insert(p, std::move(handler));
}

QVector<SandboxContent::Endpoint> SandboxContent::endpoints() const
{
    return m_endpoints;
}

SandboxReply SandboxContent::answer(const QString& path, const SandboxCall& call)
{
    // Lookup uses the path alone; an unknown path gets a 404 whose message differs from the one
    // notFound gives.
    auto it = m_handlers.constFind(path);
    if (it == m_handlers.constEnd())
        return SandboxReply::fail(404, QStringLiteral("接口不存在"));
    return (*it)(call);
}

bool SandboxContent::load(QString* error)
{
    // Every failure writes through error, so callers must pass a non-null pointer. A read failure,
    // a parse error and a top level that is not a JSON object all return false.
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
    // The textbook is read first, and the courses file is not read at all when that fails.
    if (!read(QStringLiteral(":/sandbox/textbook.json"), &m_textbook)
        || !read(QStringLiteral(":/sandbox/courses.json"), &m_courses))
        return false;

    // A character listed under several structures keeps the type read last, since insert
    // overwrites.
    for (const QJsonValue& s : m_textbook.value(QStringLiteral("structures")).toArray()) {
        const QString type = s[QStringLiteral("type")].toString();
        m_structureTypes << type;
        for (const QString& ch : characters(s[QStringLiteral("chars")].toString()))
            m_structure.insert(ch, type);
    }
    // The index is the lesson's position taken before the append; a repeated number ends up
    // pointing at the later lesson. Each lesson's characters get their ids here, in lesson order.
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
        // Catalogue 2 makes one lesson per word: the third word of the second unit gets number
        // YB2-0203 and id 100 + 10 + 2 = 112.
        for (int w = 0; w < words.size(); ++w)
            addLesson(2, QStringLiteral("YB2-%1%2").arg(two(i + 1), two(w + 1)), QString::number(100 + i * 10 + w),
                words[w].toString(), words[w].toString());
    }
    const QJsonArray c3 = m_textbook.value(QStringLiteral("catalogue3")).toArray();
    for (int i = 0; i < c3.size(); ++i)
        addLesson(3, QStringLiteral("YB3-") + two(i + 1), QString::number(300 + i + 1),
            c3[i][QStringLiteral("kwbt")].toString(), c3[i][QStringLiteral("chars")].toString());
    // Kaishu lessons and then family characters are numbered after the textbook's, so the order of
    // these loops decides which id each seed character receives.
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
    // New characters count up from 10001 in first-request order, so the fifth distinct character
    // gets 10005; seed characters are numbered during load, while handlers may add others later
    // from several threads, which is why the lock is taken.
    const int id = 10001 + m_charIds.size();
    m_charIds.insert(ch, id);
    return QString::number(id);
}

QString SandboxContent::structureOf(const QString& ch) const
{
    // A character missing from the seed's structure lists falls back to one fixed structure type.
    return m_structure.value(ch, QStringLiteral("左右结构"));
}

const SandboxContent::Lesson* SandboxContent::lesson(const QString& number) const
{
    // The number is trimmed before lookup, and an unknown number gives null; the returned pointer
    // refers into m_lessons and stays valid as long as the lessons are not reloaded.
    auto it = m_lessonIndex.constFind(number.trimmed());
    return it == m_lessonIndex.constEnd() ? nullptr : &m_lessons.at(*it);
}
