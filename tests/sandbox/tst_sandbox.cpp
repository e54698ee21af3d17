/*
 * Black-box tests of the sandbox server that SandboxProcess runs as a separate process. The tests
 * talk to its API port with form posts and to its media port with GET and HEAD requests.
 * initTestCase starts the process and logs in once. call() adds the kept token to any request that
 * brings none of its own, while account() signs the user/ requests instead. Replies are judged by
 * the code, time and data members of the JSON envelope, and record shapes by the key:type specs
 * that checkKeys reads. All slots share one process, its data folder and its fault and MD5
 * switches, so what one slot leaves behind (a class, a restart, a mode) is what the next slot in
 * declaration order finds.
 */
#include "tests/support/SandboxProcess.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QtEndian>
#include <QtTest>

using Fields = QMap<QString, QString>;

namespace {

// "a=1&b=x" -> fields
Fields parseFields(const QString& text)
{
    // Splits on '&', dropping empty pieces, then splits each piece at its first '='.
    // "platform=2&content=a=b" gives platform "2" and content "a=b", "token=" gives an empty
    // token, and a repeated key keeps the later value. Values therefore cannot contain '&'.
    Fields f;
    for (const QString& pair : text.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        // A piece without '=' gets eq -1. left(-1) and mid(0) both return the whole piece, so it
        // becomes both the key and the value.
        const int eq = pair.indexOf(QLatin1Char('='));
        f.insert(pair.left(eq), pair.mid(eq + 1));
    }
    return f;
}

// Checks "key:t,..." against a record; t = s (string), S (decimal string),
// n (number), a (array), o (object), N (number or decimal string).
QString checkKeys(const QJsonObject& record, const QString& spec)
{
    // Returns the first problem found as text, or an empty string when every item passes. Callers
    // compare the result with QString(), so a failure prints the message.
    for (const QString& item : spec.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString key = item.section(QLatin1Char(':'), 0, 0);
        // An item without ':', or with a letter not handled below, only gets the presence check.
        // An empty spec checks nothing at all.
        const QString type = item.section(QLatin1Char(':'), 1, 1);
        if (!record.contains(key))
            return QStringLiteral("missing \"%1\"").arg(key);
        const QJsonValue v = record.value(key);
        // For S, toString() of a non-string value is empty, so toLongLong fails: "1003" passes,
        // while 1003 and "12a" fail. N accepts both forms: the comma expression runs toLongLong to
        // set ok and then yields ok.
        bool ok = true;
        if (type == QLatin1String("s"))
            ok = v.isString();
        else if (type == QLatin1String("S"))
            v.toString().toLongLong(&ok);
        else if (type == QLatin1String("n"))
            ok = v.isDouble();
        else if (type == QLatin1String("N"))
            ok = v.isDouble() || (v.isString() && (v.toString().toLongLong(&ok), ok));
        else if (type == QLatin1String("a"))
            ok = v.isArray();
        else if (type == QLatin1String("o"))
            ok = v.isObject();
        // For example, key uid with type S and value 1003 gives the message "uid" is not of type
        // S: {"uid":1003}.
        if (!ok)
            return QStringLiteral("\"%1\" is not of type %2: %3")
                .arg(key, type,
                    QString::fromUtf8(QJsonDocument(QJsonObject { { key, v } }).toJson(QJsonDocument::Compact)));
    }
    // An empty result means every key was present and of the right type.
    return QString();
}

} // namespace

class TestSandbox : public QObject
{
    Q_OBJECT

    SandboxProcess m_sandbox;
    // Set once in initTestCase and sent by call(). classAndHomeworkFlow checks that it still works
    // after a restart.
    QString m_token;

    // fields is taken by value, so the caller's map is never changed. An explicit token, even an
    // empty one such as "token=" in the data rows, takes precedence over m_token.
    SandboxProcess::Reply call(const QString& path, Fields fields)
    {
        if (!fields.contains(QStringLiteral("token")))
            fields.insert(QStringLiteral("token"), m_token);
        return m_sandbox.post(path, fields);
    }
    // The signature is computed over the fields before "sign" is added, so any field changed or
    // added afterwards no longer matches. No token is added here; callers that need one put it in
    // themselves.
    SandboxProcess::Reply account(const QString& path, Fields fields)
    {
        fields.insert(QStringLiteral("sign"), SandboxProcess::sign(fields));
        return m_sandbox.post(QStringLiteral("api/v1/") + path, fields);
    }
    // A missing or non-numeric code becomes -9999, so a broken envelope never equals any expected
    // code.
    static int code(const SandboxProcess::Reply& r) { return r.json.value(QStringLiteral("code")).toInt(-9999); }
    // When data is absent the value is undefined, and toObject() or toArray() on it gives an empty
    // container.
    static QJsonValue data(const SandboxProcess::Reply& r) { return r.json.value(QStringLiteral("data")); }

private slots:
    void initTestCase()
    {
        // Every other slot needs the running process, so a failed start stops the run here with
        // the process's error text.
        QVERIFY2(m_sandbox.start(), qPrintable(m_sandbox.errorString()));
        QVERIFY(m_sandbox.apiPort() > 0);
        QVERIFY(m_sandbox.mediaPort() > 0);
        // API and media are separate listeners; later slots check media URLs against the media
        // port.
        QVERIFY(m_sandbox.apiPort() != m_sandbox.mediaPort());
        // An empty token would make every call() fail with 401.
        m_token = m_sandbox.login();
        QVERIFY(!m_token.isEmpty());
    }

    void envelopeAndLogin()
    {
        Fields f { { "username", SandboxProcess::kDemoTeacherPhone }, { "password", SandboxProcess::kDemoPassword },
            { "app_version", " " }, { "device_id", "00-11-22-33-44-55" }, { "device_system", "Microsoft Windows 10" },
            { "device_version", "Microsoft Windows 10" }, { "device_name", " " }, { "platform", "2" }, { "type", "1" },
            { "pc_uuid", "00-11-22-33-44-55" }, { "pc_mac_address", "00-11-22-33-44-55" } };
        // Login goes through account(), so the form carries a signature over all these fields.
        const auto r = account(QStringLiteral("user/login"), f);
        QCOMPARE(code(r), 200);
        QVERIFY(r.json.value(QStringLiteral("msg")).isString());
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // The envelope time must be within 600 seconds of the local clock. It is read through
        // toVariant so either a number or a numeric string is accepted.
        QVERIFY(qAbs(r.json.value(QStringLiteral("time")).toVariant().toLongLong() - now) < 600);
        const QJsonObject d = data(r).toObject();
        // uid must be a numeric string and offschool_cache a number, and that number must equal 1.
        QCOMPARE(checkKeys(d, QStringLiteral("login_token:s,uid:S,avatar:s,nickname:s,offschool_cache:n")), QString());
        QCOMPARE(d.value(QStringLiteral("offschool_cache")).toInt(), 1);
        // Avatar URLs must point at the media server started with this process.
        QVERIFY(d.value(QStringLiteral("avatar")).toString().startsWith(m_sandbox.mediaBaseUrl()));
        // The password never reaches the request log.
        QVERIFY(!m_sandbox.output().contains(SandboxProcess::kDemoPassword));
        // The sandbox output logs each request line, which the fault tests also rely on.
        QVERIFY(m_sandbox.output().contains("POST /api/v1/user/login"));
    }

