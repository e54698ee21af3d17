/*
 * Checks that LN_PROPERTY and LN_CHILD_LIST_PROPERTY produce real Qt properties, and that
 * LNJson::fromJson can fill objects built from them. metaObject reads moc's view of PropItem, and
 * two tests exercise the generated getters, setters and change signals. The remaining tests parse
 * JSON into PropItem and PropOwner, including nested PropChild objects and lists of them.
 * PropOwner's list property takes ownership of its items, while PropItem frees its pointer
 * properties in its own destructor.
 */
#include "LNTools/LNJson.h"
#include "LNTools/LNProperty.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMetaProperty>
#include <QtTest>

class PropChild : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, name, setName)
public:
    // Invokable, so the type can be built through its meta-object, which the nested JSON values in
    // these tests rely on.
    Q_INVOKABLE explicit PropChild(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

class PropItem : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, id, setId)
    LN_PROPERTY(int, count, setCount)
    LN_PROPERTY(double, score, setScore)
    LN_PROPERTY(bool, done, setDone)
    LN_PROPERTY(qint64, big, setBig)
    LN_PROPERTY(QList<QString>, words, setWords)
    LN_PROPERTY(PropChild*, child, setChild)
    LN_PROPERTY(QList<PropChild*>, children, setChildren)
public:
    Q_INVOKABLE explicit PropItem(QObject* parent = nullptr)
        : QObject(parent)
    { }
    // Frees whatever child and children point to when the item goes, including the objects
    // fromJson created for it.
    ~PropItem() override
    {
        delete child();
        qDeleteAll(children());
    }
};

// Owns the items of its list.
class PropOwner : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, title, setTitle)
    LN_CHILD_LIST_PROPERTY(PropChild, items, setItems)
