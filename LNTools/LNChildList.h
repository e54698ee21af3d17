#pragma once
// Lists of child items held by the item classes: the owner keeps the items of
// its list alive as its QObject children and deletes those the list drops.
#include <QList>
#include <QObject>

class LNChildList
{
public:
    // Replaces `list` with `value`. Items no longer listed are deleted, the new
    // ones become children of `owner`. False (and nothing done) when equal.
    template <typename Item> static bool replace(QObject* owner, QList<Item*>& list, const QList<Item*>& value)
    {
        if (list == value)
            return false;
        for (Item* old : qAsConst(list)) {
            if (!value.contains(old))
                delete old;
        }
        list = value;
        for (Item* item : qAsConst(list)) {
            if (item)
                item->setParent(owner);
        }
        return true;
    }

    // Puts `fresh` in place of `list`. The items it replaces are deleted once
    // the event loop is back, so that a binding still reading them this turn
    // sees them alive.
    template <typename Item> static void replaceLater(QList<Item*>& list, const QList<Item*>& fresh = {})
    {
        for (Item* old : qAsConst(list))
            old->deleteLater();
        list = fresh;
    }
};
