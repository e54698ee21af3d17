/*
 * Tests LNJson, which builds a QObject from a JSON object through its meta-object by filling
 * declared properties by name, and LNJsonParam, a key/value map of request fields. The QObject
 * classes here are the build targets: JsonChild is a small leaf, JsonItem has a property of each
 * kind tested, including nested objects and lists of them, JsonBase/JsonDerived show which class's
 * properties get filled, and JsonNoDefaultCtor has no invokable constructor. Most cases read the
 * fixture loaded once in initTestCase and select a sub-object with a dotted path.
 */
#include "LNTools/LNJson.h"
#include "LNTools/LNJsonParam.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

class JsonChild : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int a MEMBER m_a)
    Q_PROPERTY(QString name MEMBER m_name)
public:
    // Q_INVOKABLE lets the meta-object construct an instance, which building from JSON needs.
    Q_INVOKABLE explicit JsonChild(QObject* parent = nullptr)
        : QObject(parent)
    { }
    int m_a = 0;
    QString m_name;
};

class JsonItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int a MEMBER m_a)
    Q_PROPERTY(QString name MEMBER m_name)
    Q_PROPERTY(double score MEMBER m_score)
    Q_PROPERTY(bool flag MEMBER m_flag)
    Q_PROPERTY(qint64 big MEMBER m_big)
    Q_PROPERTY(QString code MEMBER m_code)
    Q_PROPERTY(JsonChild* child MEMBER m_child)
    Q_PROPERTY(JsonChild* absentChild MEMBER m_absentChild)
    Q_PROPERTY(QList<JsonChild*> children MEMBER m_children)
    Q_PROPERTY(QList<QString> strs MEMBER m_strs)
    Q_PROPERTY(QList<int> ints MEMBER m_ints)
    Q_PROPERTY(QList<double> dbls MEMBER m_dbls)
    Q_PROPERTY(QList<bool> bools MEMBER m_bools)
    Q_PROPERTY(QList<qint64> longs MEMBER m_longs)
    Q_PROPERTY(QString readOnly READ readOnly CONSTANT)
public:
    Q_INVOKABLE explicit JsonItem(QObject* parent = nullptr)
        : QObject(parent)
    { }
    // Nested objects are built with no parent, so the item deletes them itself.
    ~JsonItem() override
    {
        delete m_child;
        delete m_absentChild;
        qDeleteAll(m_children);
    }
    // Has no member or setter, so the mapping cannot write it.
    QString readOnly() const { return QStringLiteral("fixed"); }

    int m_a = 0;
    QString m_name;
    double m_score = 0;
    bool m_flag = false;
    qint64 m_big = 0;
    QString m_code;
    JsonChild* m_child = nullptr;
    JsonChild* m_absentChild = nullptr;
    QList<JsonChild*> m_children;
    QList<QString> m_strs;
    QList<int> m_ints;
    QList<double> m_dbls;
    QList<bool> m_bools;
    QList<qint64> m_longs;
};

class JsonBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString baseName MEMBER m_baseName)
public:
    Q_INVOKABLE explicit JsonBase(QObject* parent = nullptr)
        : QObject(parent)
    { }
    // Starts as "unset" so a test can tell it was never written.
    QString m_baseName = QStringLiteral("unset");
};

class JsonDerived : public JsonBase
{
    Q_OBJECT
    Q_PROPERTY(QString own MEMBER m_own)
public:
    Q_INVOKABLE explicit JsonDerived(QObject* parent = nullptr)
        : JsonBase(parent)
    { }
    QString m_own;
};

class JsonNoDefaultCtor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int a MEMBER m_a)
public:
    // Not Q_INVOKABLE, so the meta-object has no constructor to call and building fails with a
    // warning.
    explicit JsonNoDefaultCtor(QObject* parent = nullptr)
        : QObject(parent)
    { }
    int m_a = 0;
};

class TestLNJson : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void paths_data();
    void paths();
    void mapsEveryKindOfProperty();
    void inheritedPropertiesAreNotFilled();
    void nothingToBuild_data();
    void nothingToBuild();
    void noClassOrNoDefaultConstructor();
    void paramIsOrderedByKey();

private:
    QJsonObject m_fixture;
};

