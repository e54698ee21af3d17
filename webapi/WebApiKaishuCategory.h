#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "webapi/WebApiKaishuCategoryItem.h"

// Regular-script catalogue: the categories and the ids that are not open yet.
// Owns the items of its list properties (they become its children).
class WebApiKaishuCategory : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QString> disable_id READ disable_id WRITE setDisableId NOTIFY disable_idChanged)
    Q_PROPERTY(QList<WebApiKaishuCategoryItem*> list READ list WRITE setList NOTIFY listChanged)

public:
    Q_INVOKABLE explicit WebApiKaishuCategory(QObject* parent = nullptr);

    QList<QString> disable_id() const { return m_lstDisableId; }
    QList<WebApiKaishuCategoryItem*> list() const { return m_lstList; }

    void setDisableId(const QList<QString>& value);
    void setList(const QList<WebApiKaishuCategoryItem*>& value);

signals:
    void disable_idChanged();
    void listChanged();

private:
    QList<QString> m_lstDisableId;
    QList<WebApiKaishuCategoryItem*> m_lstList;
};
