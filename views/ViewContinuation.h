#pragma once
#include "LNTools/LNHttpCallback.h"

#include <QObject>

class QNetworkReply;

// The continuation of a view's request, run only while the view is alive: a
// view being destroyed aborts its requests after its own part is gone, and
// its owner pointer then no longer casts to the view's class.
//     addRequest(key, m_pApi->call(..., ViewContinuation::of<ViewX>([](ViewX* self, QNetworkReply* reply) { ... })));
namespace ViewContinuation {

template <class View, class Step> LNHttpCallback of(Step step)
{
    return [step](QObject* owner, QNetworkReply* reply) {
        if (auto* view = qobject_cast<View*>(owner))
            step(view, reply);
    };
}

} // namespace ViewContinuation
