/*
 * Keeps the search index in two halves. One is a Store of entries and request keys, changed only
 * by jobs on a one-thread pool. The other is an immutable SearchIndex with a set of seen request
 * keys, used on the GUI thread. Replies, whether tapped from the web layer or handed to feed(),
 * are parsed and merged by those jobs; the last job of a burst builds and saves an index and
 * queues it to applyIndex, which swaps it in and reruns the query. A refresh queue sends catalogue
 * requests one at a time within a budget and queues their follow-ups.
 */
#include "windows/search/SearchController.h"

#include "LNTools/LNHttpRequest.h"
#include "LNTools/LNAppPaths.h"
#include "LNTools/LNJsonResult.h"
#include "LNTools/LNTool.h"
#include "app/AppGlobal.h"
#include "app/UserInfo.h"
#include "webapi/base/WebApiBase.h"
#include "webapi/base/WebApiForm.h"
#include "webapi/base/WebApiReplyTap.h"
#include "windows/search/SearchText.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QTimer>

namespace {
QString& testIndexPath()
{
    static QString path;
    return path;
}

// The reply's "data" when its code says success.
bool dataOf(const QByteArray& body, QJsonValue* data)
{
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonObject o = doc.object();
    // The code goes through QVariant, so a numeric 200 and a string "200" both pass. A parse
    // error, a non-object body or any other code returns false and leaves *data untouched.
    if (o.value(QStringLiteral("code")).toVariant().toInt() != 200)
        return false;
    *data = o.value(QStringLiteral("data"));
    return true;
}
} // namespace

// The entries as the index thread keeps them, by key.
struct SearchController::Store
{
    QString path;
    QVector<SearchEntry> entries;
    QHash<QString, int> byKey;
    QStringList seen;

    // New keys append and record their position in byKey, which never shifts. A known key takes
    // only non-empty fields, and tab only when it is not negative. Example: a catalogue row titled
    // "X", followed by a lesson reply with no title, chars "大小" and tab 3, leaves title "X", chars
    // "大小", tab 3.
    void merge(const SearchEntry& e)
    {
        const QString key = e.key();
        auto found = byKey.constFind(key);
        if (found == byKey.constEnd()) {
            byKey.insert(key, entries.size());
            entries.append(e);
            return;
        }
        // A lesson reply adds characters to the catalogue's entry; neither wipes the other.
        SearchEntry& old = entries[found.value()];
        if (!e.title.isEmpty())
            old.title = e.title;
        if (!e.chars.isEmpty())
            old.chars = e.chars;
        if (e.tab >= 0)
            old.tab = e.tab;
        if (!e.screen.isEmpty())
            old.screen = e.screen;
        if (!e.args.isEmpty())
            old.args = e.args;
    }
};

SearchController::SearchController(QObject* parent)
    : QObject(parent)
    , m_pStore(std::make_shared<Store>())
    , m_pIndex(std::make_shared<const SearchIndex>())
    , m_pApi(new WebApiBase(this, this))
{
    // One thread makes the jobs run one after another in posting order, which is what lets Store
    // go without a lock.
    m_worker.setMaxThreadCount(1);
    m_pStore->path = indexPath();
    auto store = m_pStore;
    // Loading the saved file is the first job, so later replies merge onto it. Until its
    // applyIndex arrives, m_pIndex is the default-built index made above.
    post([this, store] {
        QStringList seen;
        const QVector<SearchEntry> entries = SearchIndex::load(store->path, &seen);
        for (const SearchEntry& e : entries)
            store->merge(e);
        store->seen = seen;
        QElapsedTimer t;
        t.start();
        auto index = std::make_shared<const SearchIndex>(store->entries);
        qCInfo(lcSearch) << "index loaded:" << index->size() << "entries in" << t.elapsed() << "ms";
        QMetaObject::invokeMethod(
            this, [this, index, seen] { applyIndex(index, seen); }, Qt::QueuedConnection);
    });
    // The first lambda filters by endpoint, so only endpoints SearchFeed::reads accepts reach
    // onReply.
    WebApiReplyTap::setObserver(
        this, [](const QString& url) { return SearchFeed::reads(SearchFeed::endpointOf(url)); },
        [this](const QString& url, const QMap<QString, QString>& fields, const QByteArray& body) {
            onReply(url, fields, body);
        });
}

