/*
 * Tests LNListModel over TestRowItem. Roles come from the item type's own declared properties, and
 * data() reads the property named by a role. An append or a removal emits one batched signal, and
 * the model deletes its items unless a removal asks to hand one back. TestRowItem counts its
 * destructions through an optional int pointer, so each test can see exactly which items were
 * deleted and by whom.
 */
#include <QSignalSpy>
#include <QtTest>

#include "LNTools/LNListModel.h"

// Declares two constant properties, name and stars; the model is expected to expose them as roles
// 257 and 258, in declaration order.
class TestRowItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(int stars READ stars CONSTANT)

public:
    TestRowItem(const QString& name, int stars, int* deletions = nullptr)
        : m_name(name)
        , m_stars(stars)
        , m_deletions(deletions)
    { }
    // Counts the deletion only when a counter was given; items made with nullptr are deleted
    // without being counted.
    ~TestRowItem() override
    {
        if (m_deletions)
            ++*m_deletions;
    }
    QString name() const { return m_name; }
    int stars() const { return m_stars; }

private:
    QString m_name;
    int m_stars;
    int* m_deletions;
};

using Model = LNListModel<TestRowItem>;

class TstListModel : public QObject
{
    Q_OBJECT

    QList<TestRowItem*> makeItems(int n, int* deletions)
    {
        // Items are named item0 to item(n-1) with stars equal to their index, so a star count also
        // tells the item's original row.
        QList<TestRowItem*> items;
        for (int i = 0; i < n; ++i)
            items << new TestRowItem(QStringLiteral("item%1").arg(i), i, deletions);
        return items;
    }

private slots:
    void rolesAreTheItemsOwnProperties()
    {
        Model model;
        const QHash<int, QByteArray> roles = model.roleNames();
        QCOMPARE(roles.size(), 2); // objectName is inherited, not a role
        QCOMPARE(roles.value(257), QByteArray("name"));
        QCOMPARE(roles.value(258), QByteArray("stars"));
    }

    void dataReadsThePropertyOfTheRole()
    {
        Model model;
        model.append(new TestRowItem(QStringLiteral("甲"), 3));
        const QModelIndex idx = model.index(0);
        QCOMPARE(model.data(idx, 257).toString(), QStringLiteral("甲"));
        QCOMPARE(model.data(idx, 258).toInt(), 3);
        QVERIFY(!model.data(idx, 300).isValid()); // not in the role map
        // DisplayRole is not in the role map either, so it yields an invalid QVariant like any
        // unknown role.
        QVERIFY(!model.data(idx, Qt::DisplayRole).isValid());
        QVERIFY(!model.data(model.index(5), 257).isValid()); // outside the rows
    }

    void appendIsOneInsertion()
    {
        Model model;
        model.append(new TestRowItem(QStringLiteral("a"), 0));
        QSignalSpy spy(&model, &QAbstractItemModel::rowsInserted);
        model.append(makeItems(3, nullptr));
        QCOMPARE(spy.count(), 1);
        // rowsInserted carries (parent, first, last): three items appended after one existing row
        // give first 1 and last 3.
        QCOMPARE(spy.at(0).at(1).toInt(), 1);
        QCOMPARE(spy.at(0).at(2).toInt(), 3);
        QCOMPARE(model.rowCount(), 4);
    }

    void removeAllIsOneRemovalAndDeletes()
    {
        int deletions = 0;
        Model model;
        model.append(makeItems(3, &deletions));
        QSignalSpy spy(&model, &QAbstractItemModel::rowsRemoved);
        // Index -1 removes every row as a single rowsRemoved for rows 0 to 2; with true each item
        // is deleted, so nothing is returned.
        QCOMPARE(model.remove(-1, true), nullptr);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(1).toInt(), 0);
        QCOMPARE(spy.at(0).at(2).toInt(), 2);
        QCOMPARE(deletions, 3);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.remove(-1, true), nullptr); // empty: nothing happens
        QCOMPARE(spy.count(), 1);
    }

    void removeOneKeepsItWhenAsked()
    {
        int deletions = 0;
        Model model;
        model.append(makeItems(3, &deletions));
        // With false the item leaves the model but is not deleted; the caller owns it, hence the
        // delete at the end of the test.
        TestRowItem* kept = model.remove(1, false);
        QVERIFY(kept);
        QCOMPARE(kept->name(), QStringLiteral("item1"));
        QCOMPARE(deletions, 0);
        QCOMPARE(model.rowCount(), 2);
        // Rows after the removed one shift up, so item2 now sits at row 1.
        QCOMPARE(model.data(model.index(1), 257).toString(), QStringLiteral("item2"));
        delete kept;
    }

    void removeOutOfRangeDoesNothing_data()
    {
        QTest::addColumn<int>("index");
        // -1 is the "all rows" index, so only values below it, and 3 (equal to the row count) or
        // more, fall outside.
        QTest::newRow("below -1") << -2;
        QTest::newRow("at the end") << 3;
        QTest::newRow("beyond") << 10;
    }
    void removeOutOfRangeDoesNothing()
    {
        QFETCH(int, index);
        Model model;
        model.append(makeItems(3, nullptr));
        QSignalSpy spy(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
        QCOMPARE(model.remove(index, true), nullptr);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(model.rowCount(), 3);
    }

    void removeFirstTakesTheFirstMatch()
    {
        int deletions = 0;
        Model model;
        model.append(makeItems(4, &deletions));
        QSignalSpy spy(&model, &QAbstractItemModel::rowsRemoved);
        // Stars are 0 to 3, so the first item with stars of 2 or more is row 2, and the removal
        // reports first and last as 2.
        TestRowItem* taken = model.removeFirst([](TestRowItem* it) { return it->stars() >= 2; }, false);
        QVERIFY(taken);
        QCOMPARE(taken->stars(), 2);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(1).toInt(), 2);
        QCOMPARE(spy.at(0).at(2).toInt(), 2);
        delete taken;

        // The stars-0 item is row 0; with true it is deleted and the call returns nullptr instead
        // of the item.
        QCOMPARE(model.removeFirst([](TestRowItem* it) { return it->stars() == 0; }, true), nullptr);
        QCOMPARE(deletions, 2); // the taken one (by hand) and the deleted one
        // Four rows minus the taken one and the deleted one leave two.
        QCOMPARE(model.rowCount(), 2);
    }

    void removeFirstWithoutMatchChangesNothing()
    {
        Model model;
        model.append(makeItems(3, nullptr));
        QSignalSpy spy(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
        QCOMPARE(model.removeFirst([](TestRowItem*) { return false; }, true), nullptr);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(model.rowCount(), 3);
    }

    void destructorDeletesRemainingItems()
    {
        int deletions = 0;
        {
            // The model goes out of scope here, and its destructor must delete both items it still
            // holds.
            Model model;
            model.append(makeItems(2, &deletions));
        }
        QCOMPARE(deletions, 2);
    }
};

QTEST_GUILESS_MAIN(TstListModel)
#include "tst_listmodel.moc"