public:
    Q_INVOKABLE explicit PropOwner(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

class TestLNProperty : public QObject
{
    Q_OBJECT

private slots:
    // Registers the pointer and pointer-list types used by the properties before any test reads or
    // writes them.
    void initTestCase()
    {
        qRegisterMetaType<PropChild*>();
        qRegisterMetaType<QList<PropChild*>>();
        qRegisterMetaType<PropOwner*>();
    }

    // moc sees every property in declaration order, readable, writable and
    // notifying through its own nameChanged() signal.
    void metaObject()
    {
        const QMetaObject& mo = PropItem::staticMetaObject;
        const QList<QByteArray> names { "id", "count", "score", "done", "big", "words", "child", "children" };
        // moc spells qint64 as qlonglong.
        const QList<QByteArray> types { "QString", "int", "double", "bool", "qlonglong", "QList<QString>", "PropChild*",
            "QList<PropChild*>" };
        // Subtracting the offset leaves only PropItem's own properties, not QObject's objectName,
        // so exactly eight must appear.
        QCOMPARE(mo.propertyCount() - mo.propertyOffset(), names.size());
        for (int i = 0; i < names.size(); ++i) {
            const QMetaProperty p = mo.property(mo.propertyOffset() + i);
            QCOMPARE(QByteArray(p.name()), names[i]);
            QCOMPARE(QByteArray(p.typeName()), types[i]);
            QVERIFY(p.isReadable());
            QVERIFY(p.isWritable());
            QVERIFY(p.hasNotifySignal());
            QCOMPARE(p.notifySignal().methodSignature(), names[i] + "Changed()");
            QCOMPARE(p.notifySignal().methodType(), QMetaMethod::Signal);
        }
    }

    // Every property starts value-initialised: empty strings and lists, zero numbers, false and a
    // null pointer.
    void defaultsAreValueInitialised()
    {
        PropItem item;
        QCOMPARE(item.id(), QString());
        QCOMPARE(item.count(), 0);
        QCOMPARE(item.score(), 0.0);
        QCOMPARE(item.done(), false);
        QCOMPARE(item.big(), qint64(0));
        QVERIFY(item.words().isEmpty());
        QCOMPARE(item.child(), nullptr);
        QVERIFY(item.children().isEmpty());
    }

    // The setter and setProperty emit once per change, never for the same value.
    void setterEmitsOnlyOnChange()
    {
        PropItem item;
        QSignalSpy spy(&item, &PropItem::countChanged);
        item.setCount(3);
        item.setCount(3);
        QCOMPARE(spy.count(), 1);
        // setProperty returns true even when the value is unchanged, yet the signal fires only
        // once, so it goes through the same equality check as setCount.
        QVERIFY(item.setProperty("count", 4));
        QVERIFY(item.setProperty("count", 4));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(item.count(), 4);

        // The string-based SIGNAL form works too, so idChanged exists under that exact signature.
        QSignalSpy idSpy(&item, SIGNAL(idChanged()));
        item.setId(QStringLiteral("a"));
        item.setId(QStringLiteral("a"));
        QCOMPARE(idSpy.count(), 1);
    }

    void fromJsonReadsTheProperties()
    {
        // 2^53-1 is the largest integer a double holds exactly, so big must survive JSON's number
        // type; the 1 in words must arrive as the text "1".
        const QJsonObject json { { "id", "k1" }, { "count", 7 }, { "score", 2.5 }, { "done", true },
            { "big", 9007199254740991LL }, { "words", QJsonArray { "a", 1 } },
            { "child", QJsonObject { { "name", "c" } } },
            { "children", QJsonArray { QJsonObject { { "name", "x" } }, QJsonObject { { "name", "y" } } } } };
        // Wrapping the object under "data" and passing that key makes fromJson read the nested
        // object. QScopedPointer deletes the item, and the item's destructor deletes its child
        // objects.
        QScopedPointer<PropItem> item(LNJson::fromJson<PropItem>(QJsonObject { { "data", json } }, "data"));
        QVERIFY(item);
        QCOMPARE(item->id(), QStringLiteral("k1"));
        QCOMPARE(item->count(), 7);
        QCOMPARE(item->score(), 2.5);
        QCOMPARE(item->done(), true);
        QCOMPARE(item->big(), 9007199254740991LL);
        QCOMPARE(item->words(), (QList<QString> { "a", "1" }));
        QVERIFY(item->child());
        QCOMPARE(item->child()->name(), QStringLiteral("c"));
        QCOMPARE(item->children().size(), 2);
        QCOMPARE(item->children().at(1)->name(), QStringLiteral("y"));
    }

    // A child list adopts what it is given and deletes what a new list drops.
    void childListOwnsItsItems()
    {
        PropOwner owner;
        QSignalSpy spy(&owner, &PropOwner::itemsChanged);
        // A QPointer turns null when its object is deleted, so the test can see which items the
        // owner freed.
        QPointer<PropChild> a = new PropChild;
        QPointer<PropChild> b = new PropChild;
        owner.setItems({ a, b });
        QCOMPARE(spy.count(), 1);
        QCOMPARE(a->parent(), &owner);
        // Setting the same list again changes nothing and emits nothing.
        owner.setItems({ a, b });
        QCOMPARE(spy.count(), 1);
        // Dropping a from the list deletes it; b, still listed, keeps the owner as its parent.
        owner.setItems({ b });
        QCOMPARE(spy.count(), 2);
        QVERIFY(a.isNull());
        QCOMPARE(b->parent(), &owner);

        // Offset plus one, because title is PropOwner's first property and items its second.
        const QMetaProperty p = PropOwner::staticMetaObject.property(PropOwner::staticMetaObject.propertyOffset() + 1);
        QCOMPARE(QByteArray(p.name()), QByteArray("items"));
        QCOMPARE(p.notifySignal().methodSignature(), QByteArray("itemsChanged()"));

        const QJsonObject json { { "title", "t" },
            { "items", QJsonArray { QJsonObject { { "name", "x" } }, QJsonObject { { "name", "y" } } } } };
        // Without a key, fromJson reads the top-level object, and the items it creates are
        // parented to the new owner.
        QScopedPointer<PropOwner> read(LNJson::fromJson<PropOwner>(json));
        QVERIFY(read);
        QCOMPARE(read->title(), QStringLiteral("t"));
        QCOMPARE(read->items().size(), 2);
        QCOMPARE(read->items().at(0)->name(), QStringLiteral("x"));
        QCOMPARE(read->items().at(0)->parent(), read.data());
    }
};

QTEST_MAIN(TestLNProperty)
#include "tst_lnproperty.moc"
