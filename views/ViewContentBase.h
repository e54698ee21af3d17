#pragma once
// Base of the content views that load catalogues through one service: the
// shapes their loads share, on top of the view's request scope.
#include "LNTools/LNChildList.h"
#include "LNTools/LNHttpCallback.h"
#include "LNTools/LNJson.h"
#include "LNTools/LNJsonResult.h"
#include "LNTools/LNRequestScope.h"
#include "views/ViewBase.h"

#include <QList>
#include <functional>

class ViewContentBase : public ViewBase
{
    Q_OBJECT
public:
    explicit ViewContentBase(QObject* parent = nullptr);

protected:
    using Sender = LNRequestScope::Sender;

    // A load whose reply (a failure too) becomes a Result for `apply`; see LNRequestScope::load.
    template <class Result, class Apply> void load(const QString& key, int notifyId, const Sender& send, Apply apply)
    {
        requests()->load<Result>(key, notifyId, send, std::move(apply), LNRequestScope::ApplyFailure);
    }

    // A load whose successful reply maps the object at `path` of "data" onto a
    // new T that replaces `slot`; `changed` then tells QML.
    template <class T>
    void loadObject(const QString& key, int notifyId, const Sender& send, T*& slot, const QString& path,
        const std::function<void()>& changed)
    {
        T** target = &slot;
        requests()->load<LNJsonResult>(key, notifyId, send, [this, target, path, changed](LNJsonResult& result) {
            replaceOwned(*target, LNJson::fromJson<T>(result.data(), path));
            changed();
        });
    }

    // A load whose successful reply maps the array at `path` of "data" onto
    // new T objects that replace the list in `slot`.
    template <class T>
    void loadList(const QString& key, int notifyId, const Sender& send, QList<T*>& slot, const QString& path,
        const std::function<void()>& changed)
    {
        QList<T*>* target = &slot;
        requests()->load<LNJsonResult>(key, notifyId, send, [this, target, path, changed](LNJsonResult& result) {
            LNChildList::replaceLater(*target, LNJson::listFromJson<T>(result.data(), path, this));
            changed();
        });
    }

    // Cancels a pending load of `key` and releases the object it filled.
    template <class T> void unloadObject(const QString& key, T*& slot, const std::function<void()>& changed)
    {
        requests()->cancel(key);
        if (!slot)
            return;
        replaceOwned(slot, static_cast<T*>(nullptr));
        changed();
    }

    // Makes `next` the held object (a child of this view) and deletes the one
    // it replaces once the event loop is back.
    template <class T> void replaceOwned(T*& slot, T* next)
    {
        if (slot == next)
            return;
        if (slot)
            slot->deleteLater();
        if (next)
            next->setParent(this);
        slot = next;
    }

    // Takes the items of a list result into `slot` (children of this view),
    // deleting the ones they replace once the event loop is back.
    template <class T, class Result> void adoptItems(QList<T*>& slot, Result& result)
    {
        LNChildList::replaceLater(slot, result.takeItems());
        for (T* item : slot)
            item->setParent(this);
    }
};