void TestLNJson::initTestCase()
{
    // XW_TEST_DATA_DIR is defined by the build.
    QFile file(QStringLiteral(XW_TEST_DATA_DIR "/json/lnjson_items.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_fixture = QJsonDocument::fromJson(file.readAll()).object();
    QVERIFY(!m_fixture.isEmpty());
}

void TestLNJson::paths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("a"); // -1: nothing built
    QTest::newRow("data.list.0") << "data.list.0" << 1;
    // Leading, doubled and trailing dots are ignored, so this is the same path as the first row.
    QTest::newRow("empty segments dropped") << ".data..list.0." << 1;
    QTest::newRow("index not a number") << "data.list.x" << -1;
    QTest::newRow("index out of range") << "data.list.5" << -1;
    // A negative index is rejected rather than counted from the end.
    QTest::newRow("negative index") << "data.list.-1" << -1;
    QTest::newRow("missing member") << "data.missing.0" << -1;
    QTest::newRow("through a scalar") << "data.total.0" << -1;
    // A path ending on an array builds nothing; only an object can be built.
    QTest::newRow("array itself") << "data.list" << -1;
    QTest::newRow("child object") << "data.list.0.child" << 7;
    // Path indexes count raw array elements, including the null and {} entries that property
    // mapping skips.
    QTest::newRow("element of a nested list") << "data.list.0.children.3" << 2;
}

void TestLNJson::paths()
{
    QFETCH(QString, path);
    QFETCH(int, a);
    // Built objects have no parent, so the scoped pointer is the only thing that deletes them.
    QScopedPointer<JsonChild> child(LNJson::fromJson<JsonChild>(m_fixture, path));
    if (a < 0) {
        QVERIFY(child.isNull());
        return;
    }
    QVERIFY(child);
    QCOMPARE(child->m_a, a);
    QCOMPARE(child->parent(), nullptr);
}

void TestLNJson::mapsEveryKindOfProperty()
{
    // The non-template overload takes the meta-object and returns a plain QObject, cast below.
    QScopedPointer<QObject> built(
        LNJson::fromJson(JsonItem::staticMetaObject, m_fixture, QStringLiteral("data.list.0")));
    auto* item = qobject_cast<JsonItem*>(built.data());
    QVERIFY(item);
    QCOMPARE(item->m_a, 1);
    QCOMPARE(item->m_name, QString::fromUtf8("永"));
    QCOMPARE(item->m_score, 2.5);
    QCOMPARE(item->m_flag, true);
    QCOMPARE(item->m_big, Q_INT64_C(12345678901234));
    QCOMPARE(item->m_code, QStringLiteral("42"));

    QVERIFY(item->m_child);
    QCOMPARE(item->m_child->m_a, 7);
    QCOMPARE(item->m_child->m_name, QStringLiteral("c"));
    QCOMPARE(item->m_child->parent(), nullptr);
    // A property whose key is absent stays null.
    QCOMPARE(item->m_absentChild, nullptr);

    // null and {} build nothing and are skipped.
    QCOMPARE(item->m_children.size(), 2);
    QCOMPARE(item->m_children.at(0)->m_a, 1);
    QCOMPARE(item->m_children.at(1)->m_a, 2);
    QCOMPARE(item->m_children.at(1)->m_name, QStringLiteral("n2"));
    QCOMPARE(item->m_children.at(1)->parent(), nullptr);

    QCOMPARE(item->m_strs, (QList<QString> { "a", "1" }));
    QCOMPARE(item->m_ints, (QList<int> { 1, 2, 3 }));
    QCOMPARE(item->m_dbls, (QList<double> { 1.5, 2.5 }));
    QCOMPARE(item->m_bools, (QList<bool> { true, false, true }));
    // Values beyond the int range are kept exactly in a qint64 list.
    QCOMPARE(item->m_longs, (QList<qint64> { Q_INT64_C(9007199254740000), 12 }));
    // The read-only property still reports its fixed value.
    QCOMPARE(item->readOnly(), QStringLiteral("fixed"));
}

void TestLNJson::inheritedPropertiesAreNotFilled()
{
    const QJsonObject json { { "own", "mine" }, { "baseName", "theirs" } };
    QScopedPointer<JsonDerived> derived(LNJson::fromJson<JsonDerived>(json));
    QVERIFY(derived);
    QCOMPARE(derived->m_own, QStringLiteral("mine"));
    // Only properties the class itself declares are filled; baseName, declared by JsonBase, keeps
    // its initial value.
    QCOMPARE(derived->m_baseName, QStringLiteral("unset"));
}

void TestLNJson::nothingToBuild_data()
{
    QTest::addColumn<QJsonValue>("root");
    // Each root builds nothing: an object with no keys, null, an array even when it holds a valid
    // object, and a string containing JSON text.
    QTest::newRow("empty object") << QJsonValue(QJsonObject());
    QTest::newRow("null") << QJsonValue(QJsonValue::Null);
    QTest::newRow("array") << QJsonValue(QJsonArray { QJsonObject { { "a", 1 } } });
    QTest::newRow("string") << QJsonValue(QStringLiteral("{\"a\":1}"));
}

void TestLNJson::nothingToBuild()
{
    QFETCH(QJsonValue, root);
    QCOMPARE(LNJson::fromJson<JsonChild>(root), nullptr);
}

void TestLNJson::noClassOrNoDefaultConstructor()
{
    // A null meta-object gives nullptr with no warning; the missing constructor logs one, and
    // ignoreMessage fails the test unless that exact text appears.
    QCOMPARE(LNJson::fromJson(static_cast<const QMetaObject*>(nullptr), QJsonObject { { "a", 1 } }), nullptr);
    QTest::ignoreMessage(QtWarningMsg, "JsonNoDefaultCtor has no Q_INVOKABLE default constructor");
    QCOMPARE(LNJson::fromJson(JsonNoDefaultCtor::staticMetaObject, QJsonObject { { "a", 1 } }), nullptr);
}

void TestLNJson::paramIsOrderedByKey()
{
    LNJsonParam param;
    param.insert("token", "t");
    param.insert("page", "1");
    param.insert("bid", "9");
    param.insert("platform", "2");
    param.insert("page_size", "20");
    // bid is inserted a second time, and the later value replaces the earlier one.
    param.insert("bid", "10");
    // Keys come back sorted, whatever the insertion order.
    QCOMPARE(param.params().keys(), (QStringList { "bid", "page", "page_size", "platform", "token" }));
    QCOMPARE(param.value("bid"), QStringLiteral("10"));
    QVERIFY(param.value("missing").isNull());
    QVERIFY(param.toJson().isEmpty());
    QVERIFY(param.toForm().isEmpty());
}

QTEST_GUILESS_MAIN(TestLNJson)
#include "tst_lnjson.moc"
