#pragma once
// The search field's controller: holds the index (built and saved on a worker
// thread, swapped in on the GUI thread), feeds it from the content replies of
// this sitting (and whatever else hands it replies through feed()), answers
// the field after every key, and fetches the catalogues it has not seen yet
// ("更新索引", and quietly, bounded, after sign-in).
#include "LNTools/LNHttpRequest.h"
#include "windows/search/SearchFeed.h"
#include "windows/search/SearchIndex.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QThreadPool>
#include <QVariantList>
#include <atomic>
#include <memory>

class QNetworkReply;
class WebApiBase;

class SearchController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList results READ results NOTIFY resultsChanged)
    Q_PROPERTY(QString query READ query NOTIFY resultsChanged)
    Q_PROPERTY(int entryCount READ entryCount NOTIFY indexChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    Q_PROPERTY(int refreshDone READ refreshDone NOTIFY refreshingChanged)
    Q_PROPERTY(int refreshTotal READ refreshTotal NOTIFY refreshingChanged)
    Q_PROPERTY(bool backgroundRefresh READ backgroundRefresh WRITE setBackgroundRefresh NOTIFY refreshingChanged)

public:
    // The quiet refresh after sign-in sends at most this many requests.
    static constexpr int kBackgroundRequestLimit = 150;
    // It starts this long after the window, so the first screen loads first.
    static constexpr int kBackgroundDelayMs = 3000;

    explicit SearchController(QObject* parent = nullptr);
    ~SearchController() override;

    // "ZiRUziz.idx" beside the settings file.
    static QString indexPath();
    // Test seam: another index file (empty: the default again).
    static void setIndexPathForTests(const QString& path);

    QVariantList results() const { return m_results; }
    QString query() const { return m_strQuery; }
    int entryCount() const { return m_pIndex ? m_pIndex->size() : 0; }
    bool refreshing() const { return !m_queue.isEmpty() || m_pRequest; }
    int refreshDone() const { return m_nRefreshDone; }
    int refreshTotal() const { return m_nRefreshTotal; }
    bool backgroundRefresh() const { return m_bBackground; }
    // True while replies wait for the index thread or a build runs.
    bool building() const { return m_nPending > 0; }
    void setBackgroundRefresh(bool on);

    // The current index (never null).
    std::shared_ptr<const SearchIndex> index() const { return m_pIndex; }

    // Results for `text`, grouped: [{module, moduleName, firstInGroup, title,
    // chars, screen, args, item, tab}].
    Q_INVOKABLE void search(const QString& text);
    // Fetches every catalogue again (new lessons show up) and the lessons
    // the index has not seen yet.
    Q_INVOKABLE void refresh();
    // Hands one content reply to the index (the replies of this sitting come
    // here by themselves; a local store of replies feeds its own the same way).
    void feed(const SearchFeed::Reply& reply);

signals:
    void resultsChanged();
    void indexChanged();
    void refreshingChanged();

private:
    void onReply(const QString& url, const QMap<QString, QString>& fields, const QByteArray& body);
    // Runs `work` on the index thread, in order with every other change.
    void post(const std::function<void()>& work);
    struct Store;
    void ingest(const std::shared_ptr<Store>& store, const SearchFeed::Reply& reply);
    void applyIndex(std::shared_ptr<const SearchIndex> index, const QStringList& seen);
    // Queues the requests (those already seen only when `again`) within the budget.
    void enqueue(const QVector<SearchFeed::Request>& requests, int limit, bool again = false);
    void sendNext();

    QThreadPool m_worker;
    std::atomic<int> m_nPending { 0 };
    // Touched by the index thread's jobs only.
    std::shared_ptr<Store> m_pStore;

    std::shared_ptr<const SearchIndex> m_pIndex;
    QSet<QString> m_seen; // request keys of the replies the index holds
    QString m_strQuery;
    QVariantList m_results;

    WebApiBase* m_pApi = nullptr;
    QVector<SearchFeed::Request> m_queue;
    QPointer<LNHttpRequest> m_pRequest;
    int m_nRefreshDone = 0;
    int m_nRefreshTotal = 0;
    int m_nRequestBudget = 0;
    bool m_bBackground = false;
    bool m_bBackgroundStarted = false;
};
