#pragma once
// Character families: the family classes and the characters of one family.
// One controller serves the family list and the family pages pushed from it.
#include "views/ViewContentBase.h"
#include "webapi/hanzijiazu/WebApiHanzijiazuClass.h"
#include "webapi/hanzijiazu/WebApiHanzijiazuClassItem.h"

class WebApiHanzijiazu;

class ViewHanzijiazu : public ViewContentBase
{
    Q_OBJECT
    Q_PROPERTY(QList<WebApiHanzijiazuClass*> clsList READ clsList NOTIFY clsListChanged)
    Q_PROPERTY(QList<WebApiHanzijiazuClassItem*> clsItemList READ clsItemList NOTIFY clsItemListChanged)

public:
    enum NotifyState { NT_ClassLoaded = 0, NT_ClassItemLoaded = 1 };
    Q_ENUM(NotifyState)

    explicit ViewHanzijiazu(QObject* parent = nullptr);

    QList<WebApiHanzijiazuClass*> clsList() const { return m_lstCls; }
    QList<WebApiHanzijiazuClassItem*> clsItemList() const { return m_lstClsItems; }

    Q_INVOKABLE void loadClassList();
    // A failed load empties the list (the page then shows no stale family).
    Q_INVOKABLE void loadClassItemList(int tv_type);

signals:
    void clsListChanged();
    void clsItemListChanged();

private:
    WebApiHanzijiazu* m_pApi;
    QList<WebApiHanzijiazuClass*> m_lstCls;
    QList<WebApiHanzijiazuClassItem*> m_lstClsItems;
};
