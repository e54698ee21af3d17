// Cost of the reflective mapping against hand-written reading of the same
// records, measured in the same run; the ratio is what matters.
#include "LNTools/LNJson.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

// Every property is MEMBER-backed, so the reflective path writes the same fields that mapByHand
// assigns directly; the Q_INVOKABLE constructor is what lets QMetaObject::newInstance create one
// from staticMetaObject.
class BenchItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id MEMBER m_id)
    Q_PROPERTY(QString name MEMBER m_name)
    Q_PROPERTY(QString url MEMBER m_url)
    Q_PROPERTY(double score MEMBER m_score)
    Q_PROPERTY(bool done MEMBER m_done)
    Q_PROPERTY(QList<QString> tags MEMBER m_tags)
public:
    Q_INVOKABLE explicit BenchItem(QObject* parent = nullptr)
        : QObject(parent)
    { }
    int m_id = 0;
    QString m_name;
    QString m_url;
    double m_score = 0;
    bool m_done = false;
    QList<QString> m_tags;
};

class BenchLNJson : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void handWritten();
    void reflective();
    void ratio();

private:
    static int mapByHand(const QJsonArray& array);
    static int mapByReflection(const QJsonArray& array);
    QJsonArray m_array;
};

// 1000 records with mixed types; i = 4 gives name "第4课", url "/ruda_data/4.mp4", score 1.333…,
// done true and tags a, b, c.
void BenchLNJson::initTestCase()
{
    for (int i = 0; i < 1000; ++i) {
        m_array.append(QJsonObject { { "id", i }, { "name", QStringLiteral("第%1课").arg(i) },
            { "url", QStringLiteral("/ruda_data/%1.mp4").arg(i) }, { "score", i / 3.0 }, { "done", i % 2 == 0 },
            { "tags", QJsonArray { "a", "b", "c" } } });
    }
}

// Creates and then deletes every item inside the call, so its timing includes allocation and
// destruction, as mapByReflection's does.
int BenchLNJson::mapByHand(const QJsonArray& array)
{
    QList<BenchItem*> items;
    for (const QJsonValue& value : array) {
        const QJsonObject obj = value.toObject();
        auto* item = new BenchItem;
        item->m_id = obj.value("id").toVariant().toInt();
        item->m_name = obj.value("name").toString();
        item->m_url = obj.value("url").toString();
        item->m_score = obj.value("score").toDouble();
        item->m_done = obj.value("done").toBool();
        for (const QJsonValue& tag : obj.value("tags").toArray())
            item->m_tags.append(tag.toVariant().toString());
        items.append(item);
    }
    const int count = items.size();
    qDeleteAll(items);
    return count;
}

int BenchLNJson::mapByReflection(const QJsonArray& array)
{
    QList<QObject*> items;
    // The count is the number of array values, whatever fromJson returns for each one.
    for (const QJsonValue& value : array)
        items.append(LNJson::fromJson(BenchItem::staticMetaObject, value));
    const int count = items.size();
    qDeleteAll(items);
    return count;
}

void BenchLNJson::handWritten()
{
    // QBENCHMARK repeats the body as many times as QtTest chooses; the QCOMPARE keeps the mapping
    // from being skipped.
    QBENCHMARK
    {
        QCOMPARE(mapByHand(m_array), 1000);
    }
}

void BenchLNJson::reflective()
{
    QBENCHMARK
    {
        QCOMPARE(mapByReflection(m_array), 1000);
    }
}

// Times both mappers 20 times in a row outside QBENCHMARK; per-round milliseconds are ns / 1e6 /
// 20, and a ratio above 1 means reflection costs more.
void BenchLNJson::ratio()
{
    const int rounds = 20;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i)
        mapByHand(m_array);
    const qint64 hand = timer.nsecsElapsed();
    timer.restart();
    for (int i = 0; i < rounds; ++i)
        mapByReflection(m_array);
    const qint64 reflective = timer.nsecsElapsed();
    qInfo("1000 records x %d: hand-written %.2f ms, reflective %.2f ms, ratio %.2f", rounds, hand / 1e6 / rounds,
        reflective / 1e6 / rounds, double(reflective) / double(hand));
}

QTEST_GUILESS_MAIN(BenchLNJson)
#include "bench_lnjson.moc"
