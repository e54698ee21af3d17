/*
 * Serves the teacher-side class and homework endpoints from SQL tables in the shared SandboxStore,
 * and seeds demo classes for the demo accounts. createSchema() must run before any handler. seed()
 * reads the users table and expects the account seeding to have run first. Every per-class or
 * per-homework handler first checks that call.uid owns the row, using the uid the server resolved
 * from the token, and answers a 404 reply otherwise. assignHomework() also writes submissions for
 * two of every three members, so the review calls have data at once. The schema declares cascades
 * from classes to members and homework, and from homework to submissions and files; the delete
 * handlers remove only the parent row.
 */
#include "sandbox/SandboxClasses.h"

#include "sandbox/SandboxAccounts.h"
#include "sandbox/SandboxStore.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>

namespace {

constexpr const char* kSchoolCode = "QYXW0001";

QString schoolName()
{
    return QStringLiteral("青砚堂校外学堂");
}

qint64 now()
{
    return QDateTime::currentSecsSinceEpoch();
}

// One page of a list query. offset() skips the earlier pages: page 3 of size 9 starts at row 18.
struct Paging
{
    int page = 1;
    int size = 10;
    int offset() const { return (page - 1) * size; }
};

// Clamps the client's paging: a page below 1 becomes 1, and the size is held to 1..200, with
// defaultSize when "page_size" is not sent.
Paging paging(const SandboxCall& call, int defaultSize)
{
    Paging p;
    p.page = qMax(1, call.intField("page", 1));
    p.size = qBound(1, call.intField("page_size", defaultSize), 200);
    return p;
}

// SQL NULL, such as the post_time of an unreviewed submission, becomes an empty string in the JSON
// rather than a JSON null.
QString text(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// One reply covers both a missing id and an id owned by another teacher.
const SandboxReply kNoClass = SandboxReply::fail(404, QStringLiteral("班级不存在或已解散"));
const SandboxReply kNoHomework = SandboxReply::fail(404, QStringLiteral("作业不存在或已删除"));

} // namespace

SandboxClasses::SandboxClasses(SandboxStore& store, SandboxAccounts& accounts, QString mediaBase)
    : m_store(store)
    , m_accounts(accounts)
    , m_mediaBase(std::move(mediaBase))
{ }

QString SandboxClasses::fileDomain() const
{
    return m_mediaBase + QStringLiteral("ruda_data");
}

void SandboxClasses::createSchema()
{
    m_store.exec(
        "CREATE TABLE IF NOT EXISTS classes (bid INTEGER PRIMARY KEY, teacher_uid INTEGER NOT NULL,"
        " banji_code TEXT UNIQUE NOT NULL, banji_name TEXT NOT NULL, nickname TEXT NOT NULL,"
        " grade_id TEXT NOT NULL DEFAULT '0', classid TEXT NOT NULL DEFAULT '0', type INTEGER NOT NULL DEFAULT 2,"
        " created INTEGER NOT NULL)");
    m_store.exec("CREATE TABLE IF NOT EXISTS members (bid INTEGER NOT NULL REFERENCES classes(bid) ON DELETE CASCADE,"
                 " uid INTEGER NOT NULL, joined INTEGER NOT NULL, PRIMARY KEY (bid, uid))");
    m_store.exec("CREATE TABLE IF NOT EXISTS homework (work_id INTEGER PRIMARY KEY,"
                 " bid INTEGER NOT NULL REFERENCES classes(bid) ON DELETE CASCADE, teacher_uid INTEGER NOT NULL,"
                 " type INTEGER NOT NULL, title TEXT NOT NULL, remark TEXT NOT NULL, material_id TEXT NOT NULL,"
                 " lesson_code TEXT NOT NULL, start_time INTEGER NOT NULL, end_time INTEGER NOT NULL)");
    m_store.exec("CREATE TABLE IF NOT EXISTS submissions (work_id INTEGER NOT NULL REFERENCES homework(work_id)"
                 " ON DELETE CASCADE, uid INTEGER NOT NULL, back_time INTEGER NOT NULL, post_time INTEGER,"
                 " star INTEGER NOT NULL DEFAULT 0, remark TEXT NOT NULL DEFAULT '', PRIMARY KEY (work_id, uid))");
    m_store.exec("CREATE TABLE IF NOT EXISTS submission_files (id INTEGER PRIMARY KEY, work_id INTEGER NOT NULL"
                 " REFERENCES homework(work_id) ON DELETE CASCADE, uid INTEGER NOT NULL, fid TEXT NOT NULL,"
                 " path TEXT NOT NULL)");
}

// Draws a six-digit code in 100000..999999 (the upper bound is exclusive) and draws again until no
// class uses it, which keeps the UNIQUE constraint on banji_code from rejecting the insert.
QString SandboxClasses::newClassCode() const
{
    for (;;) {
        const QString code = QString::number(QRandomGenerator::global()->bounded(100000, 1000000));
        if (!m_store.scalar("SELECT bid FROM classes WHERE banji_code = ?", { code }).isValid())
            return code;
    }
}

// The id that exec returns is used as the new bid. New classes take the schema defaults, including
// type 2 and grade_id and classid '0'.
qint64 SandboxClasses::insertClass(qint64 teacher, const QString& name, const QString& nickname)
{
    return m_store.exec("INSERT INTO classes (teacher_uid, banji_code, banji_name, nickname, created)"
                        " VALUES (?, ?, ?, ?, ?)",
        { teacher, newClassCode(), name, nickname, now() });
}

qint64 SandboxClasses::insertHomework(qint64 bid, qint64 teacher, const QString& remark, int type, const QString& title,
    const QString& materialId, const QString& lessonCode, qint64 start, qint64 end)
{
    return m_store.exec("INSERT INTO homework (bid, teacher_uid, type, title, remark, material_id, lesson_code,"
                        " start_time, end_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        { bid, teacher, type, title, remark, materialId, lessonCode, start, end });
}

// INSERT OR REPLACE turns a second hand-in into a fresh submission, resetting post_time, star and
// remark to their defaults. File rows are only appended. For work 7, uid 12 and k = 2, the file
// gets fid "F7122" and path "zuoye/7/12_2.jpg".
void SandboxClasses::handIn(qint64 workId, qint64 uid, qint64 when, int files)
{
    m_store.exec(
        "INSERT OR REPLACE INTO submissions (work_id, uid, back_time) VALUES (?, ?, ?)", { workId, uid, when });
    for (int k = 1; k <= files; ++k) {
        m_store.exec("INSERT INTO submission_files (work_id, uid, fid, path) VALUES (?, ?, ?, ?)",
            { workId, uid, QStringLiteral("F%1%2%3").arg(workId).arg(uid).arg(k),
                QStringLiteral("zuoye/%1/%2_%3.jpg").arg(workId).arg(uid).arg(k) });
    }
}

void SandboxClasses::seed()
{
    // Seeds only a store with no classes, so a restart keeps classes created or deleted through
    // the API.
    if (m_store.scalar("SELECT COUNT(*) FROM classes").toLongLong() > 0)
        return;
    const QVector<SandboxStore::Row> students = m_store.query("SELECT uid FROM users WHERE role = 2 ORDER BY uid");
    const qint64 teacher = m_store
                               .scalar("SELECT uid FROM users WHERE mobile = ?",
                                   { QString::fromLatin1(SandboxAccounts::kDemoTeacherPhone) })
                               .toLongLong();
    const qint64 otherTeacher = m_store.scalar("SELECT uid FROM users WHERE mobile = '13800138001'").toLongLong();
    // Student indices run up to 33 below, so at least 34 students and the demo teacher are
    // required; otherwise nothing is seeded.
    if (teacher <= 0 || students.size() < 34)
        return;
    const qint64 t0 = now() - 3 * 86400;
    // Members: students 0-11 in the first class, 12-28 in the second, 29-33 in the third, and 0-2
    // again in the fourth. All of them joined a day before t0.
    m_store.transaction([&] {
        auto addMembers = [&](qint64 bid, int from, int count) {
            for (int i = from; i < from + count; ++i)
                m_store.exec("INSERT INTO members (bid, uid, joined) VALUES (?, ?, ?)",
                    { bid, students.at(i).first(), t0 - 86400 });
        };
        const qint64 c1 = insertClass(teacher, QStringLiteral("一年级书法班"), QStringLiteral("王老师"));
        const qint64 c2 = insertClass(teacher, QStringLiteral("二年级硬笔班"), QStringLiteral("王老师"));
        const qint64 c3 = insertClass(teacher, QStringLiteral("暑期楷书班"), QStringLiteral("王老师"));
        const qint64 c4 = insertClass(otherTeacher, QStringLiteral("启蒙识字班"), QStringLiteral("李老师"));
        addMembers(c1, 0, 12);
        addMembers(c2, 12, 17);
        addMembers(c3, 29, 5);
        addMembers(c4, 0, 3);

        const qint64 w1
            = insertHomework(c1, teacher, QStringLiteral("临写《天地人》一课的生字，每字三遍，注意坐姿和握笔。"), 1,
                QStringLiteral("天地人"), QStringLiteral("1"), QStringLiteral("YB1-01"), t0, t0 + 7 * 86400);
        const qint64 w2 = insertHomework(c1, teacher, QStringLiteral("找出五个左右结构的字，写在田字格里，左窄右宽。"),
            1, QStringLiteral("左右结构"), QString(), QString(), t0 + 86400, t0 + 8 * 86400);
        const qint64 w3
            = insertHomework(c2, teacher, QStringLiteral("练习横、竖、撇、捺四个基本笔画，每个笔画写一行。"), 1,
                QStringLiteral("基本笔画"), QString(), QString(), t0 + 86400, t0 + 8 * 86400);
        // Submissions: students 0-9 hand in the first homework an hour apart with 1-3 files,
        // students 0-3 the second, and students 12-28 the third with 2 or 3 files.
        for (int i = 0; i < 10; ++i)
            handIn(w1, students.at(i).first().toLongLong(), t0 + 3600 * (i + 1), 1 + i % 3);
        for (int i = 0; i < 4; ++i)
            handIn(w2, students.at(i).first().toLongLong(), t0 + 86400 + 3600 * (i + 1), 1);
        for (int i = 12; i < 29; ++i)
            handIn(w3, students.at(i).first().toLongLong(), t0 + 86400 + 600 * i, 2 + i % 2);
        // A few reviewed ones, so that both marks show in the submissions grid.
        m_store.exec(
            "UPDATE submissions SET post_time = ?, star = 5, remark = '字迹工整，结构匀称，继续保持！'"
            " WHERE work_id = ? AND uid IN (SELECT uid FROM submissions WHERE work_id = ? ORDER BY uid LIMIT 3)",
            { t0 + 2 * 86400, w1, w1 });
        m_store.exec(
            "UPDATE submissions SET post_time = ?, star = 3, remark = '笔画有力，注意撇捺的舒展。'"
            " WHERE work_id = ? AND uid IN (SELECT uid FROM submissions WHERE work_id = ? ORDER BY uid LIMIT 2)",
            { t0 + 2 * 86400, w3, w3 });
    });
}

bool SandboxClasses::ownsClass(qint64 teacher, qint64 bid) const
{
    return m_store.scalar("SELECT bid FROM classes WHERE bid = ? AND teacher_uid = ?", { bid, teacher }).isValid();
}

bool SandboxClasses::ownsHomework(qint64 teacher, qint64 workId) const
{
    return m_store.scalar("SELECT work_id FROM homework WHERE work_id = ? AND teacher_uid = ?", { workId, teacher })
        .isValid();
}

// The name, after trimming, must be 2-10 QString characters, and each CJK character counts as one.
SandboxReply SandboxClasses::createClass(const SandboxCall& call)
{
    const QString name = call.field("banji_name").trimmed();
    if (name.size() < 2 || name.size() > 10)
        return SandboxReply::fail(400, QStringLiteral("班级名称应为 2-10 个字"));
    QString nickname = call.field("nickname").trimmed();
    // An empty nickname falls back to the account's own nickname. The 20-character limit is
    // checked after the fallback, so it applies to that nickname too.
    if (nickname.isEmpty())
        nickname = m_accounts.nickname(call.uid);
    if (nickname.size() > 20)
        return SandboxReply::fail(400, QStringLiteral("老师昵称不能超过 20 个字"));
    const qint64 bid = insertClass(call.uid, name, nickname);
    if (bid <= 0)
        return SandboxReply::fail(500, QStringLiteral("创建班级失败，请稍后再试"));
    QJsonObject data;
    data.insert(QStringLiteral("bid"), QString::number(bid));
    data.insert(QStringLiteral("banji_name"), name);
    // The generated code is read back, because insertClass() returns only the bid.
    data.insert(QStringLiteral("banji_code"),
        m_store.scalar("SELECT banji_code FROM classes WHERE bid = ?", { bid }).toString());
    data.insert(QStringLiteral("school_code"), QString::fromLatin1(kSchoolCode));
    data.insert(QStringLiteral("school_name"), schoolName());
    return SandboxReply::ok(data, QStringLiteral("创建成功"));
}

// Counts all of the caller's classes, whatever their type.
SandboxReply SandboxClasses::classCount(const SandboxCall& call)
{
    QJsonObject data;
    data.insert(QStringLiteral("count"),
        m_store.scalar("SELECT COUNT(*) FROM classes WHERE teacher_uid = ?", { call.uid }).toInt());
    return SandboxReply::ok(data);
}

SandboxReply SandboxClasses::classList(const SandboxCall& call)
{
    // Type 0, also the default, lists every type; any other value filters on classes.type, and new
    // classes have type 2. The member count comes from a correlated subquery.
    const int type = call.intField("type", 0);
    const auto rows = m_store.query("SELECT c.bid, c.banji_code, c.banji_name, c.grade_id, c.classid,"
                                    " (SELECT COUNT(*) FROM members m WHERE m.bid = c.bid) FROM classes c"
                                    " WHERE c.teacher_uid = ? AND (? = 0 OR c.type = ?) ORDER BY c.bid",
        { call.uid, type, type });
    QJsonArray list;
    for (const auto& r : rows) {
        QJsonObject o;
        o.insert(QStringLiteral("bid"), text(r.at(0)));
        o.insert(QStringLiteral("banji_code"), text(r.at(1)));
        o.insert(QStringLiteral("banji_name"), text(r.at(2)));
        o.insert(QStringLiteral("grade_id"), text(r.at(3)));
        o.insert(QStringLiteral("classid"), text(r.at(4)));
        o.insert(QStringLiteral("school_code"), QString::fromLatin1(kSchoolCode));
        o.insert(QStringLiteral("school_name"), schoolName());
        o.insert(QStringLiteral("count"), r.at(5).toInt());
        list.append(o);
    }
    return SandboxReply::ok(list);
}

SandboxReply SandboxClasses::memberCount(const SandboxCall& call)
{
    const qint64 bid = call.intField("bid");
    if (!ownsClass(call.uid, bid))
        return kNoClass;
    QJsonObject data;
    data.insert(QStringLiteral("count"), m_store.scalar("SELECT COUNT(*) FROM members WHERE bid = ?", { bid }).toInt());
    return SandboxReply::ok(data);
}

SandboxReply SandboxClasses::memberList(const SandboxCall& call)
{
    const qint64 bid = call.intField("bid");
    if (!ownsClass(call.uid, bid))
        return kNoClass;
    // Members come in join order, then by uid, nine per page by default. "total" counts the whole
    // class, not the page.
    const Paging p = paging(call, 9);
    const auto rows = m_store.query("SELECT u.uid, u.nickname FROM members m JOIN users u ON u.uid = m.uid"
                                    " WHERE m.bid = ? ORDER BY m.joined, u.uid LIMIT ? OFFSET ?",
        { bid, p.size, p.offset() });
    QJsonArray list;
    for (const auto& r : rows) {
        QJsonObject o;
        o.insert(QStringLiteral("nickname"), text(r.at(1)));
        o.insert(QStringLiteral("uid"), text(r.at(0)));
        o.insert(QStringLiteral("avatar"), m_accounts.avatar(r.at(0).toLongLong()));
        list.append(o);
    }
    QJsonObject data;
    data.insert(QStringLiteral("total"), m_store.scalar("SELECT COUNT(*) FROM members WHERE bid = ?", { bid }).toInt());
    data.insert(QStringLiteral("list"), list);
    return SandboxReply::ok(data);
}

// Fixed lists that do not depend on the caller; ids are the strings "1" to "6" here and "1" to
// "10" below.
SandboxReply SandboxClasses::gradeList(const SandboxCall&)
{
    const QStringList names = QStringLiteral("一年级 二年级 三年级 四年级 五年级 六年级").split(QLatin1Char(' '));
    QJsonArray list;
    for (int i = 0; i < names.size(); ++i) {
        QJsonObject o;
        o.insert(QStringLiteral("id"), QString::number(i + 1));
        o.insert(QStringLiteral("grade_name"), names.at(i));
        list.append(o);
    }
    return SandboxReply::ok(list);
}

SandboxReply SandboxClasses::internalClassList(const SandboxCall&)
{
    const QStringList names = QStringLiteral("一 二 三 四 五 六 七 八 九 十").split(QLatin1Char(' '));
    QJsonArray list;
    for (int i = 0; i < names.size(); ++i) {
        QJsonObject o;
        o.insert(QStringLiteral("id"), QString::number(i + 1));
        o.insert(QStringLiteral("class_name"), names.at(i) + QStringLiteral("班"));
        list.append(o);
    }
    return SandboxReply::ok(list);
}

SandboxReply SandboxClasses::deleteClass(const SandboxCall& call)
{
    const qint64 bid = call.intField("bid");
    if (!ownsClass(call.uid, bid))
        return kNoClass;
    m_store.exec("DELETE FROM classes WHERE bid = ?", { bid });
    return SandboxReply::ok(QJsonObject(), QStringLiteral("班级已解散"));
}

SandboxReply SandboxClasses::assignHomework(const SandboxCall& call)
{
    const qint64 bid = call.intField("bid");
    if (!ownsClass(call.uid, bid))
        return kNoClass;
    const QString remark = call.field("remark").trimmed();
    if (remark.isEmpty())
        return SandboxReply::fail(400, QStringLiteral("请填写作业要求"));
    // A missing, non-numeric or non-positive start becomes now. An end that is missing or earlier
    // than the start becomes start plus seven days: start 1000 with end 500 gives end 605800.
    bool ok = false;
    qint64 start = call.field("start_time").toLongLong(&ok);
    if (!ok || start <= 0)
        start = now();
    qint64 end = call.field("end_time").toLongLong(&ok);
    if (!ok || end < start)
        end = start + 7 * 86400;
    QString title = call.field("title").trimmed();
    if (title.isEmpty())
        title = QStringLiteral("课后练习");
    qint64 workId = 0;
    // The homework row and the generated submissions go in one transaction. Members are taken by
    // uid, and every index i with i % 3 != 2 hands in: 0, 1, 3, 4, 6 and so on. Index i hands in
    // at start + 60·(i+1) with 1 + i % 3 files, which here is always 1 or 2.
    m_store.transaction([&] {
        workId = insertHomework(bid, call.uid, remark, call.intField("type", 1), title, call.field("material_id"),
            call.field("lesson_code"), start, end);
        const auto members = m_store.query("SELECT uid FROM members WHERE bid = ? ORDER BY uid", { bid });
        for (int i = 0; i < members.size(); ++i) {
            if (i % 3 != 2)
                handIn(workId, members.at(i).first().toLongLong(), start + 60 * (i + 1), 1 + i % 3);
        }
    });
    QJsonObject data;
    data.insert(QStringLiteral("work_id"), QString::number(workId));
    return SandboxReply::ok(data, QStringLiteral("作业布置成功"));
}

SandboxReply SandboxClasses::deleteHomework(const SandboxCall& call)
{
    const qint64 workId = call.intField("work_id");
    if (!ownsHomework(call.uid, workId))
        return kNoHomework;
    m_store.exec("DELETE FROM homework WHERE work_id = ?", { workId });
    return SandboxReply::ok(QJsonObject(), QStringLiteral("作业已删除"));
}

SandboxReply SandboxClasses::homeworkList(const SandboxCall& call)
{
    const qint64 bid = call.intField("bid");
    if (!ownsClass(call.uid, bid))
        return kNoClass;
    // Newest start time first, and the higher work_id first on a tie; ten per page by default.
    const Paging p = paging(call, 10);
    const auto rows = m_store.query("SELECT work_id, type, bid, title, remark, start_time, end_time, material_id"
                                    " FROM homework WHERE bid = ? ORDER BY start_time DESC, work_id DESC"
                                    " LIMIT ? OFFSET ?",
        { bid, p.size, p.offset() });
    QJsonArray list;
    for (const auto& r : rows) {
        QJsonObject o;
        // Numbers where the platform sends numbers; the client reads them as text.
        o.insert(QStringLiteral("id"), r.at(0).toLongLong());
        o.insert(QStringLiteral("type"), r.at(1).toInt());
        o.insert(QStringLiteral("bid"), r.at(2).toLongLong());
        o.insert(QStringLiteral("kwbt"), text(r.at(3)));
        o.insert(QStringLiteral("remark"), text(r.at(4)));
        o.insert(QStringLiteral("start_time"), text(r.at(5)));
        o.insert(QStringLiteral("end_time"), text(r.at(6)));
        o.insert(QStringLiteral("material_id"), text(r.at(7)));
        list.append(o);
    }
    QJsonObject data;
    data.insert(
        QStringLiteral("total"), m_store.scalar("SELECT COUNT(*) FROM homework WHERE bid = ?", { bid }).toInt());
    data.insert(QStringLiteral("list"), list);
    return SandboxReply::ok(data);
}

namespace {

// Lists one student's files for one homework in insertion order, with all values as strings.
QJsonArray filesOf(SandboxStore& store, qint64 workId, qint64 uid)
{
    QJsonArray files;
    for (const auto& f : store.query("SELECT id, fid, path FROM submission_files WHERE work_id = ? AND uid = ?"
                                     " ORDER BY id",
             { workId, uid })) {
        QJsonObject o;
        o.insert(QStringLiteral("id"), text(f.at(0)));
        o.insert(QStringLiteral("fid"), text(f.at(1)));
        o.insert(QStringLiteral("path"), text(f.at(2)));
        files.append(o);
    }
    return files;
}

} // namespace

SandboxReply SandboxClasses::homeworkCheck(const SandboxCall& call)
{
    const qint64 workId = call.intField("work_id");
    if (!ownsHomework(call.uid, workId))
        return kNoHomework;
    // Eight submissions per page by default, ordered by hand-in time and then uid. The star and
    // remark go out as strings, and post_time is "" until reviewed. "domain" is the base for the
    // relative file paths.
    const Paging p = paging(call, 8);
    const auto rows = m_store.query("SELECT s.uid, u.nickname, s.star, s.remark, s.back_time, s.post_time"
                                    " FROM submissions s JOIN users u ON u.uid = s.uid WHERE s.work_id = ?"
                                    " ORDER BY s.back_time, s.uid LIMIT ? OFFSET ?",
        { workId, p.size, p.offset() });
    QJsonArray list;
    for (const auto& r : rows) {
        const qint64 uid = r.at(0).toLongLong();
        QJsonObject o;
        o.insert(QStringLiteral("uid"), text(r.at(0)));
        o.insert(QStringLiteral("nickname"), text(r.at(1)));
        o.insert(QStringLiteral("avatar"), m_accounts.avatar(uid));
        o.insert(QStringLiteral("star_rating"), text(r.at(2)));
        o.insert(QStringLiteral("work_remark"), text(r.at(3)));
        o.insert(QStringLiteral("back_time"), text(r.at(4)));
        o.insert(QStringLiteral("post_time"), text(r.at(5)));
        o.insert(QStringLiteral("files"), filesOf(m_store, workId, uid));
        list.append(o);
    }
    QJsonObject data;
    data.insert(QStringLiteral("total"),
        m_store.scalar("SELECT COUNT(*) FROM submissions WHERE work_id = ?", { workId }).toInt());
    data.insert(QStringLiteral("domain"), fileDomain());
    data.insert(QStringLiteral("list"), list);
    return SandboxReply::ok(data);
}

SandboxReply SandboxClasses::remarkHomework(const SandboxCall& call)
{
    const qint64 workId = call.intField("work_id");
    const qint64 sid = call.intField("sid");
    if (!ownsHomework(call.uid, workId))
        return kNoHomework;
    // The submission must exist before the remark and star are validated, so a bad star for a
    // student who never handed in gets the not-submitted reply.
    if (!m_store.scalar("SELECT uid FROM submissions WHERE work_id = ? AND uid = ?", { workId, sid }).isValid())
        return SandboxReply::fail(404, QStringLiteral("该学生尚未提交作业"));
    const QString remark = call.field("remark").trimmed();
    const int star = call.intField("star");
    if (remark.isEmpty())
        return SandboxReply::fail(400, QStringLiteral("请输入评语"));
    if (star < 1 || star > 5)
        return SandboxReply::fail(400, QStringLiteral("星级应为 1-5"));
    const qint64 reviewed = now();
    m_store.exec("UPDATE submissions SET star = ?, remark = ?, post_time = ? WHERE work_id = ? AND uid = ?",
        { star, remark, reviewed, workId, sid });
    SandboxReply reply = SandboxReply::ok(QJsonObject());
    reply.msg = QStringLiteral("评价成功");
    // Pinning the reply time makes the envelope's "time" equal the stored post_time.
    reply.time = reviewed;
    return reply;
}

SandboxReply SandboxClasses::studentHomeworkDetail(const SandboxCall& call)
{
    const qint64 workId = call.intField("work_id");
    const qint64 sid = call.intField("sid");
    if (!ownsHomework(call.uid, workId))
        return kNoHomework;
    const auto rows = m_store.query(
        "SELECT star, remark, back_time, post_time FROM submissions WHERE work_id = ? AND uid = ?", { workId, sid });
    if (rows.isEmpty())
        return SandboxReply::fail(404, QStringLiteral("该学生尚未提交作业"));
    QJsonObject info;
    // Unlike homeworkCheck(), these values are numbers, and an unreviewed post_time reads as 0.
    info.insert(QStringLiteral("star_rating"), rows.first().at(0).toInt());
    info.insert(QStringLiteral("work_remark"), text(rows.first().at(1)));
    info.insert(QStringLiteral("back_time"), rows.first().at(2).toLongLong());
    info.insert(QStringLiteral("post_time"), rows.first().at(3).toLongLong());
    QJsonObject data;
    data.insert(QStringLiteral("info"), info);
    data.insert(QStringLiteral("list"), filesOf(m_store, workId, sid));
    return SandboxReply::ok(data);
}
