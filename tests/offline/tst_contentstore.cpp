// The content store: keys without the credential and time fields, users kept
// apart, the size bound, a damaged file, and what survives a restart.
#include <QtTest>

#include "app/ContentStore.h"

#include <QTemporaryDir>

namespace {
using Fields = QMap<QString, QString>;
// Every key in these tests uses this one endpoint, so keys differ only by user and fields.
const QString kEndpoint = QStringLiteral("pc/v2/offschool/chuji/category_info");
} // namespace

class TestContentStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Each store file lives in m_dir, which QTemporaryDir removes together with the test object,
    // so each test starts without a file and no test sees another's store.
    QString path(const QString& name = QStringLiteral("ZiRUziz.content")) const { return m_dir.filePath(name); }

private slots:
    // Key::of drops the token, time, timestamp, sign and signature fields and joins the rest with
    // '&' in name order. a keeps cate_id=5 and platform=2, and b drops four other fields and keeps
    // the same two, so both give the same key text; other differs in cate_id.
    void keyLeavesOutTokenSignatureAndTime()
    {
        const auto a = ContentStore::Key::of(QStringLiteral("7"), kEndpoint,
            Fields { { "token", "abc" }, { "time", "1700000000" }, { "platform", "2" }, { "cate_id", "5" } });
        const auto b = ContentStore::Key::of(QStringLiteral("7"), kEndpoint,
            Fields { { "token", "xyz" }, { "timestamp", "9" }, { "sign", "s" }, { "signature", "t" },
                { "platform", "2" }, { "cate_id", "5" } });
        const auto other = ContentStore::Key::of(
            QStringLiteral("7"), kEndpoint, Fields { { "token", "abc" }, { "platform", "2" }, { "cate_id", "6" } });
        QCOMPARE(a.text(), b.text());
        QCOMPARE(a.fields, QStringLiteral("cate_id=5&platform=2"));
        QVERIFY(a.text() != other.text());

        ContentStore store(path(QStringLiteral("keys.content")));
        QVERIFY(store.isOpen());
        // The reply is saved under a and found under b, so lookups go by the key text and not by
        // the fields passed in.
        QVERIFY(store.save(a, "{\"code\":200,\"data\":[1]}"));
        const ContentStore::Entry found = store.lookup(b);
        QVERIFY(found.isValid());
        QCOMPARE(found.body, QByteArray("{\"code\":200,\"data\":[1]}"));
        QVERIFY(!store.lookup(other).isValid());
    }

    // A reply saved for user 1 is not found for user 2 or for an empty user, and savedReplies
    // lists it only under user 1 and kEndpoint.
    void oneUserNeverSeesAnothers()
    {
        ContentStore store(path(QStringLiteral("users.content")));
        const Fields fields { { "platform", "2" } };
        QVERIFY(store.save(ContentStore::Key::of(QStringLiteral("1"), kEndpoint, fields), "one"));
        QVERIFY(!store.lookup(ContentStore::Key::of(QStringLiteral("2"), kEndpoint, fields)).isValid());
        QVERIFY(!store.lookup(ContentStore::Key::of(QString(), kEndpoint, fields)).isValid());
        // A user name that looks like a key prefix of another's still stays apart.
        QVERIFY(!store.lookup(ContentStore::Key::of(QStringLiteral("1|x"), kEndpoint, fields)).isValid());
        QCOMPARE(store.savedReplies(QStringLiteral("1"), kEndpoint).size(), 1);
        QVERIFY(store.savedReplies(QStringLiteral("2"), kEndpoint).isEmpty());
    }

    // With a bound of 1000 bytes, four 400-byte replies saved at t0 plus 0 to 3 seconds overflow
    // it. The third save makes 1200 bytes and drops id 0, and the fourth drops id 1, leaving 800.
    // The times are given explicitly and one second apart, so the order is fixed however fast the
    // loop runs.
    void sizeBoundDropsTheOldestFirst()
    {
        ContentStore store(path(QStringLiteral("bound.content")), 1000);
        const QDateTime t0 = QDateTime::currentDateTime().addDays(-1);
        for (int i = 0; i < 4; ++i)
            QVERIFY(store.save(ContentStore::Key::of(QStringLiteral("1"), kEndpoint, Fields { { "id", QString::number(i) } }),
                QByteArray(400, char('a' + i)), t0.addSecs(i)));
        QVERIFY(store.totalBytes() <= 1000);
        const auto kept = [&](int i) {
            return store.lookup(ContentStore::Key::of(QStringLiteral("1"), kEndpoint, Fields { { "id", QString::number(i) } }))
                .isValid();
        };
        QVERIFY(!kept(0));
        QVERIFY(!kept(1));
        QVERIFY(kept(2));
        QVERIFY(kept(3));
        // Saving again makes a reply young: the other one goes first.
        QVERIFY(store.save(ContentStore::Key::of(QStringLiteral("1"), kEndpoint, Fields { { "id", "2" } }),
            QByteArray(400, 'z'), t0.addSecs(10)));
        // Id 2 was saved again at t0+10, so id 4 at t0+11 pushes out id 3, which is now the oldest
        // at t0+3.
        QVERIFY(store.save(ContentStore::Key::of(QStringLiteral("1"), kEndpoint, Fields { { "id", "4" } }),
            QByteArray(400, 'y'), t0.addSecs(11)));
        QVERIFY(!kept(3));
        QVERIFY(kept(2));
        // A reply larger than the whole bound is not kept at all.
        QVERIFY(!store.save(ContentStore::Key::of(QStringLiteral("1"), kEndpoint, Fields { { "id", "5" } }),
            QByteArray(1001, 'x')));
        // The 1001-byte save failed and id 2 is still kept, so an oversized reply is refused
        // before anything is dropped.
        QVERIFY(kept(2));
    }

    // The file begins with the text an SQLite database file starts with and is padded with filler
    // bytes, so it looks like a database but cannot be read as one. The store still opens: it
    // renames the file to the path plus .broken- and a suffix, then starts a new file that only
    // its owner can read.
    void damagedFileIsMovedAside()
    {
        const QString file = path(QStringLiteral("damaged.content"));
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("SQLite format 3") + QByteArray(4080, '\x5a'));
        }
        ContentStore store(file);
        QVERIFY(store.isOpen());
        QVERIFY(!store.movedAsideTo().isEmpty());
        QVERIFY(store.movedAsideTo().startsWith(file + QStringLiteral(".broken-")));
        QVERIFY(QFile::exists(store.movedAsideTo()));
        QVERIFY(store.save(ContentStore::Key::of(QStringLiteral("1"), kEndpoint, {}), "fresh"));
        QCOMPARE(QFile(file).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    }

    // The first store closes at the end of its block before the second opens the same file. The
    // reply, its savedAt time and the owner-only permissions all come through, and nothing is
    // moved aside.
    void savedRepliesSurviveARestart()
    {
        const QString file = path(QStringLiteral("restart.content"));
        const auto key = ContentStore::Key::of(QStringLiteral("1"), kEndpoint, Fields { { "cate_id", "3" } });
        const QDateTime when = QDateTime::fromString(QStringLiteral("2026-12-12T09:41:00"), Qt::ISODate);
        {
            ContentStore store(file);
            QVERIFY(store.save(key, "{\"code\":200}", when));
        }
        ContentStore again(file);
        QVERIFY(again.movedAsideTo().isEmpty());
        const ContentStore::Entry e = again.lookup(key);
        QCOMPARE(e.body, QByteArray("{\"code\":200}"));
        QCOMPARE(e.savedAt, when);
        QCOMPARE(QFileInfo(file).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
            QFileDevice::Permissions());
    }
};

QTEST_GUILESS_MAIN(TestContentStore)
#include "tst_contentstore.moc"
