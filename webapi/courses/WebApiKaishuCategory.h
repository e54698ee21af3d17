#pragma once

#include "LNTools/LNProperty.h"
#include "webapi/courses/WebApiKaishuCategoryItem.h"

#include <QList>
#include <QObject>
#include <QString>

// Regular-script catalogue: the categories and the ids that are not open yet.
// Owns the items of its list properties (they become its children).
class WebApiKaishuCategory : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QList<QString>, disable_id, setDisableId)
    LN_CHILD_LIST_PROPERTY(WebApiKaishuCategoryItem, list, setList)
public:
    Q_INVOKABLE explicit WebApiKaishuCategory(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