SearchController::~SearchController()
{
    // The tap is removed first so no new job is posted while the pool drains. Waiting matters
    // because every posted job captures this.
    WebApiReplyTap::removeObserver(this);
    m_queue.clear();
    // What is queued is dropped; a build under way ends (and saves) first.
    m_worker.clear();
    m_worker.waitForDone();
}

QString SearchController::indexPath()
{
    const QString& overridden = testIndexPath();
    return overridden.isEmpty() ? LNAppPaths::dataFile(QStringLiteral("ZiRUziz.idx")) : overridden;
}

void SearchController::setIndexPathForTests(const QString& path)
{
    testIndexPath() = path;
}

void SearchController::post(const std::function<void()>& work)
{
    // Counted before start and uncounted after the work, on the worker. The counter is atomic
    // because both threads change it and building() reads it.
    ++m_nPending;
    m_worker.start([this, work] {
        work();
        --m_nPending;
    });
}

void SearchController::onReply(const QString& url, const QMap<QString, QString>& fields, const QByteArray& body)
{
    const QString endpoint = SearchFeed::endpointOf(url);
    // Marked on the GUI thread at once, before parsing, so a refresh enqueued meanwhile skips the
    // request, even if the body later fails dataOf.
    m_seen.insert(SearchFeed::requestKey(endpoint, fields));
    // The body is parsed on the index thread: a large catalogue costs the GUI nothing.
    auto store = m_pStore;
    post([this, store, endpoint, fields, body] {
        QJsonValue data;
        if (dataOf(body, &data))
            ingest(store, SearchFeed::Reply { endpoint, fields, data });
    });
}

void SearchController::feed(const SearchFeed::Reply& reply)
{
    if (!SearchFeed::reads(reply.endpoint))
        return;
    m_seen.insert(SearchFeed::requestKey(reply.endpoint, reply.fields));
    auto store = m_pStore;
    post([this, store, reply] { ingest(store, reply); });
}

void SearchController::ingest(const std::shared_ptr<Store>& store, const SearchFeed::Reply& reply)
{
    for (const SearchEntry& e : SearchFeed::entriesFrom(reply))
        store->merge(e);
    const QString key = SearchFeed::requestKey(reply.endpoint, reply.fields);
    if (!store->seen.contains(key))
        store->seen.append(key);
    // Replies arriving together make one build: only the last of them builds.
    if (m_nPending > 1)
        return;
    QElapsedTimer t;
    t.start();
    auto index = std::make_shared<const SearchIndex>(store->entries);
    // Saved together with the seen keys, so the constructor's load job restores both.
    index->save(store->path, store->seen);
    qCDebug(lcSearch) << "index built:" << index->size() << "entries in" << t.elapsed() << "ms";
    const QStringList seen = store->seen;
    QMetaObject::invokeMethod(
        this, [this, index, seen] { applyIndex(index, seen); }, Qt::QueuedConnection);
}

void SearchController::applyIndex(std::shared_ptr<const SearchIndex> index, const QStringList& seen)
{
    m_pIndex = std::move(index);
    for (const QString& key : seen)
        m_seen.insert(key);
    emit indexChanged();
    if (!m_strQuery.isEmpty())
        search(m_strQuery);
}

