#pragma once

// LN_PROPERTY(Type, name, setterName) declares one notifying property of a
// QObject class in one line:
//
//     Q_PROPERTY(Type name READ name WRITE setterName NOTIFY nameChanged)
//     Type name() const;
//     void setterName(const Type&);   // emits nameChanged() only on a change
//     signal void nameChanged();
//     Type m_name{};                  // value-initialised: 0, false, null, empty
//
// moc expands macros from included headers, so the property and the signal
// are real meta-object members: QML bindings and LNJson::fromJson see them,
// in the order the lines are written. The macro ends in a `public:` section.
// Type must not contain a top-level comma (use an alias for QMap<K, V>).
//
//     class WebApiThingItem : public QObject
//     {
//         Q_OBJECT
//         LN_PROPERTY(QString, id, setId)
//         LN_PROPERTY(int, count, setCount)
//     public:
//         Q_INVOKABLE explicit WebApiThingItem(QObject* parent = nullptr)
//             : QObject(parent) { }
//     };
#define LN_PROPERTY(Type, name, setterName)                                                                            \
    Q_PROPERTY(Type name READ name WRITE setterName NOTIFY name##Changed)                                              \
public:                                                                                                                \
    Type name() const { return m_##name; }                                                                             \
    void setterName(Type const& value)                                                                                 \
    {                                                                                                                  \
        if (m_##name == value)                                                                                         \
            return;                                                                                                    \
        m_##name = value;                                                                                              \
        emit name##Changed();                                                                                          \
    }                                                                                                                  \
    Q_SIGNAL void name##Changed();                                                                                     \
                                                                                                                       \
private:                                                                                                               \
    Type m_##name {};                                                                                                  \
                                                                                                                       \
public:
