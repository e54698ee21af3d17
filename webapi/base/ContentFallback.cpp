/*
 * Sends every service post and puts the content store in its path. For endpoints matching the kept
 * prefixes, each call looks up a saved reply keyed by user, endpoint and fields. While the offline
 * state is on, that reply answers on the next event-loop turn without any network traffic.
 * Otherwise the live reply is saved when both its HTTP status and its JSON "code" are 200. A saved
 * reply also answers when the post fails at the transport level, or when no answer arrives within
 * graceMs(). Live replies report reachability to OfflineState, and a dry-run pointer turns post()
 * into a plain store lookup.
 */
#include "webapi/base/ContentFallback.h"

#include "LNTools/LNHttpClient.h"
#include "LNTools/LNHttpRequest.h"
#include "LNTools/LNJsonParam.h"
#include "LNTools/LNLogCategories.h"
#include "LNTools/LNNetworkError.h"
#include "app/AppGlobal.h"
#include "app/ContentStore.h"
#include "app/OfflineState.h"
#include "app/UserInfo.h"
#include "webapi/base/OfflineProbe.h"
#include "webapi/base/StoredReply.h"
#include "webapi/base/WebApiBase.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QTimer>
#include <memory>

namespace {
// A function-local static, so that setGraceMsForTests() can change the grace for every later call;
// it starts at kGraceMs (600).
int& graceMs()
{
    static int ms = ContentFallback::kGraceMs;
    return ms;
}

// A reply worth keeping: the server's own answer with code 200.
bool isSuccessEnvelope(const QByteArray& body)
{
    // A body that is not JSON gives an empty object and an undefined value, so it is never saved;
    // a string such as "200" fails isDouble() and is not saved either.
    const QJsonValue code = QJsonDocument::fromJson(body).object().value(QLatin1String("code"));
    return code.isDouble() && code.toDouble() == 200.0;
}

// A reply that carries any HTTP status, a 500 included, counts as reachable; a reply with neither
// a transport failure nor a status changes nothing.
void noteReachability(QNetworkReply* reply)
{
    if (LNNetworkError::isTransportFailure(reply))
        OfflineState::instance()->reportUnreachable();
    else if (reply && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        OfflineState::instance()->reportReachable();
}

// The reply is already finished, so the callback reads it synchronously; deleteLater() keeps it
// alive until the callback has returned.
void answerFromStore(const QString& url, const ContentStore::Entry& saved, QObject* owner, const LNHttpCallback& callback)
{
    OfflineState::instance()->reportServedFromStore(saved.savedAt);
    StoredReply* reply = StoredReply::answered(QUrl(url), saved.body);
    callback(owner, reply);
    reply->deleteLater();
}

// Set while savedReplyOf() runs its call: posts look in the store and send nothing.
struct DryRun
{
    QByteArray body;
};
// Null outside savedReplyOf(); while it is set, post() only reads the store.
DryRun* s_pDryRun = nullptr;

// Shared by the live continuation and the grace timer, so only one of them answers the caller.
struct CallState
{
    bool answered = false; // the continuation has run (from the store)
};
} // namespace

void ContentFallback::setGraceMsForTests(int ms)
{
    graceMs() = ms;
}

QString ContentFallback::endpointOf(const QString& url)
{
    const QString base = WebApiBase::baseUrl();
    return url.startsWith(base) ? url.mid(base.size()) : QString();
}

bool ContentFallback::keepsRepliesOf(const QString& endpoint)
{
    static const QStringList kept {
        // textbook lessons, strokes, radicals, posture training, copybook lists
        QStringLiteral("pc/v1/guanchafenxi/"),
        QStringLiteral("pc/v2/yingbi/"),
        QStringLiteral("pc/v1/yingbi/"),
        QStringLiteral("pc/v1/material/list"),
        QStringLiteral("pc/v2/bihua/"),
        QStringLiteral("pc/v1/zishi/"),
        QStringLiteral("pc/v1/mingjiamingtie/"),
        // the four courses
        QStringLiteral("pc/v2/offschool/chuji/"),
        QStringLiteral("pc/v2/offschool/primary/"),
        QStringLiteral("pc/v2/offschool/xingkai/"),
        QStringLiteral("pc/v2/offschool/qimeng/"),
        // classics and character families
        QStringLiteral("pc/v1/guoxuejingdian/"),
        QStringLiteral("pc/v2/guoxuejingdian/"),
        QStringLiteral("pc/v2/tv/"),
    };
    // A prefix match, so every path below a listed prefix is kept.
    for (const QString& prefix : kept)
        if (endpoint.startsWith(prefix))
            return true;
    return false;
}

QString ContentFallback::currentUser()
{
    const UserInfo* user = AppGlobal::instance()->userInfo();
    if (!user)
        return QString();
    // The id wins over the login name, so saved replies follow the account and not the name typed.
    return user->userId().isEmpty() ? user->loginName() : user->userId();
}

QByteArray ContentFallback::savedReply(const QString& url, const LNJsonParam& param)
{
    const QString endpoint = endpointOf(url);
    if (!keepsRepliesOf(endpoint))
        return QByteArray();
    return ContentStore::instance()->lookup(ContentStore::Key::of(currentUser(), endpoint, param.params())).body;
}

QByteArray ContentFallback::savedReplyOf(const std::function<void()>& call)
{
    // The outer pointer is restored afterwards, so nested dry runs each collect their own body.
    DryRun run;
    DryRun* outer = s_pDryRun;
    s_pDryRun = &run;
    call();
    s_pDryRun = outer;
    return run.body;
}

LNHttpRequest* ContentFallback::post(
    LNHttpClient* client, const QString& url, LNJsonParam& param, QObject* owner, const LNHttpCallback& callback)
{
    // Returns null, so the caller gets no request and the callback never runs.
    if (s_pDryRun) {
        s_pDryRun->body = savedReply(url, param);
        return nullptr;
    }
    // Creating the probe here connects it to offline changes before any reply can report one.
    OfflineProbe::instance(); // watches the state from the first call on
    const QString endpoint = endpointOf(url);
    // Uncached calls pass straight through; their continuation only notes reachability.
    if (url.isEmpty() || !keepsRepliesOf(endpoint)) {
        return client->post(url, &param, owner,
            [callback](QObject* o, QNetworkReply* reply) {
                noteReachability(reply);
                callback(o, reply);
            },
            LNHttpClient::BodyMultipart);
    }

    ContentStore* store = ContentStore::instance();
    const ContentStore::Key key = ContentStore::Key::of(currentUser(), endpoint, param.params());
    const ContentStore::Entry saved = store->lookup(key);

    // A request is built by hand around a StoredReply, so the caller still sees an asynchronous
    // answer. "Served from store" is reported only when the reply was not aborted.
    if (saved.isValid() && OfflineState::instance()->isOffline()) {
        // Known to be offline: the saved reply answers on the next turn, like a reply would.
        auto* request = new LNHttpRequest();
        request->request().setUrl(QUrl(url));
        request->setCallback(owner, [callback, saved](QObject* o, QNetworkReply* reply) {
            if (reply && reply->error() == QNetworkReply::NoError)
                OfflineState::instance()->reportServedFromStore(saved.savedAt);
            callback(o, reply);
        });
        request->setReply(StoredReply::answering(QUrl(url), saved.body));
        return request;
    }

    auto state = std::make_shared<CallState>();
    LNHttpRequest* request = client->post(url, &param, owner,
        [state, key, saved, url, callback](QObject* o, QNetworkReply* reply) {
            // peek() leaves the bytes unread for the callback. HTTP 200 carrying {"code":500} is
            // not saved, but the caller still receives it.
            const bool answered = reply && reply->error() == QNetworkReply::NoError
                && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
            if (answered) {
                const QByteArray body = reply->peek(reply->bytesAvailable());
                if (isSuccessEnvelope(body))
                    ContentStore::instance()->save(key, body);
            }
            // The grace timer has already answered; calling back again would answer the caller
            // twice.
            if (state->answered) {
                // The store has answered this call already; the live reply only refreshes it.
                noteReachability(reply);
                return;
            }
            if (saved.isValid() && LNNetworkError::isTransportFailure(reply)) {
                qCInfo(lcOffline) << "no server; saved reply answers" << key.endpoint;
                answerFromStore(url, saved, o, callback);
                return;
            }
            // A server error, or a failure with nothing saved, reaches the caller unchanged.
            noteReachability(reply);
            callback(o, reply);
        },
        LNHttpClient::BodyMultipart);

    // The timer runs only when there is something to answer with; the request is its context, so
    // the timer dies with the request.
    if (request && saved.isValid()) {
        QPointer<LNHttpRequest> guard(request);
        QTimer::singleShot(graceMs(), request, [guard, state, saved, url, callback] {
            if (!guard || guard->isFinished() || state->answered)
                return;
            state->answered = true;
            qCInfo(lcOffline) << "no answer in" << graceMs() << "ms; saved reply answers" << saved.endpoint;
            answerFromStore(url, saved, guard->owner(), callback);
        });
    }
    return request;
}
