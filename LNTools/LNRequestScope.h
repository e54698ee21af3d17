#pragma once
// The requests of one window or view controller, and the one way they are
// sent and ended:
//
//     m_pRequests->load<WebApiFooListResult>(QStringLiteral("loadFoo"), NTS_FooLoaded,
//         [this](const LNHttpCallback& done) { return m_pFooApi->getFooList(code, done); },
//         [this](WebApiFooListResult& result) {
//             replaceItems(m_lstFoo, result.takeItems());
//             emit fooListChanged();
//         });
//
// Every request is registered under its key while it runs (the owner is busy)
// and aborted when the owner goes. A load cancels the pending load of its key,
// so the latest one is the one that applies; an action (send) never cancels
// another. When the reply has finished, the result is read, `apply` runs on
// success (with ApplyFailure on a failure too), a failure is shown when the
// call asks for it (a cancel never is), the key is released and the owner is
// told: stateNotify(id, code, msg) through the scope's notify, or a step of
// its own. A cancel is reported like any other end, with -1002.
//
// `apply` runs with the owner alive: the owner closes its scope first thing in
// its destructor (or the scope goes with it as a child), and nothing of a
// closed scope runs any more. A result `apply` gives a parent lives on; any
// other is deleted after it. `apply` may return a QVariant to report instead
// of the message.
#include "LNTools/LNHttpCallback.h"
#include "LNTools/LNHttpRequest.h"
#include "LNTools/LNJsonResult.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <type_traits>

class LNRequestRegistry;

class LNRequestScope : public QObject
{
    Q_OBJECT
public:
    // Sends the call with the given continuation; null when nothing was sent.
    using Sender = std::function<LNHttpRequest*(const LNHttpCallback&)>;
    // How the owner reports the end of a request: its stateNotify(id, code, payload).
    using Notify = std::function<void(int id, int code, const QVariant& payload)>;
    // How the owner shows a failure the user has to see.
    using ShowError = std::function<void(const QString& message)>;

    enum Option {
        NoOption = 0,
        ShowFailure = 1, // a failure other than a cancel is shown to the user
        ApplyFailure = 2, // apply runs on a failure too (never on a cancel)
    };

    // What ends a request: the owner's notify with an id, or a step of the
    // caller's own with (code, payload).
    struct Report
    {
        Report(int notifyId)
            : id(notifyId)
        { }
        template <class Step,
            class = std::enable_if_t<std::is_invocable_v<Step&, int, const QVariant&>>>
        Report(Step step)
            : then(std::move(step))
        { }

        int id = -1;
        std::function<void(int code, const QVariant& payload)> then;
    };

    explicit LNRequestScope(QObject* parent = nullptr, Notify notify = {}, ShowError showError = {});
    ~LNRequestScope() override;

    // The requests by key (what busy indicators and tests read).
    LNRequestRegistry* registry() const { return m_pRegistry; }
    int count() const;

    // A load under `key`: the pending load of that key is cancelled first.
    template <class Result, class Apply>
    LNHttpRequest* load(const QString& key, Report report, const Sender& send, Apply apply, int options = NoOption)
    {
        cancel(key);
        return start<Result>(key, std::move(report), send, std::move(apply), options);
    }

    // An action under `key` (create, delete, send): each call is an entry of
    // its own, none cancels another.
    template <class Result, class Apply>
    LNHttpRequest* send(const QString& key, Report report, const Sender& send, Apply apply, int options = NoOption)
    {
        return start<Result>(actionKey(key), std::move(report), send, std::move(apply), options);
    }

    // Cancels the pending load of `key`, or every request when `key` is empty;
    // the continuations report the cancel (-1002).
    void cancel(const QString& key = QString());
    // Aborts everything and runs nothing more: what the owner's destructor calls.
    void close();
    bool isClosed() const { return m_bClosed; }

signals:
    void countChanged();

private:
    template <class Result, class Apply>
    LNHttpRequest* start(const QString& entry, Report report, const Sender& send, Apply apply, int options)
    {
        const QPointer<LNRequestScope> scope(this);
        auto sent = std::make_shared<QPointer<LNHttpRequest>>();
        LNHttpRequest* request = send([scope, sent, entry, report, apply, options](
                                          QObject*, QNetworkReply* reply) mutable {
            if (!scope || scope->m_bClosed)
                return;
            std::unique_ptr<Result> result(new Result(reply));
            const int code = result->code();
            QVariant payload = result->msg();
            const bool success = code == LNJsonResult::CodeSuccess;
            if (success || (code != LNJsonResult::CodeCanceled && (options & ApplyFailure))) {
                if constexpr (std::is_void_v<std::invoke_result_t<Apply&, Result&>>) {
                    apply(*result);
                } else {
                    const QVariant given = apply(*result);
                    if (given.isValid())
                        payload = given;
                }
                if (result->parent())
                    result.release(); // adopted by apply
            }
            if (!success && code != LNJsonResult::CodeCanceled && (options & ShowFailure)) {
                scope->showError(result->msg());
            }
            if (scope && !scope->m_bClosed)
                scope->finish(entry, sent->data(), report, code, payload);
        });
        if (request) {
            *sent = request;
            add(entry, request);
        }
        return request;
    }

    QString actionKey(const QString& key);
    void add(const QString& entry, LNHttpRequest* request);
    void showError(const QString& message);
    void finish(const QString& entry, LNHttpRequest* request, const Report& report, int code, const QVariant& payload);

    LNRequestRegistry* m_pRegistry = nullptr;
    Notify m_fnNotify;
    ShowError m_fnShowError;
    quint64 m_nActions = 0;
    bool m_bClosed = false;
};
