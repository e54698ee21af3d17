#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "webapi/WebApiNewChujiCategoryItem.h"

// Beginner course catalogue: the categories of one level.
// Owns the items of its list properties (they become its children).
class WebApiNewChujiCategory : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<WebApiNewChujiCategoryItem*> list READ list WRITE setList NOTIFY listChanged)

public:
    Q_INVOKABLE explicit WebApiNewChujiCategory(QObject* parent = nullptr);

    QList<WebApiNewChujiCategoryItem*> list() const { return m_lstList; }

    void setList(const QList<WebApiNewChujiCategoryItem*>& value);

signals:
    void listChanged();

private:
    QList<WebApiNewChujiCategoryItem*> m_lstList;
};
