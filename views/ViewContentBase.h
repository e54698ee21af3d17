#pragma once
// Base of the content views that load catalogues through one service: one
// place for the loading steps every load method shares.
#include "LNTools/LNHttpCallback.h"
#include "LNTools/LNJson.h"
#include "LNTools/LNJsonResult.h"
#include "views/ViewBase.h"

#include <QJsonArray>
#include <QList>
#include <functional>

class LNHttpRequest;

class ViewContentBase : public ViewBase
{
    Q_OBJECT
public:
    explicit ViewContentBase(QObject* parent = nullptr);

protected:
    using Sender = std::function<LNHttpRequest*(const LNHttpCallback&)>;

    // Sends a load registered under `key`. A load of the same key still
    // pending is cancelled first, so the latest one is the one that applies.
    // When the reply has finished: the reply becomes a Result, `apply(result)`
    // runs unless the request was cancelled (it checks the code itself), the
    // key is unregistered and `notifyId` is reported with the code and message.
    template <class Result, class Apply> void load(const QString& key, int notifyId, const Sender& send, Apply apply)
    {
        removeRequest(key, 0, true);
        LNHttpRequest* request = send([key, notifyId, apply](QObject* owner, QNetworkReply* reply) {
            // Null while the view is being destroyed: nothing left to fill.
            auto* self = qobject_cast<ViewContentBase*>(owner);
            if (!self)
                return;
            Result result(reply);
            const int code = result.code();
            if (code != LNJsonResult::CodeCanceled)
                apply(result);
            self->removeRequest(key, code, true);
            emit self->stateNotify(notifyId, code, result.msg());
        });
        if (request)
            addRequest(key, request);
    }

    // A load whose successful reply maps the object at `path` of "data" onto a
    // new T that replaces `slot`; `changed` then tells QML.
    template <class T>
    void loadObject(const QString& key, int notifyId, const Sender& send, T*& slot, const QString& path,
        const std::function<void()>& changed)
    {
        T** target = &slot;
        load<LNJsonResult>(key, notifyId, send, [this, target, path, changed](LNJsonResult& result) {
            if (!result.isSuccess())
                return;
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
        load<LNJsonResult>(key, notifyId, send, [this, target, path, changed](LNJsonResult& result) {
            if (!result.isSuccess())
                return;
            retire(*target);
            *target = mapList<T>(result.data(), path, this);
            changed();
        });
    }

    // Cancels a pending load of `key` and releases the object it filled.
    template <class T> void unloadObject(const QString& key, T*& slot, const std::function<void()>& changed)
    {
        removeRequest(key, 0, true);
        if (!slot)
            return;
        replaceOwned(slot, static_cast<T*>(nullptr));
        changed();
    }

    // One new object of T per element of the array at `path` below `data`,
    // children of `parent`; elements that do not map are left out.
    template <class T> static QList<T*> mapList(const QJsonValue& data, const QString& path, QObject* parent)
    {
        QList<T*> items;
        const QJsonArray array = LNJson::valueAt(data, path).toArray();
        for (const QJsonValue& v : array) {
            if (T* item = LNJson::fromJson<T>(v)) {
                item->setParent(parent);
                items.append(item);
            }
        }
        return items;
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
    // deleting the ones they replace.
    template <class T, class Result> void adoptItems(QList<T*>& slot, Result& result)
    {
        retire(slot);
        slot = result.takeItems();
        for (T* item : slot)
            item->setParent(this);
    }

    // Deletes the objects of an earlier list once the event loop is back, so
    // that a binding still reading them this turn sees them alive.
    template <class T> static void retire(QList<T*>& items)
    {
        for (T* item : items)
            item->deleteLater();
        items.clear();
    }
};
