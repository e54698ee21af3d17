#pragma once

#include "LNTools/LNProperty.h"
#include "webapi/courses/WebApiNewChujiCategoryItem.h"

#include <QList>
#include <QObject>

// Beginner course catalogue: the categories of one level.
// Owns the items of its list properties (they become its children).
class WebApiNewChujiCategory : public QObject
{
    Q_OBJECT
    LN_CHILD_LIST_PROPERTY(WebApiNewChujiCategoryItem, list, setList)
public:
    Q_INVOKABLE explicit WebApiNewChujiCategory(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
