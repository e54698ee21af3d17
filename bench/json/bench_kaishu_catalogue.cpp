// Maps a regular-script catalogue of 10,000 WebApiKaishuCategoryItem objects
// twice in the same run: reflectively with LNJson::fromJson, and by hand with
// QJsonObject reads into the same classes. Prints the median times, their
// ratio, and the bare QJsonDocument::fromJson parse time of the same bytes.
#include "LNTools/LNJson.h"
#include "bench/support/BenchSummary.h"
#include "bench/support/BenchTiming.h"
#include "webapi/base/WebApiMetaTypes.h"
#include "webapi/courses/WebApiKaishuCategory.h"
#include "webapi/courses/WebApiKaishuCategoryItem.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The number of list entries the catalogue holds; the check after the timings requires both
// mappers to return exactly this many.
const int kItems = 10000;
const int kRuns = 15;

// Builds the reply envelope once, as compact JSON. Each entry carries id, type and sort as strings
// but index as a JSON number, so both mappers exercise string and numeric reads; for i = 5 the
// entry is id "1005", type "3" (5 % 3 + 1), sort "5", index 5.
QByteArray catalogueBytes()
{
    QJsonArray list;
    for (int i = 0; i < kItems; ++i) {
        list.append(QJsonObject { { "id", QString::number(1000 + i) }, { "type", QString::number(i % 3 + 1) },
            { "title", QStringLiteral("楷书第%1课 横竖撇捺").arg(i + 1) }, { "sort", QString::number(i) },
            { "index", i } });
    }
    const QJsonObject data { { "disable_id", QJsonArray { "17", "23" } }, { "list", list } };
    const QJsonObject envelope { { "code", 200 }, { "msg", "ok" }, { "time", 1765526400 }, { "data", data } };
    return QJsonDocument(envelope).toJson(QJsonDocument::Compact);
}

// Returns nullptr when `data` is not an object or is an empty one; otherwise the caller owns the
// returned category, which the timed lambda wraps in a QScopedPointer.
WebApiKaishuCategory* mapByHand(const QJsonValue& data)
{
    const QJsonObject obj = data.toObject();
    if (obj.isEmpty())
        return nullptr;
    auto* category = new WebApiKaishuCategory;
    QList<QString> disabled;
    for (const QJsonValue& v : obj.value(QStringLiteral("disable_id")).toArray())
        disabled.append(v.toString());
    category->setDisableId(disabled);
    const QJsonArray array = obj.value(QStringLiteral("list")).toArray();
    QList<WebApiKaishuCategoryItem*> items;
    items.reserve(array.size());
    for (const QJsonValue& v : array) {
        const QJsonObject o = v.toObject();
        auto* item = new WebApiKaishuCategoryItem;
        item->setId(o.value(QStringLiteral("id")).toString());
        item->setType(o.value(QStringLiteral("type")).toString());
        item->setTitle(o.value(QStringLiteral("title")).toString());
        item->setSort(o.value(QStringLiteral("sort")).toString());
        // JSON numbers are doubles, so index goes through toVariant().toInt() to land in the int
        // setter.
        item->setIndex(o.value(QStringLiteral("index")).toVariant().toInt());
        items.append(item);
    }
    category->setList(items);
    return category;
}

// Median of kRuns timings of `run` in microseconds; `run` returns a checksum.
double medianMicros(const std::function<int()>& run, int* checksum)
{
    // The lambda always reports success, so every run counts; `checksum` ends up holding the value
    // of the last run.
    return BenchTiming::medianNs(kRuns, [&] {
        *checksum = run();
        return true;
    }) / 1000.0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    WebApiMetaTypes::registerAll();
    const QByteArray bytes = catalogueBytes();
    // Parsed once, outside any timing, so both mappers start from the same QJsonValue and the
    // parse cost is measured only in its own row.
    const QJsonValue data = QJsonDocument::fromJson(bytes).object().value(QStringLiteral("data"));

    int parsed = 0, reflective = 0, byHand = 0;
    // This checksum is the data object's key count (disable_id and list), not an item count, so it
    // is not checked below.
    const double parseUs = medianMicros(
        [&] { return QJsonDocument::fromJson(bytes).object().value(QStringLiteral("data")).toObject().size(); },
        &parsed);
    const double reflectiveUs = medianMicros(
        [&] {
            QScopedPointer<WebApiKaishuCategory> c(LNJson::fromJson<WebApiKaishuCategory>(data));
            // A null mapping yields -1, which fails the item-count check after the timings.
            return c ? c->list().size() : -1;
        },
        &reflective);
    const double handUs = medianMicros(
        [&] {
            QScopedPointer<WebApiKaishuCategory> c(mapByHand(data));
            return c ? c->list().size() : -1;
        },
        &byHand);

    // Catches a mapper that lost entries or returned nothing, so a fast but wrong mapping cannot
    // produce a result.
    if (reflective != kItems || byHand != kItems) {
        std::fprintf(stderr, "mapping failed: reflective %d, by hand %d items\n", reflective, byHand);
        return 1;
    }
    std::printf("catalogue: %d WebApiKaishuCategoryItem objects, %d bytes, median of %d runs\n", kItems,
        int(bytes.size()), kRuns);
    std::printf("QJsonDocument::fromJson parse:     %10.0f us\n", parseUs);
    std::printf("LNJson::fromJson (reflective):     %10.0f us\n", reflectiveUs);
    std::printf("hand-written QJsonObject reading:  %10.0f us\n", handUs);
    // Above 1 means the reflective mapping is slower than the hand-written one.
    std::printf("ratio reflective / hand-written:   %10.2f\n", reflectiveUs / handUs);
    std::printf("ratio reflective / parse:          %10.2f\n", reflectiveUs / parseUs);
    BenchSummary::row("LNJson::fromJson 10,000 items (us) vs hand-written", reflectiveUs, handUs, 1.5,
        BenchSummary::AtMost);
    return 0;
}