    void wrongSignIsRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("login") << "user/login";
        QTest::newRow("sendsms") << "user/sendsms";
        QTest::newRow("register") << "user/register";
        QTest::newRow("forget") << "user/forget/password";
        QTest::newRow("reset") << "user/reset/password";
    }
    void wrongSignIsRefused()
    {
        QFETCH(QString, path);
        // The form holds every field any of the five endpoints reads, so the only fault left is
        // the signature.
        Fields f { { "username", SandboxProcess::kDemoTeacherPhone }, { "password", SandboxProcess::kDemoPassword },
            { "mobile", SandboxProcess::kDemoTeacherPhone }, { "token", m_token } };
        f.insert(QStringLiteral("sign"), SandboxProcess::sign(f));
        // Adding a field after signing must get 403. Sending the same form with the sign removed
        // must also get 403.
        f.insert(QStringLiteral("platform"), QStringLiteral("2")); // changed after signing
        const auto r = m_sandbox.post(QStringLiteral("api/v1/") + path, f);
        QCOMPARE(code(r), 403);
        // A refusal must still carry a non-empty message.
        QVERIFY(!r.json.value(QStringLiteral("msg")).toString().isEmpty());
        f.remove(QStringLiteral("sign"));
        QCOMPARE(code(m_sandbox.post(QStringLiteral("api/v1/") + path, f)), 403);
    }

    void badTokenIsRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("token");
        QTest::newRow("unknown") << "pc/v1/class/list"
                                 << "0123456789abcdef";
        QTest::newRow("empty") << "pc/v1/class/list"
                               << "";
        QTest::newRow("content") << "pc/v2/offschool/qimeng/list"
                                 << "nope";
        QTest::newRow("homework") << "pc/v1/teacher/homework/list"
                                  << "";
    }
    void badTokenIsRefused()
    {
        QFETCH(QString, path);
        QFETCH(QString, token);
        // Posting directly skips call(), so the row's token, empty or made up, is sent as it
        // stands. Every row must get 401 with a message.
        const auto r
            = m_sandbox.post(path, { { "token", token }, { "platform", "2" }, { "type", "2" }, { "bid", "1" } });
        QCOMPARE(code(r), 401);
        QVERIFY(!r.json.value(QStringLiteral("msg")).toString().isEmpty());
    }

    void accountLifecycle()
    {
        const QString phone = QStringLiteral("13712345678");
        // A mobile number that is too short is refused with 400.
        QCOMPARE(code(account(QStringLiteral("user/sendsms"), { { "mobile", "12345" } })), 400);
        QCOMPARE(code(account(QStringLiteral("user/sendsms"), { { "mobile", phone } })), 200);
        // The sandbox writes the SMS line with the code to its output instead of sending it, and
        // the test reads it from there.
        QVERIFY(m_sandbox.output().contains(
            QStringLiteral("%1 验证码 %2").arg(phone, SandboxProcess::kDemoSmsCode).toUtf8()));
        Fields reg { { "username", phone }, { "password", "first123" }, { "app_version", " " }, { "platform", "1" },
            { "verify_code", "000000" } };
        // The code is checked before any account is created, so a wrong code gets 400 and the
        // right one then succeeds.
        QCOMPARE(code(account(QStringLiteral("user/register"), reg)), 400); // wrong code
        reg[QStringLiteral("verify_code")] = QString::fromLatin1(SandboxProcess::kDemoSmsCode);
        auto r = account(QStringLiteral("user/register"), reg);
        QCOMPARE(code(r), 200);
        QCOMPARE(checkKeys(data(r).toObject(), QStringLiteral("uid:S,username:s,login_token:s")), QString());
        // Registering the same username a second time gets 409.
        QCOMPARE(code(account(QStringLiteral("user/register"), reg)), 409); // once only

        QString token = m_sandbox.login(phone, QStringLiteral("first123"));
        QVERIFY(!token.isEmpty());
        // A wrong password gives an empty token rather than an error object.
        QVERIFY(m_sandbox.login(phone, QStringLiteral("wrong!!")).isEmpty());

        // Password change with the token.
        Fields change { { "token", token }, { "password", "first123" }, { "newpassword", "second123" },
            { "platform", "1" } };
        // The change succeeds with the right old password. Sending the same old password again
        // gets 1001 because it no longer matches, and an unknown token gets 401.
        QCOMPARE(code(account(QStringLiteral("user/reset/password"), change)), 200);
        change[QStringLiteral("password")] = QStringLiteral("first123");
        QCOMPARE(code(account(QStringLiteral("user/reset/password"), change)), 1001);
        change[QStringLiteral("token")] = QStringLiteral("unknown");
        QCOMPARE(code(account(QStringLiteral("user/reset/password"), change)), 401);
        // The new password must now log in.
        QVERIFY(!m_sandbox.login(phone, QStringLiteral("second123")).isEmpty());

        // Forgotten password: a new code, the new password, old sessions end.
        QCOMPARE(code(account(QStringLiteral("user/sendsms"), { { "mobile", phone } })), 200);
        Fields forget { { "username", phone }, { "password", "third123" }, { "platform", "1" },
            { "verify_code", SandboxProcess::kDemoSmsCode } };
        // Resetting with a fresh SMS code ends older sessions: the earlier token gets 401 on
        // class/list, the second password stops working and the third one logs in.
        QCOMPARE(code(account(QStringLiteral("user/forget/password"), forget)), 200);
        QCOMPARE(
            code(m_sandbox.post(QStringLiteral("pc/v1/class/list"), { { "token", token }, { "platform", "2" } })), 401);
        QVERIFY(m_sandbox.login(phone, QStringLiteral("second123")).isEmpty());
        QVERIFY(!m_sandbox.login(phone, QStringLiteral("third123")).isEmpty());
        // The code was used up.
        QCOMPARE(code(account(QStringLiteral("user/forget/password"), forget)), 400);
    }

    // Every endpoint answers a valid call with 200 and the shape its result class reads.
    void everyEndpoint_data()
    {
        // fields uses the parseFields form. keys is a checkKeys spec applied to every record the
        // shape yields.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("shape"); // object | array | list (object with "list" array) | listobject
        QTest::addColumn<QString>("keys");
        // minRecords is a lower bound on the record count. It is 0 for object, listobject and any,
        // because those yield one record or none.
        QTest::addColumn<int>("minRecords");
        // Classes and homework (seeded: bid 1 has 12 members, work 3 has 17 submissions).
        QTest::newRow("class/count") << "pc/v1/class/count"
                                     << "platform=2"
                                     << "object"
                                     << "count:n" << 0;
        // Type 2 must list at least three classes. bid is a numeric string and count a number.
        QTest::newRow("class/list")
            << "pc/v1/class/list"
            << "platform=2&type=2"
            << "array"
            << "bid:S,banji_code:s,banji_name:s,grade_id:s,classid:s,school_code:s,school_name:s,count:n" << 3;
        QTest::newRow("member/count") << "pc/v1/class/member/count"
                                      << "platform=1&bid=1"
                                      << "object"
                                      << "count:n" << 0;
        QTest::newRow("grade/list") << "pc/v1/class/grade/list"
                                    << "platform=2"
                                    << "array"
                                    << "id:S,grade_name:s" << 6;
        QTest::newRow("class/class/list") << "pc/v1/class/class/list"
                                          << "platform=2"
                                          << "array"
                                          << "id:S,class_name:s" << 10;
        // Nine per page out of the 12 seeded members, so page 1 must be full.
        QTest::newRow("member/list") << "pc/v1/class/member/list"
                                     << "bid=1&page=1&page_size=9&platform=2"
                                     << "list"
                                     << "nickname:s,uid:S,avatar:s" << 9;
        QTest::newRow("homework/list") << "pc/v1/teacher/homework/list"
                                       << "bid=1&page=1&page_size=200&platform=2"
                                       << "list"
                                       << "id:n,type:n,bid:n,kwbt:s,remark:s,start_time:S,end_time:S,material_id:s"
                                       << 2;
        // Eight per page out of 17 submissions for work 3, so page 1 holds 8.
        QTest::newRow("homework/check")
            << "pc/v1/teacher/homework/check"
            << "work_id=3&page=1&page_size=8&platform=2"
            << "list"
            << "uid:S,nickname:s,avatar:s,star_rating:S,work_remark:s,back_time:S,post_time:s,files:a" << 8;
        // The detail shape checks info separately; here at least one file record must be in list.
        QTest::newRow("homework/detail") << "pc/v1/student/homework/detail"
                                         << "platform=1&work_id=1&sid=1003"
                                         << "detail"
                                         << "id:S,fid:s,path:s" << 1;
        // Textbook materials.
        QTest::newRow("material/list")
            << "pc/v1/material/list"
            << ""
            << "array"
            << "vid:s,vname:s,grade_table_name:s,course_table_name:s,audio_show:s,is_qianbi:s" << 3;
        // Object rows need a non-empty data object, which is then the only record.
        QTest::newRow("lesson/audio") << "pc/v1/material/lesson/audio"
                                      << "platform=1&lesson_code=YB1-14&material_id=1"
                                      << "object"
                                      << "KEWEN:s,KWURL:s,text_video_url:s,content:s" << 0;
        QTest::newRow("character/enjoy") << "pc/v1/material/character/enjoy"
                                         << "platform=1&character=永"
                                         << "object"
                                         << "file:s,word:s,author1:s,author2:s,author3:s,author4:s,author5:s" << 0;
        QTest::newRow("character/search")
            << "pc/v1/material/character/search"
            << "platform=1&character=天&material_id=1"
            << "array"
            << "KEWEN:s,KWURL:s,ID:n,KW_TITLE:s,KW_SZ:s,ZXJG:s,is_fenbi:n,VIDEO_PATH:s" << 1;
        QTest::newRow("search/history") << "pc/v1/material/character/search/history"
                                        << "platform=1&material_id=1"
                                        << "array"
                                        << "vid:s,kwsz:s" << 1;
        // The lesson code picks the structure list; at least two entries are expected.
        QTest::newRow("jiegou/list") << "pc/v1/guanchafenxi/jiegou/list"
                                     << "platform=2&lesson_code=YB1-01"
                                     << "array"
                                     << "id:S,type:s" << 2;
        QTest::newRow("shengzi/list") << "pc/v1/guanchafenxi/shengzi/list"
                                      << "platform=2&lesson_code=YB1-01&jiegou_code=独体字"
                                      << "array"
                                      << "id:S,number:s,word:s,jgflgcfx:s,miaoshu:s,type:s,kwbt:s" << 2;
        // The same path answers with a different record layout for each yingbi_id, so each id has
        // its own key spec.
        QTest::newRow("high_cate 1") << "pc/v2/yingbi/high_cate"
                                     << "platform=2&yingbi_id=1"
                                     << "list"
                                     << "id:S,number:s,kwbt:s,title:s,jxsfz:s,bhjj:s,bhlx:s,ktlx1:s,ktlx1ms:s,ktlx2:s,"
                                        "ybfft1:s,ybffms:s,jgtdt1:s,jgtdms:s"
                                     << 19;
        QTest::newRow("high_cate 2") << "pc/v2/yingbi/high_cate"
                                     << "platform=2&yingbi_id=2"
                                     << "list"
                                     << "lesson_name:s,class:s,words:a" << 4;
        QTest::newRow("high_cate 3") << "pc/v2/yingbi/high_cate"
                                     << "platform=2&yingbi_id=3"
                                     << "list"
                                     << "number:s,kwbt:s" << 10;
        QTest::newRow("middle_cate_info")
            << "pc/v2/yingbi/middle_cate_info"
            << "platform=2&fanzi_code=YB2-0101"
            << "object"
            << "jxsfz:s,ppyb:s,ppyb_aside:a,ppjj:s,ppjj_aside:a,pplx:s,pplx_video:s,pplx_aside:a,fzjj:a,fzlx:a" << 0;
        QTest::newRow("high_cate_info") << "pc/v2/yingbi/high_cate_info"
                                        << "platform=2&fanzi_code=YB3-01"
                                        << "object"
                                        << "number:s,kwbt:s,fzjj:a" << 0;
        QTest::newRow("fanzi/list")
            << "pc/v1/yingbi/fanzi/list"
            << "platform=2&fanzi_code=YB1-01"
            << "array"
            << "ID:S,word:s,number:s,kwbt:s,jxsfz:s,fzjx:s,is_swjz:n,is_bishun:n,is_fenbi:n,is_yingbi:n" << 6;
        // "any" leaves data unchecked: only code 200 and the time member are required.
        QTest::newRow("soft/exit") << "pc/v2/soft/exit"
                                   << "platform=2"
                                   << "any"
                                   << "" << 0;
        // Course catalogues (mapped by the controllers from "data").
        QTest::newRow("chuji/category") << "pc/v2/offschool/chuji/category"
                                        << "platform=2&type=2"
                                        << "list"
                                        << "id:S,type:s,title:s,sort:S,index:n" << 19;
        // listobject expects data.list to be one object, which becomes the single record.
        QTest::newRow("chuji/category_info") << "pc/v2/offschool/chuji/category_info"
                                             << "platform=2&cate_id=3"
                                             << "listobject"
                                             << "jxsfz:s,on_course:s,under_course:s,bh_aside:a,fzjj:a,fhbh:a" << 0;
        QTest::newRow("primary/category") << "pc/v2/offschool/primary/category"
                                          << "platform=2"
                                          << "list"
                                          << "id:S,title:s,sort:S,code:s" << 19;
        QTest::newRow("primary/category_info") << "pc/v2/offschool/primary/category_info"
                                               << "platform=2&cate_id=1"
                                               << "listobject"
                                               << "jxsfz:s,zqzb:s,zqzz:s,bhjj:a,bhlx:a,fzjj:a,fzlx:a,tzlx:a" << 0;
        QTest::newRow("xingkai/category") << "pc/v2/offschool/xingkai/category"
                                          << "platform=2"
                                          << "list"
                                          << "id:S,title:s,sort:S" << 19;
        QTest::newRow("xingkai/category_info") << "pc/v2/offschool/xingkai/category_info"
                                               << "platform=2&cate_id=2"
                                               << "listobject"
                                               << "shufa:s,shufa_aside:a" << 0;
        QTest::newRow("qimeng/list") << "pc/v2/offschool/qimeng/list"
                                     << "platform=2"
                                     << "list"
                                     << "id:S,title:s,video_url:s" << 18;
        // Classics and character families.
        QTest::newRow("guoxue/list") << "pc/v1/guoxuejingdian/list"
                                     << "platform=2"
                                     << "array"
                                     << "id:S,name:s,author:s,created:s,remark:s" << 3;
        // The regular catalogue and the off-school one below share guoxue_id 2 but have different
        // key specs.
        QTest::newRow("guoxue/catalog") << "pc/v1/guoxuejingdian/catalog/list"
                                        << "guoxue_id=2&platform=2"
                                        << "array"
                                        << "id:n,total:S,outline:s,section:s,path:s" << 20;
        QTest::newRow("guoxue/offschool/catalog") << "pc/v2/guoxuejingdian/offschool/catalog/list"
                                                  << "guoxue_id=2&platform=2"
                                                  << "array"
                                                  << "id:n,type:S,name:s,sort:n,is_top:S" << 20;
        QTest::newRow("guoxue/sentence")
            << "pc/v2/guoxuejingdian/offschool/sentence/list"
            << "guoxue_id=2&class_type=1&platform=2"
            << "array"
            << "id:n,title:s,class_type:n,video_url:s,sort:n,is_top:S,like_num:n,view_num:n" << 4;
        QTest::newRow("tv/class") << "pc/v2/tv/class"
                                  << "platform=2"
                                  << "list"
                                  << "id:S,type:S,name:s,banner:s,family_name:s" << 3;
        QTest::newRow("tv/class_info")
            << "pc/v2/tv/class_info"
            << "platform=2&tv_type=3"
            << "list"
            << "id:S,class_type:S,directory_type:S,directory_name:s,url:s,cover_url:s,title:s,set_name:s,words:a" << 49;
        QTest::newRow("zuopin/list") << "pc/v1/mingjiamingtie/zuopin/list"
                                     << "platform=2&ziti_code=ks"
                                     << "array"
                                     << "title:s,author:s,work:s,zuopin:s,path:s,total:n" << 4;
        // "bihua_code=" sends the key with an empty value, as the list and pianpang rows also do.
        QTest::newRow("bihua/jbbh") << "pc/v2/bihua/jbbh"
                                    << "platform=2&bihua_code="
                                    << "list"
                                    << "cate:s,cate_name:s,cate_img:s,sub_cate:a" << 6;
        QTest::newRow("bihua/fhbh")
            << "pc/v2/bihua/fhbh"
            << "platform=2&bihua_code="
            << "list"
            << "id:S,cate:s,cate_name:s,cate_img:s,sub_cate:s,sub_cate_name:s,sub_cate_img:s,text_content:a,"
               "fenbi_url:s,yingbi_url:s,icon_url:s,main_url:s,sort:n,created_at:s,updated_at:s"
            << 19;
        QTest::newRow("pianpang/list") << "pc/v1/yingbi/pianpang/list"
                                       << "platform=2&pianpang_code="
                                       << "array"
                                       << "catalogname:s,medianame:s,paths:s,fenbi_url:s,bs_img:s" << 19;
        QTest::newRow("zishi/list") << "pc/v1/zishi/list"
                                    << "platform=2"
                                    << "array"
                                    << "type:s,type_name:s" << 2;
        QTest::newRow("zishi/catalog") << "pc/v1/zishi/catalog/list"
                                       << "platform=2&zishi_code=zz"
                                       << "array"
                                       << "sub_type:s,sub_type_name:s" << 2;
        QTest::newRow("zishi/section") << "pc/v1/zishi/section/list"
                                       << "platform=2&sub_zishi_code=wbzd"
                                       << "array"
                                       << "url:s,medianame:s" << 3;
        // Version and hosts.
        QTest::newRow("network/list") << "pc/v1/offschool/network/list"
                                      << "platform=2"
                                      << "array"
                                      << "name:s,url:s" << 2;
        // "token=" sends an explicit empty token, so call() does not add the login token; the
        // version checks must answer without one.
        QTest::newRow("offschool/version")
            << "pc/v1/offschool/version"
            << "version_code=207&token="
            << "object"
            << "id:n,name:s,type:n,content:s,url:s,version:s,version_code:n,is_force:n,created_time:s" << 0;
        QTest::newRow("school/version") << "pc/v1/school/version"
                                        << "token="
                                        << "object"
                                        << "id:n,name:s,type:n,content:s,url:s,version:s,version_code:n,is_force:n"
                                        << 0;
        QTest::newRow("check/qianbi") << "pc/v1/material/check/qianbi"
                                      << "platform=2&uuid=abc"
                                      << "object"
                                      << "is_show:n" << 0;
        // Free text with non-ASCII characters and punctuation goes through the form unchanged.
        QTest::newRow("offschool/feed") << "pc/v1/offschool/feed"
                                        << "platform=2&content=视频很清楚，谢谢！"
                                        << "any"
                                        << "" << 0;
        QTest::newRow("log/report") << "pc/v2/log/report"
                                    << "platform=2&content=[12:00:00]----Info-- start"
                                    << "any"
                                    << "" << 0;
    }
    void everyEndpoint()
    {
        QFETCH(QString, path);
        QFETCH(QString, fields);
        QFETCH(QString, shape);
        QFETCH(QString, keys);
        QFETCH(int, minRecords);
        // call() adds the login token unless the row gave one.
        const auto r = call(path, parseFields(fields));
        // On failure the raw reply body is printed.
        QVERIFY2(code(r) == 200, r.body.constData());
        // Every success envelope must carry a time member, whatever its data.
        QVERIFY(r.json.contains(QStringLiteral("time")));
        const QJsonValue d = data(r);
        QJsonArray records;
        if (shape == QLatin1String("object")) {
            QVERIFY2(d.isObject() && !d.toObject().isEmpty(), r.body.constData());
            // An object reply is treated as a single record for the key check.
            records.append(d);
        } else if (shape == QLatin1String("array")) {
            QVERIFY2(d.isArray(), r.body.constData());
            records = d.toArray();
        } else if (shape == QLatin1String("list")) {
            QVERIFY2(d.toObject().value(QStringLiteral("list")).isArray(), r.body.constData());
            records = d.toObject().value(QStringLiteral("list")).toArray();
            // total is optional on list replies, but when it is present it must be a number.
            if (d.toObject().contains(QStringLiteral("total")))
                QVERIFY(d.toObject().value(QStringLiteral("total")).isDouble());
        } else if (shape == QLatin1String("listobject")) {
            QVERIFY2(d.toObject().value(QStringLiteral("list")).isObject(), r.body.constData());
            // The list object itself is the one record.
            records.append(d.toObject().value(QStringLiteral("list")));
        } else if (shape == QLatin1String("detail")) {
            // Here star_rating, back_time and post_time must be numbers, while homework/check
            // sends them as strings.
            QCOMPARE(checkKeys(d.toObject().value(QStringLiteral("info")).toObject(),
                         QStringLiteral("star_rating:n,work_remark:s,back_time:n,post_time:n")),
                QString());
            records = d.toObject().value(QStringLiteral("list")).toArray();
        }
        // The count is checked first; then every record must pass the spec, and a failure shows
        // checkKeys' message.
        QVERIFY2(records.size() >= minRecords, r.body.constData());
        for (const QJsonValue& rec : records)
            QCOMPARE(checkKeys(rec.toObject(), keys), QString());
    }

    void callsWithoutFields()
    {
        // A multipart body with no parts at all, as the catalogue and school-version calls send it.
        const auto r = m_sandbox.post(QStringLiteral("pc/v1/material/list"), {});
        // Both the HTTP status and the envelope code must be 200 for a body with no parts.
        QCOMPARE(r.httpStatus, 200);
        QCOMPARE(code(r), 200);
        QVERIFY(!data(r).toArray().isEmpty());
        // The school version needs no token, but class/list without one still gets 401.
        QCOMPARE(code(m_sandbox.post(QStringLiteral("pc/v1/school/version"), {})), 200);
        // Token calls still need their token.
        QCOMPARE(code(m_sandbox.post(QStringLiteral("pc/v1/class/list"), {})), 401);
    }

    void mediaUrlsInContentAreServed()
    {
        // Every http URL in a few content replies answers on the video host.
        const QStringList paths { QStringLiteral("pc/v2/offschool/qimeng/list"),
            QStringLiteral("pc/v2/offschool/chuji/category_info"), QStringLiteral("pc/v2/yingbi/middle_cate_info"),
            QStringLiteral("pc/v2/tv/class_info") };
        // One field map is sent to all four paths.
        const Fields f { { "platform", "2" }, { "cate_id", "1" }, { "fanzi_code", "YB2-0102" }, { "tv_type", "1" } };
        QSet<QString> urls;
        for (const QString& p : paths) {
            const auto r = call(p, f);
            QCOMPARE(code(r), 200);
            // Captures http URLs inside double quotes; https URLs are not matched. A QSet counts
            // each distinct URL once, and more than 20 are required.
            static const QRegularExpression re(QStringLiteral("\"(http://[^\"]+)\""));
            auto it = re.globalMatch(QString::fromUtf8(r.body));
            while (it.hasNext())
                urls << it.next().captured(1);
        }
        QVERIFY(urls.size() > 20);
        int checked = 0;
        // Every visited URL must start with the media base. HEAD requests stop after 25 in the
        // set's order, so the 26th URL only gets the prefix check.
        for (const QString& url : qAsConst(urls)) {
            QVERIFY2(url.startsWith(m_sandbox.mediaBaseUrl()), qPrintable(url));
            if (++checked > 25)
                break;
            // Only the path is sent; media() always goes to the sandbox media port.
            const auto r = m_sandbox.media("HEAD", QUrl(url).path());
            QVERIFY2(r.httpStatus == 200, qPrintable(url));
        }
        // Section videos are relative to the host's "/ruda_data/common/".
        const auto s
            = call(QStringLiteral("pc/v1/zishi/section/list"), { { "platform", "2" }, { "sub_zishi_code", "zztj" } });
        // The first section record's url is relative and gets the fixed folder prepended.
        const QString rel = data(s).toArray().first().toObject().value(QStringLiteral("url")).toString();
        QCOMPARE(m_sandbox.media("HEAD", QStringLiteral("/ruda_data/common/") + rel).httpStatus, 200);
        // Copybook pages: "http://host/" + path + zuopin + "/NN.jpg".
        const auto z
            = call(QStringLiteral("pc/v1/mingjiamingtie/zuopin/list"), { { "platform", "2" }, { "ziti_code", "xs" } });
        const QJsonObject work = data(z).toArray().first().toObject();
        // Page 10 must exist for the first work of ziti_code xs.
        const auto page = m_sandbox.media("GET",
            QStringLiteral("/%1%2/10.jpg")
                .arg(work.value(QStringLiteral("path")).toString(), work.value(QStringLiteral("zuopin")).toString()));
        QCOMPARE(page.httpStatus, 200);
        // A JPEG page must start with the same two leading bytes that imagesAndThumbnails expects
        // of its JPEG paths.
        QVERIFY(page.body.startsWith("\xff\xd8"));
    }

    void pagingAndUnknownIds()
    {
        auto r = call(QStringLiteral("pc/v1/class/member/list"),
            { { "bid", "1" }, { "page", "2" }, { "page_size", "9" }, { "platform", "2" } });
        // total stays at all 12 members, and page 2 of size 9 holds the remaining 12 - 9 = 3.
        QCOMPARE(data(r).toObject().value(QStringLiteral("total")).toInt(), 12);
        QCOMPARE(data(r).toObject().value(QStringLiteral("list")).toArray().size(), 3);
        r = call(QStringLiteral("pc/v1/teacher/homework/check"),
            { { "work_id", "3" }, { "page", "3" }, { "page_size", "8" }, { "platform", "2" } });
        // With 17 submissions and pages of 8, page 3 holds 17 - 16 = 1.
        QCOMPARE(data(r).toObject().value(QStringLiteral("total")).toInt(), 17);
        QCOMPARE(data(r).toObject().value(QStringLiteral("list")).toArray().size(), 1);
        // Another teacher's class, unknown lessons and a path outside the catalogue.
        QCOMPARE(code(call(QStringLiteral("pc/v1/class/member/list"), { { "bid", "4" }, { "platform", "2" } })), 404);
        // An unknown lesson code gets 404 in the envelope, as do a class of another teacher and an
        // unknown path.
        QCOMPARE(
            code(call(QStringLiteral("pc/v1/yingbi/fanzi/list"), { { "fanzi_code", "nope" }, { "platform", "2" } })),
            404);
        // code() reads the envelope, so even an unknown endpoint must answer with JSON carrying
        // code 404.
        QCOMPARE(code(call(QStringLiteral("pc/v1/no/such/endpoint"), { { "platform", "2" } })), 404);
    }

    void classAndHomeworkFlow()
    {
        // A new class comes back with bid as a numeric string and its code and school fields.
        auto r = call(QStringLiteral("pc/v2/class/offschool/create"),
            { { "platform", "2" }, { "nickname", "王老师" }, { "banji_name", "周末书法班" } });
        QCOMPARE(code(r), 200);
        const QJsonObject created = data(r).toObject();
        QCOMPARE(checkKeys(created, QStringLiteral("bid:S,banji_name:s,banji_code:s,school_code:s,school_name:s")),
            QString());
        const QString bid = created.value(QStringLiteral("bid")).toString();
        // A create without a nickname and with a one-character class name is refused with 400.
        QCOMPARE(
            code(call(QStringLiteral("pc/v2/class/offschool/create"), { { "platform", "2" }, { "banji_name", "班" } })),
            400);

        r = call(QStringLiteral("pc/v1/class/list"), { { "platform", "2" }, { "type", "2" } });
        bool listed = false;
        // listed becomes true only if one class has the new bid, count 0 and the same banji_code
        // as the create reply.
        for (const QJsonValue& c : data(r).toArray())
            listed |= c.toObject().value(QStringLiteral("bid")).toString() == bid
                && c.toObject().value(QStringLiteral("count")).toInt() == 0
                && c.toObject().value(QStringLiteral("banji_code")).toString()
                    == created.value(QStringLiteral("banji_code")).toString();
        QVERIFY(listed);

        // Homework on a seeded class: most members hand in at once.
        r = call(QStringLiteral("pc/v2/teacher/homework/offschool/assign"),
            { { "platform", "2" }, { "material_id", "" }, { "bid", "1" }, { "type", "1" }, { "title", "" },
                { "remark", "临写《江南》，注意左右结构。" }, { "lesson_code", "" }, { "start_time", "" },
                { "end_time", "" } });
        // Assigning with empty title, dates and lesson must still succeed and return a positive
        // work_id string.
        QCOMPARE(code(r), 200);
        const QString workId = data(r).toObject().value(QStringLiteral("work_id")).toString();
        QVERIFY(workId.toInt() > 0);
        r = call(QStringLiteral("pc/v1/teacher/homework/list"),
            { { "bid", "1" }, { "page", "1" }, { "page_size", "200" }, { "platform", "2" } });
        // bid 1 now has 3 homework entries. This assumes no earlier slot assigned homework to that
        // class.
        QCOMPARE(data(r).toObject().value(QStringLiteral("total")).toInt(), 3);
        r = call(QStringLiteral("pc/v1/teacher/homework/check"),
            { { "work_id", workId }, { "page", "1" }, { "page_size", "8" }, { "platform", "2" } });
        QCOMPARE(code(r), 200);
        const QJsonObject check = data(r).toObject();
        // Eight of the class's 12 members have handed in the new work.
        QCOMPARE(check.value(QStringLiteral("total")).toInt(), 8);
        const QJsonObject first = check.value(QStringLiteral("list")).toArray().first().toObject();
        // An unreviewed submission has an empty post_time and star_rating "0".
        QCOMPARE(first.value(QStringLiteral("post_time")).toString(), QString());
        QCOMPARE(first.value(QStringLiteral("star_rating")).toString(), QStringLiteral("0"));
        const QString file = first.value(QStringLiteral("files"))
                                 .toArray()
                                 .first()
                                 .toObject()
                                 .value(QStringLiteral("path"))
                                 .toString();
        // The image URL is domain + '/' + the file path; only its path is fetched from the media
        // port.
        const QUrl image(check.value(QStringLiteral("domain")).toString() + QLatin1Char('/') + file);
        const auto img = m_sandbox.media("GET", image.path());
        QCOMPARE(img.httpStatus, 200);
        // The submitted image must start with the same two leading bytes as the JPEG rows in
        // imagesAndThumbnails.
        QVERIFY(img.body.startsWith("\xff\xd8"));

        // Review: the reply's "time" is the review time the list shows afterwards.
        const QString sid = first.value(QStringLiteral("uid")).toString();
        // A star value of 9 is refused with 400, while 4 below is accepted.
        QCOMPARE(
            code(call(QStringLiteral("pc/v1/teacher/homework/remark"),
                { { "platform", "2" }, { "work_id", workId }, { "sid", sid }, { "remark", "很好" }, { "star", "9" } })),
            400);
        r = call(QStringLiteral("pc/v1/teacher/homework/remark"),
            { { "platform", "2" }, { "work_id", workId }, { "sid", sid }, { "remark", "笔画工整，继续努力！" },
                { "star", "4" } });
        QCOMPARE(code(r), 200);
        // The time of the remark reply must come back as post_time: a string in the check list and
        // a number in the detail info.
        const qint64 reviewed = r.json.value(QStringLiteral("time")).toVariant().toLongLong();
        r = call(QStringLiteral("pc/v1/teacher/homework/check"),
            { { "work_id", workId }, { "page", "1" }, { "page_size", "8" }, { "platform", "2" } });
        const QJsonObject after = data(r).toObject().value(QStringLiteral("list")).toArray().first().toObject();
        QCOMPARE(after.value(QStringLiteral("post_time")).toString(), QString::number(reviewed));
        QCOMPARE(after.value(QStringLiteral("star_rating")).toString(), QStringLiteral("4"));
        QCOMPARE(after.value(QStringLiteral("work_remark")).toString(), QStringLiteral("笔画工整，继续努力！"));
        r = call(QStringLiteral("pc/v1/student/homework/detail"),
            { { "platform", "1" }, { "work_id", workId }, { "sid", sid } });
        QCOMPARE(data(r)
                     .toObject()
                     .value(QStringLiteral("info"))
                     .toObject()
                     .value(QStringLiteral("post_time"))
                     .toVariant()
                     .toLongLong(),
            reviewed);

        // The first delete succeeds and the second gets 404.
        QCOMPARE(
            code(call(QStringLiteral("pc/v1/teacher/homework/delete"), { { "platform", "2" }, { "work_id", workId } })),
            200);
        QCOMPARE(
            code(call(QStringLiteral("pc/v1/teacher/homework/delete"), { { "platform", "2" }, { "work_id", workId } })),
            404);

        // State survives a restart on the same data folder.
        const int oldApiPort = m_sandbox.apiPort();
        // Calling start() again restarts on the same data folder. The class made above and m_token
        // must still work afterwards.
        QVERIFY2(m_sandbox.start(), qPrintable(m_sandbox.errorString()));
        Q_UNUSED(oldApiPort);
        r = call(QStringLiteral("pc/v1/class/member/count"), { { "platform", "1" }, { "bid", bid } });
        QCOMPARE(code(r), 200); // the class and the token are still there
        // Deleting the class restores the seeded list for later slots; a repeat delete gets 404.
        QCOMPARE(code(call(QStringLiteral("pc/v1/class/delete"), { { "platform", "2" }, { "bid", bid } })), 200);
        QCOMPARE(code(call(QStringLiteral("pc/v1/class/delete"), { { "platform", "2" }, { "bid", bid } })), 404);
    }

    void faults_data()
    {
        QTest::addColumn<QString>("mode");
        // One fault mode per row, each set on class/list only.
        QTest::newRow("delay") << "delay";
        QTest::newRow("status500") << "status500";
        QTest::newRow("notjson") << "notjson";
        QTest::newRow("truncated") << "truncated";
        QTest::newRow("drop") << "drop";
        QTest::newRow("code401") << "code401";
    }
    void faults()
    {
        QFETCH(QString, mode);
        const Fields f { { "platform", "2" }, { "type", "2" } };
        const QString path = QStringLiteral("pc/v1/class/list");
        // 400 is the delay in milliseconds that the delay mode must hold back, as checked below.
        QVERIFY(m_sandbox.setFault(QStringLiteral("class/list"), mode, 400));
        QElapsedTimer clock;
        clock.start();
        const auto r = call(path, f);
        // Only the faulted call is timed.
        const qint64 elapsed = clock.elapsed();
        // Other endpoints are not affected.
        QCOMPARE(code(call(QStringLiteral("pc/v1/class/grade/list"), f)), 200);
        // Faults are cleared before the mode checks. A failing check that returns early therefore
        // does not leave the fault on for later slots.
        QVERIFY(m_sandbox.clearFaults());
        QCOMPARE(code(call(path, f)), 200);

        if (mode == QLatin1String("delay")) {
            QCOMPARE(code(r), 200);
            QVERIFY(elapsed >= 400); // the server held the reply back at least this long
        } else if (mode == QLatin1String("status500")) {
            // status500 must produce HTTP 500 and a network error on the reply.
            QCOMPARE(r.httpStatus, 500);
            QVERIFY(r.error != QNetworkReply::NoError);
        } else if (mode == QLatin1String("notjson")) {
            // notjson answers 200 with a body that does not parse as JSON.
            QCOMPARE(r.httpStatus, 200);
            QVERIFY(!r.body.isEmpty());
            QVERIFY(QJsonDocument::fromJson(r.body).isNull());
        } else if (mode == QLatin1String("truncated")) {
            QCOMPARE(r.httpStatus, 200);
            // truncated starts like a success envelope but is cut off before valid JSON ends.
            QVERIFY(r.body.startsWith("{\"code\":200"));
            QVERIFY(QJsonDocument::fromJson(r.body).isNull());
        } else if (mode == QLatin1String("drop")) {
            // drop closes the connection, giving an error and an empty body.
            QVERIFY(r.error != QNetworkReply::NoError);
            QVERIFY(r.body.isEmpty());
        } else if (mode == QLatin1String("code401")) {
            // code401 gives a well-formed envelope with code 401 even though the token is valid.
            QCOMPARE(code(r), 401);
        }
        // The request is logged whatever fault answered it.
        QVERIFY(m_sandbox.output().contains(QStringLiteral("POST /pc/v1/class/list").toUtf8()));
    }

    void faultAndUpdateSwitchesOnTheCommandLine()
    {
        // A second process with its own ports, stopped when the slot ends.
        SandboxProcess other;
        // The switches set the same modes as the runtime calls: a login fault, a forced update and
        // no MD5 header.
        QVERIFY2(
            other.start({ QStringLiteral("--fault"), QStringLiteral("user/login:code401"), QStringLiteral("--update"),
                QStringLiteral("forced"), QStringLiteral("--md5"), QStringLiteral("omit") }),
            qPrintable(other.errorString()));
        // The user/login fault makes every login fail, so the token is empty.
        QVERIFY(other.login().isEmpty());
        const auto v = other.post(QStringLiteral("pc/v1/offschool/version"), { { "version_code", "207" } });
        const QJsonObject d = v.json.value(QStringLiteral("data")).toObject();
        // A forced update offers version 208 with is_force 1.
        QCOMPARE(d.value(QStringLiteral("version_code")).toInt(), 208);
        QCOMPARE(d.value(QStringLiteral("is_force")).toInt(), 1);
        const QUrl package(d.value(QStringLiteral("url")).toString());
        // The package URL points at this process's media port.
        QCOMPARE(package.port(), other.mediaPort());
        const auto zip = other.media("GET", package.path());
        QCOMPARE(zip.httpStatus, 200);
        // The package must start with the expected leading bytes of a ZIP archive.
        QVERIFY(zip.body.startsWith("PK\x03\x04"));
        // With MD5 omitted, the GET reply has no Content-Md5 header.
        QVERIFY(other.lastHeader("Content-Md5").isEmpty());
        // Switching to optional at runtime keeps 208 but sets is_force to 0.
        QVERIFY(other.setUpdateMode(QStringLiteral("optional")));
        const auto o = other.post(QStringLiteral("pc/v1/offschool/version"), { { "version_code", "207" } });
        QCOMPARE(o.json.value(QStringLiteral("data")).toObject().value(QStringLiteral("is_force")).toInt(), 0);
        QCOMPARE(o.json.value(QStringLiteral("data")).toObject().value(QStringLiteral("version_code")).toInt(), 208);
        // The default sandbox answers 207.
        const auto n = m_sandbox.post(QStringLiteral("pc/v1/offschool/version"), { { "version_code", "207" } });
        // The switches of the other process do not reach m_sandbox, which still offers 207.
        QCOMPARE(n.json.value(QStringLiteral("data")).toObject().value(QStringLiteral("version_code")).toInt(), 207);
    }

    void mediaHeadRangeAndMd5_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("minSize");
        QTest::addColumn<qint64>("maxSize");
        // The small file is below 512 KiB, medium is just over 1 MiB up to 2 MiB, and large is 8
        // to 14 MiB.
        QTest::newRow("small") << "/ruda_data/common/test/small.mp4" << qint64(1) << qint64(512 * 1024 - 1);
        QTest::newRow("medium") << "/ruda_data/common/test/medium.mp4" << qint64(1024 * 1024 + 1)
                                << qint64(2 * 1024 * 1024);
        QTest::newRow("large") << "/ruda_data/common/test/large.mp4" << qint64(8 * 1024 * 1024)
                               << qint64(14 * 1024 * 1024);
        QTest::newRow("family video") << "/sz/fenbi/f_10001.mp4" << qint64(1) << qint64(14 * 1024 * 1024);
        QTest::newRow("music") << "/ruda_data/common/music/3.mp3" << qint64(1) << qint64(1024 * 1024);
        QTest::newRow("flash") << "/sz/flash/d_10001.swf" << qint64(1) << qint64(1024);
    }
    void strokeOrderMovieAnimates()
    {
        // A real uncompressed SWF of many frames, not an empty movie.
        const auto get = m_sandbox.media("GET", QStringLiteral("/sz/flash/d_10001.swf"));
        QCOMPARE(get.httpStatus, 200);
        const QByteArray swf = get.body;
        // The body must start with the signature of an uncompressed SWF.
        QVERIFY(swf.startsWith("FWS"));
        // Bytes 4 to 7 hold the file length in little-endian order, and it must equal the body
        // size.
        QCOMPARE(qint64(qFromLittleEndian<quint32>(swf.constData() + 4)), qint64(swf.size()));
        // The top 5 bits of byte 8 give the bit width of each of the four rectangle fields. A
        // width of 15 gives 65 bits, that is 9 bytes, so afterRect = 17.
        const int rectBits = 5 + 4 * (quint8(swf.at(8)) >> 3);
        const int afterRect = 8 + (rectBits + 7) / 8;
        // The two bytes after the rectangle are the frame rate; the 16-bit frame count follows at
        // afterRect + 2.
        const int frames = qFromLittleEndian<quint16>(swf.constData() + afterRect + 2);
        QVERIFY2(frames >= 24, qPrintable(QString::number(frames)));
        // The two-byte pattern may also occur elsewhere in the file, so this only checks a lower
        // bound.
        QVERIFY(swf.count(QByteArray("\x40\x00", 2)) >= frames); // a ShowFrame per frame
    }

    void mediaHeadRangeAndMd5()
    {
        QFETCH(QString, path);
        QFETCH(qint64, minSize);
        QFETCH(qint64, maxSize);
        // HEAD returns headers only, with an empty body.
        const auto head = m_sandbox.media("HEAD", path);
        QCOMPARE(head.httpStatus, 200);
        QVERIFY(head.body.isEmpty());
        const qint64 length = m_sandbox.lastHeader("Content-Length").toLongLong();
        QVERIFY2(length >= minSize && length <= maxSize, qPrintable(QString::number(length)));
        QCOMPARE(m_sandbox.lastHeader("Accept-Ranges"), QByteArray("bytes"));
        const QByteArray md5 = m_sandbox.lastHeader("Content-Md5");
        // 24 characters is the Base64 form of a 16-byte MD5 digest, with padding.
        QCOMPARE(md5.size(), 24);

        const auto get = m_sandbox.media("GET", path);
        QCOMPARE(get.httpStatus, 200);
        QCOMPARE(qint64(get.body.size()), length);
        // The digest of the whole body must match the header, and GET must send the same header as
        // HEAD.
        QCOMPARE(QCryptographicHash::hash(get.body, QCryptographicHash::Md5).toBase64(), md5);
        QCOMPARE(m_sandbox.lastHeader("Content-Md5"), md5);

        // A 10-byte range starting a third of the way in. For length 900, from is 300, the request
        // is bytes=300-309 (inclusive), and Content-Range must read "bytes 300-309/900".
        const qint64 from = length / 3;
        const auto part
            = m_sandbox.media("GET", path, "bytes=" + QByteArray::number(from) + "-" + QByteArray::number(from + 9));
        QCOMPARE(part.httpStatus, 206);
        QCOMPARE(part.body, get.body.mid(int(from), 10));
        QCOMPARE(m_sandbox.lastHeader("Content-Range"),
            "bytes " + QByteArray::number(from) + "-" + QByteArray::number(from + 9) + "/"
                + QByteArray::number(length));
        // An open-ended range returns everything from the start position to the end.
        const auto tail = m_sandbox.media("GET", path, "bytes=" + QByteArray::number(from) + "-");
        QCOMPARE(tail.httpStatus, 206);
        QCOMPARE(tail.body, get.body.mid(int(from)));
        // A start position beyond the end of the file gets 416.
        const auto beyond = m_sandbox.media("GET", path, "bytes=" + QByteArray::number(length + 10) + "-");
        QCOMPARE(beyond.httpStatus, 416);
    }

    void md5Switches()
    {
        const QString path = QStringLiteral("/ruda_data/common/test/small.mp4");
        m_sandbox.media("HEAD", path);
        // A HEAD in normal mode records the true digest for comparison.
        const QByteArray good = m_sandbox.lastHeader("Content-Md5");
        QVERIFY(m_sandbox.setMd5Mode(QStringLiteral("wrong")));
        m_sandbox.media("HEAD", path);
        const QByteArray wrong = m_sandbox.lastHeader("Content-Md5");
        // wrong mode sends a digest of the right length but a different value.
        QCOMPARE(wrong.size(), 24);
        QVERIFY(wrong != good);
        QVERIFY(m_sandbox.setMd5Mode(QStringLiteral("omit")));
        m_sandbox.media("HEAD", path);
        // omit mode sends no header at all.
        QVERIFY(m_sandbox.lastHeader("Content-Md5").isEmpty());
        QVERIFY(m_sandbox.setMd5Mode(QStringLiteral("normal")));
        m_sandbox.media("HEAD", path);
        // normal mode brings back the true digest. It is set before the unknown name is tried,
        // which must be refused.
        QCOMPARE(m_sandbox.lastHeader("Content-Md5"), good);
        QVERIFY(!m_sandbox.setMd5Mode(QStringLiteral("maybe")));
    }

    void imagesAndThumbnails_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("magic");
        // A query string on a video path returns an image with the same leading bytes as the JPEG
        // rows.
        QTest::newRow("thumbnail") << "/ruda_data/common/qimeng/01.mp4?vframe/jpg/offset/8" << QByteArray("\xff\xd8");
        QTest::newRow("avatar") << "/ruda_data/common/avatar/3.jpg" << QByteArray("\xff\xd8");
        QTest::newRow("icon") << "/ruda_data/common/bihua/fh1/icon.png" << QByteArray("\x89PNG");
        QTest::newRow("picture") << "/ruda_data/common/hanzijiazu/1/banner.jpg" << QByteArray("\xff\xd8");
    }
    void imagesAndThumbnails()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, magic);
        const auto r = m_sandbox.media("GET", path);
        QCOMPARE(r.httpStatus, 200);
        // Every path must answer 200 and start with its row's leading bytes.
        QVERIFY(r.body.startsWith(magic));
    }

    void unknownMediaPaths()
    {
        // A path outside the media folders, an unknown file inside them and a missing update
        // package all get 404.
        QCOMPARE(m_sandbox.media("GET", QStringLiteral("/etc/passwd")).httpStatus, 404);
        QCOMPARE(m_sandbox.media("GET", QStringLiteral("/ruda_data/common/readme.txt")).httpStatus, 404);
        QCOMPARE(m_sandbox.media("GET", QStringLiteral("/ruda_data/common/update/missing.zip")).httpStatus, 404);
    }
};

// The tests need no windows, so a plain core application is enough.
QTEST_GUILESS_MAIN(TestSandbox)
#include "tst_sandbox.moc"