void SearchController::search(const QString& text)
{
    m_strQuery = text.left(SearchIndex::kMaxQueryChars);
    m_results.clear();
    const QVector<SearchIndex::Hit> hits = m_pIndex->find(m_strQuery);
    QString lastModule;
    for (const SearchIndex::Hit& h : hits) {
        const SearchEntry& e = m_pIndex->entries().at(h.entry);
        QVariantMap row;
        row.insert(QStringLiteral("module"), e.module);
        row.insert(QStringLiteral("moduleName"), SearchFeed::moduleName(e.module));
        // True for the first row and for each row whose module differs from the one before, so
        // each run of rows from one module gets one heading.
        row.insert(QStringLiteral("firstInGroup"), e.module != lastModule);
        row.insert(QStringLiteral("title"), e.title);
        row.insert(QStringLiteral("chars"), e.chars);
        row.insert(QStringLiteral("screen"), e.screen);
        row.insert(QStringLiteral("args"), e.args);
        row.insert(QStringLiteral("item"), e.item);
        row.insert(QStringLiteral("tab"), e.tab);
        m_results.append(row);
        lastModule = e.module;
    }
    emit resultsChanged();
}

void SearchController::setBackgroundRefresh(bool on)
{
    if (m_bBackground == on)
        return;
    m_bBackground = on;
    emit refreshingChanged();
    // The delayed fetch is armed only on the first switch-on; later toggles just change the flag
    // the timer reads when it fires.
    if (!on || m_bBackgroundStarted)
        return;
    m_bBackgroundStarted = true;
    // Quiet and bounded: only when signed in, after the first screen has loaded.
    QTimer::singleShot(kBackgroundDelayMs, this, [this] {
        const UserInfo* user = AppGlobal::instance()->userInfo();
        // Skipped when the flag went off during the delay or no user token is held; requests
        // already seen are not queued.
        if (m_bBackground && user && !user->token().isEmpty())
            enqueue(SearchFeed::catalogueRequests(), kBackgroundRequestLimit);
    });
}

void SearchController::refresh()
{
    // With again set, even requests whose replies the index holds are queued. When idle, all 17
    // catalogue requests go in, leaving a budget of 133 for follow-ups.
    enqueue(SearchFeed::catalogueRequests(), kBackgroundRequestLimit, true);
}

void SearchController::enqueue(const QVector<SearchFeed::Request>& requests, int limit, bool again)
{
    // Counters and budget reset only when nothing is queued or in flight. While a refresh runs,
    // new requests, including follow-ups passed a limit of 0, draw on what is left of the first
    // budget.
    if (!refreshing()) {
        m_nRefreshDone = 0;
        m_nRefreshTotal = 0;
        m_nRequestBudget = limit;
    }
    for (const SearchFeed::Request& r : requests) {
        if (m_nRequestBudget <= 0)
            break;
        if (!again && m_seen.contains(SearchFeed::requestKey(r.endpoint, r.fields)))
            continue;
        m_queue.append(r);
        --m_nRequestBudget;
        ++m_nRefreshTotal;
    }
    emit refreshingChanged();
    sendNext();
}

void SearchController::sendNext()
{
    if (m_pRequest || m_queue.isEmpty())
        return;
    const SearchFeed::Request r = m_queue.takeFirst();
    WebApiForm form = WebApiForm::tokenAndPlatform(QStringLiteral("2"));
    for (auto it = r.fields.cbegin(); it != r.fields.cend(); ++it)
        form.add(it.key(), it.value());
    // One at a time: the refresh never competes with the screens for the network.
    m_pRequest = form.post(m_pApi, WebApiBase::apiUrl(r.prefix, r.endpoint), [r](QObject* owner, QNetworkReply* reply) {
        auto* self = qobject_cast<SearchController*>(owner);
        if (!self)
            return;
        LNJsonResult result(reply);
        if (result.isSuccess())
            self->enqueue(SearchFeed::followUps({ r.endpoint, r.fields, result.data() }), 0);
        else if (result.code() != LNJsonResult::CodeCanceled)
            qCInfo(lcSearch) << "refresh:" << r.endpoint << "failed:" << result.code();
        self->m_pRequest = nullptr;
        ++self->m_nRefreshDone;
        emit self->refreshingChanged();
        self->sendNext();
    });
    // When post starts no request, the entry still counts as done, and the next send waits for the
    // event loop instead of recursing.
    if (!m_pRequest) {
        ++m_nRefreshDone;
        QTimer::singleShot(0, this, &SearchController::sendNext);
    }
}
