#pragma once

#include "LNTools/LNChildList.h"

#include <QList>
#include <QObject>

// LN_PROPERTY(Type, name, setterName) declares one notifying property of a
// QObject class in one line:
//
//     Q_PROPERTY(Type name READ name WRITE setterName NOTIFY nameChanged)
//     Type name() const;
//     void setterName(const Type&);   // emits nameChanged() only on a change
//     signal void nameChanged();
//     Type m_name{};                  // value-initialised: 0, false, null, empty
//
// LN_CHILD_LIST_PROPERTY(Item, name, setterName) is the same for a
// QList<Item*> whose items the object owns (LNChildList::replace): items the
// new list drops are deleted, the listed ones become its children.
//
// moc expands macros from included headers, so the property and the signal
// are real meta-object members: QML bindings and LNJson::fromJson see them,
// in the order the lines are written. The macros end in a `public:` section.
// Type must not contain a top-level comma (use an alias for QMap<K, V>).
//
//     class WebApiThingItem : public QObject
//     {
//         Q_OBJECT
//         LN_PROPERTY(QString, id, setId)
//         LN_PROPERTY(int, count, setCount)
//     public:
//         Q_INVOKABLE explicit WebApiThingItem(QObject* parent = nullptr)
//             : QObject(parent)
//         { }
//     };
#define LN_PROPERTY(Type, name, setterName) LN_PROPERTY_DECLARE_(Type, name, setterName, LNProperty::assign)

#define LN_CHILD_LIST_PROPERTY(Item, name, setterName)                                                                 \
    LN_PROPERTY_DECLARE_(QList<Item*>, name, setterName, LNChildList::replace)

// `store(this, member, value)` returns true when the member changed.
#define LN_PROPERTY_DECLARE_(Type, name, setterName, store)                                                            \
    Q_PROPERTY(Type name READ name WRITE setterName NOTIFY name##Changed)                                              \
public:                                                                                                                \
    Type name() const { return m_##name; }                                                                             \
    void setterName(Type const& value)                                                                                 \
    {                                                                                                                  \
        if (store(this, m_##name, value))                                                                              \
            emit name##Changed();                                                                                      \
    }                                                                                                                  \
    Q_SIGNAL void name##Changed();                                                                                     \
                                                                                                                       \
private:                                                                                                               \
    Type m_##name {};                                                                                                  \
                                                                                                                       \
public:

namespace LNProperty {
// Plain values: stores `value` and reports whether it differed.
template <typename T> bool assign(QObject*, T& member, const T& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}
}
