#pragma once
// A list model over QObject items whose roles are the item class's own
// properties, so a QML delegate can name them directly. The model owns its items.

#include <QAbstractListModel>
#include <QDebug>
#include <QHash>
#include <QList>
#include <QMetaProperty>
#include <QMetaType>
#include <functional>

template <typename T> class LNListModel : public QAbstractListModel
{
public:
    explicit LNListModel(QObject* parent = nullptr)
        : QAbstractListModel(parent)
    {
        const QMetaObject* mo = itemMetaObject();
        if (!mo)
            return;
        // Only T's own properties: inherited ones such as objectName are not roles.
        int role = Qt::UserRole + 1;
        for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i)
            m_roleNames.insert(role++, QByteArray(mo->property(i).name()));
    }

    ~LNListModel() override { qDeleteAll(m_items); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        Q_UNUSED(parent)
        return m_items.size();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const int row = index.row();
        if (row < 0 || row >= m_items.size())
            return QVariant();
        const QMetaObject* mo = itemMetaObject();
        if (!mo)
            return QVariant();
        const QByteArray name = m_roleNames.value(role);
        if (name.isEmpty())
            return QVariant();
        const int propIndex = mo->indexOfProperty(name.constData());
        if (propIndex < 0)
            return QVariant();
        const QMetaProperty prop = mo->property(propIndex);
        if (!prop.isReadable())
            return QVariant();
        return prop.read(m_items.at(row));
    }

    QHash<int, QByteArray> roleNames() const override { return m_roleNames; }

    void append(T* item)
    {
        if (!item)
            return;
        append(QList<T*> { item });
    }

    void append(const QList<T*>& items)
    {
        if (items.isEmpty())
            return;
        const int first = m_items.size();
        beginInsertRows(QModelIndex(), first, first + items.size() - 1);
        m_items.append(items);
        endInsertRows();
    }

    // Removes row `index`, or every row for -1. Returns the last removed item
    // when it was kept, else nullptr; an index out of range removes nothing.
    T* remove(int index = -1, bool deleteItem = true)
    {
        if (index < -1 || index >= m_items.size())
            return nullptr;
        if (index == -1 && m_items.isEmpty())
            return nullptr;
        const int first = index == -1 ? 0 : index;
        const int last = index == -1 ? m_items.size() - 1 : index;
        T* lastRemoved = nullptr;
        beginRemoveRows(QModelIndex(), first, last);
        for (int i = first; i <= last; ++i) {
            T* item = m_items.takeAt(first);
            if (deleteItem) {
                delete item;
                lastRemoved = nullptr;
            } else {
                lastRemoved = item;
            }
        }
        endRemoveRows();
        return lastRemoved;
    }

    // Removes the first item (in row order) the predicate accepts.
    T* removeFirst(std::function<bool(T*)> predicate, bool deleteItem = true)
    {
        if (!predicate)
            return nullptr;
        for (int i = 0; i < m_items.size(); ++i) {
            if (predicate(m_items.at(i)))
                return remove(i, deleteItem);
        }
        return nullptr;
    }

    const QList<T*>& items() const { return m_items; }
    T* at(int row) const { return (row >= 0 && row < m_items.size()) ? m_items.at(row) : nullptr; }
    int count() const { return m_items.size(); }

private:
    static const QMetaObject* itemMetaObject()
    {
        // Item pointers are registered here so that every instantiation has its roles.
        const int typeId = qRegisterMetaType<T*>();
        if (typeId == QMetaType::UnknownType) {
            qDebug() << "qMetaTypeId UnknownType";
            return nullptr;
        }
        const QMetaObject* mo = QMetaType::metaObjectForType(typeId);
        if (!mo) {
            qDebug() << "QMetaType to metaObject fail";
            return nullptr;
        }
        return mo;
    }

    QHash<int, QByteArray> m_roleNames;
    QList<T*> m_items;
};
