/*
 * Maps a JSON object onto a new QObject by writing each of its class's own writable Q_PROPERTYs
 * from the JSON member of the same name. fromJson asks planFor for a per-class plan, which
 * makePlan builds once and which is cached under a mutex. The plan sorts each property into a
 * plain value, a list of plain values, a list of object pointers or an object pointer. fromJson
 * then creates the instance through the invokable default constructor and fills it one property at
 * a time, recursing into fromJson for each child object.
 */
#include "LNTools/LNJson.h"

#include "LNTools/LNLogCategories.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMetaProperty>
#include <QMetaType>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QRegularExpression>
#include <QVariant>

#include <climits>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Registers the five list types once per process, because the static local's initialiser runs a
// single time and later calls only read the flag. buildPlainList wraps these lists in variants, so
// they need meta-type ids before any property write.
void registerPlainListTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<QList<int>>();
        qRegisterMetaType<QList<double>>();
        qRegisterMetaType<QList<bool>>();
        qRegisterMetaType<QList<QString>>();
        qRegisterMetaType<QList<qint64>>();
        return true;
    }();
    Q_UNUSED(registered)
}

enum class PlainList { None, Int, Double, Bool, String, Int64 };

// Maps the element name captured from a QList<...> property type to the list that buildPlainList
// builds. Short and char go into int lists, and float and qreal into double lists. Any other name,
// such as an object pointer, gives None, which makePlan treats as a list of objects.
PlainList plainListKind(const QString& name)
{
    if (name == QLatin1String("int") || name == QLatin1String("short") || name == QLatin1String("char"))
        return PlainList::Int;
    if (name == QLatin1String("double") || name == QLatin1String("float") || name == QLatin1String("qreal"))
        return PlainList::Double;
    if (name == QLatin1String("bool"))
        return PlainList::Bool;
    if (name == QLatin1String("QString"))
        return PlainList::String;
    if (name == QLatin1String("qint64"))
        return PlainList::Int64;
    return PlainList::None;
}

// Converts each element through its variant, so a mismatched element becomes the converter's
// fallback (0, 0.0 or false) instead of being skipped, and the list keeps the array's length.
template <class T, class Convert> QVariant plainList(const QJsonArray& array, Convert convert)
{
    QList<T> list;
    list.reserve(array.size());
    for (const QJsonValue& element : array)
        list.append(convert(element.toVariant()));
    return QVariant::fromValue(list);
}

QVariant buildPlainList(PlainList kind, const QJsonArray& array)
{
    switch (kind) {
    case PlainList::Int:
        return plainList<int>(array, [](const QVariant& v) { return v.toInt(); });
    case PlainList::Double:
        return plainList<double>(array, [](const QVariant& v) { return v.toDouble(); });
    case PlainList::Bool:
        return plainList<bool>(array, [](const QVariant& v) { return v.toBool(); });
    // String elements are taken as they are; every other element takes its variant's text.
    case PlainList::String: {
        QList<QString> list;
        list.reserve(array.size());
        for (const QJsonValue& element : array)
            list.append(element.isString() ? element.toString() : element.toVariant().toString());
        return QVariant::fromValue(list);
    }
    case PlainList::Int64:
        return plainList<qint64>(array, [](const QVariant& v) { return v.toLongLong(); });
    case PlainList::None:
        break;
    }
    // From fromJson this is reached only for PlainValues properties, so None gets no list, only an
    // invalid variant.
    return QVariant();
}

// Turns a list's element name such as "Foo*" into Foo's meta-object. It gives null when the name
// is not a registered meta-type or is not a pointer to a QObject subclass.
const QMetaObject* metaObjectForTypeName(const QByteArray& typeName)
{
    const int typeId = QMetaType::type(typeName.constData());
    if (typeId == QMetaType::UnknownType)
        return nullptr;
    if (!(QMetaType::typeFlags(typeId) & QMetaType::PointerToQObject))
        return nullptr;
    return QMetaType::metaObjectForType(typeId);
}

// What fromJson does with one property, worked out once per class: the name
// lookups, the list pattern and the meta-type queries are the same for every
// object of the class.
struct PropertyPlan
{
    enum Kind { Value, PlainValues, ObjectList, Object };
    QMetaProperty prop;
    QString key;
    Kind kind = Value;
    PlainList plain = PlainList::None;
    QByteArray elementName; // ObjectList: the element class, star included
    int typeId = QMetaType::UnknownType; // the property's type (for a list, the list type)
};

struct ClassPlan
{
    int constructor = -1; // index of the default constructor
    std::vector<PropertyPlan> properties;
};

std::shared_ptr<const ClassPlan> makePlan(const QMetaObject* type)
{
    // The lazy capture between both anchors takes everything from the first '<' to the final '>'.
    // So "QList<Foo*>" yields "Foo*", and "QList<QList<int>>" yields "QList<int>", which has no
    // plain kind and is planned as an object list.
    static const QRegularExpression listPattern(QStringLiteral("^QList<(.+?)>$"));
    auto plan = std::make_shared<ClassPlan>();
    // Looks for a constructor whose normalized signature is the class name with no arguments.
    // Without one the index stays -1 and newInstance refuses the class.
    plan->constructor = type->indexOfConstructor(
        QMetaObject::normalizedSignature(QByteArray(type->className()).append("()").constData()).constData());
    // Starting at propertyOffset means inherited properties, objectName among them, are never read
    // from JSON.
    for (int i = type->propertyOffset(); i < type->propertyCount(); ++i) {
        PropertyPlan p;
        p.prop = type->property(i);
        if (!p.prop.isWritable())
            continue;
        p.key = QString::fromLatin1(p.prop.name());
        p.typeId = p.prop.userType();
        // Only non-built-in types are examined further. Built-in types, and user types that are
        // neither a QList nor a QObject pointer, stay Value and go through writeDirect or a
        // variant.
        if (p.prop.type() == QVariant::UserType) {
            const QRegularExpressionMatch match = listPattern.match(QString::fromLatin1(p.prop.typeName()));
            if (match.hasMatch()) {
                const QString elementName = match.captured(1);
                p.plain = plainListKind(elementName);
                p.kind = p.plain != PlainList::None ? PropertyPlan::PlainValues : PropertyPlan::ObjectList;
                p.elementName = elementName.toLatin1();
                p.typeId = p.prop.userType();
            } else if (QMetaType::typeFlags(p.prop.userType()) & QMetaType::PointerToQObject) {
                p.kind = PropertyPlan::Object;
                p.typeId = p.prop.userType();
            }
        }
        plan->properties.push_back(std::move(p));
    }
    return plan;
}

// Plans are keyed by meta-object pointer and built under the lock on first use, so concurrent
// first calls for one class build it once. The returned shared pointer stays valid after the lock
// is released.
std::shared_ptr<const ClassPlan> planFor(const QMetaObject* type)
{
    static QMutex mutex;
    static QHash<const QMetaObject*, std::shared_ptr<const ClassPlan>> plans;
    QMutexLocker lock(&mutex);
    auto it = plans.constFind(type);
    if (it == plans.constEnd())
        it = plans.insert(type, makePlan(type));
    return it.value();
}

// Writes through the meta-call with the argument array a property write expects: the value's
// address first, then the status and flags slots. T must be the property's exact C++ type, which
// writeDirect ensures by switching on the type id.
template <class T> void writeValue(QObject* instance, const PropertyPlan& p, T value)
{
    int status = -1;
    int flags = 0;
    void* argv[] = { &value, nullptr, &status, &flags };
    QMetaObject::metacall(instance, QMetaObject::WriteProperty, p.prop.propertyIndex(), argv);
}

// The common cases, where the JSON value already has the property's type
// (an integral number for an integer), written without building a variant:
// the same result as write(toVariant()), at a fraction of the cost.
bool writeDirect(QObject* instance, const PropertyPlan& p, const QJsonValue& member)
{
    // An unlisted type, or a listed type whose JSON value is of another kind, returns false so
    // that fromJson falls back to QMetaProperty::write with a variant.
    switch (p.typeId) {
    case QMetaType::QString:
        if (!member.isString())
            return false;
        writeValue(instance, p, member.toString());
        return true;
    case QMetaType::Bool:
        if (!member.isBool())
            return false;
        writeValue(instance, p, member.toBool());
        return true;
    case QMetaType::Double:
        if (!member.isDouble())
            return false;
        writeValue(instance, p, member.toDouble());
        return true;
    case QMetaType::Int: {
        // For example, 3.0 writes 3, while 3.5 fails the round trip through int and 3e10 fails the
        // range test, so both fall back to the variant path. The 0.5 default only matters for
        // non-numbers, which the isDouble test rejects anyway.
        const double d = member.toDouble(0.5);
        if (!member.isDouble() || d < INT_MIN || d > INT_MAX || d != double(int(d)))
            return false;
        writeValue(instance, p, int(d));
        return true;
    }
    case QMetaType::LongLong: {
        const double d = member.toDouble(0.5);
        // The same round-trip test applies to 64-bit integers, and numbers beyond the magnitude
        // bound are also left to the variant path.
        if (!member.isDouble() || std::abs(d) > 9007199254740992.0 || d != double(qint64(d)))
            return false;
        writeValue(instance, p, qint64(d));
        return true;
    }
    default:
        return false;
    }
}

// The class's static meta-call creates the object with the planned constructor and returns its
// address in the first argument slot.
QObject* newInstance(const QMetaObject* type, const ClassPlan& plan)
{
    if (plan.constructor < 0)
        return nullptr;
    QObject* instance = nullptr;
    void* args[] = { &instance };
    type->static_metacall(QMetaObject::CreateInstance, plan.constructor, args);
    return instance;
}

} // namespace

QJsonValue LNJson::valueAt(const QJsonValue& root, const QString& path)
{
    // Walks the path one segment at a time. Empty segments are dropped, so an empty path returns
    // root and "a..b" reads as "a.b". For example, "items.2.name" takes the array under items,
    // then its third element, then that element's name.
    QJsonValue current = root;
    const QStringList segments = path.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    for (const QString& segment : segments) {
        if (current.isArray()) {
            bool ok = false;
            const int index = segment.toInt(&ok, 10);
            const QJsonArray array = current.toArray();
            // A segment that is not a decimal integer, or that lies outside the array, ends the
            // walk with null.
            if (!ok || index < 0 || index >= array.size())
                return QJsonValue(QJsonValue::Null);
            current = array.at(index);
        } else if (current.isObject()) {
            // A missing key yields an undefined value, and any further segment then hits the else
            // branch and returns null.
            current = current.toObject().value(segment);
        } else {
            return QJsonValue(QJsonValue::Null);
        }
    }
    return current;
}

QObject* LNJson::fromJson(const QMetaObject* type, const QJsonValue& root, const QString& path)
{
    if (!type)
        return nullptr;
    registerPlainListTypes();

    // A non-object converts to an empty object, so both a wrong kind and {} return null here.
    const QJsonObject jobj = (path.isEmpty() ? root : valueAt(root, path)).toObject();
    if (jobj.isEmpty())
        return nullptr;

    const std::shared_ptr<const ClassPlan> plan = planFor(type);
    QObject* instance = newInstance(type, *plan);
    if (!instance) {
        qCWarning(lcJson) << type->className() << "has no Q_INVOKABLE default constructor";
        return nullptr;
    }

    // Every planned property reaches a write even when its key is absent. In that case lists
    // receive an empty list and object properties a null pointer.
    for (const PropertyPlan& p : plan->properties) {
        const QJsonValue member = jobj.value(p.key);
        switch (p.kind) {
        case PropertyPlan::Value:
            if (!writeDirect(instance, p, member))
                p.prop.write(instance, member.toVariant());
            break;
        case PropertyPlan::PlainValues:
            p.prop.write(instance, buildPlainList(p.plain, member.toArray()));
            break;
        case PropertyPlan::ObjectList: {
            const QMetaObject* elementType = metaObjectForTypeName(p.elementName);
            if (!elementType) {
                qCWarning(lcJson) << "unknown element class" << p.elementName << "of" << type->className()
                                  << "::" << p.key;
                break;
            }
            // When the list type has no id of its own, it is taken from the value the property
            // currently holds.
            int listTypeId = p.typeId;
            if (listTypeId == QMetaType::UnknownType)
                listTypeId = p.prop.read(instance).userType();
            const QJsonArray array = member.toArray();
            // If the property refuses the list, the children built here are deleted, because
            // nothing else owns them.
            QList<QObject*> children;
            children.reserve(array.size());
            for (const QJsonValue& element : array) {
                // Elements that are not non-empty objects give null and are dropped, so the list
                // can be shorter than the array.
                if (QObject* child = fromJson(elementType, element))
                    children.append(child);
            }
            // Every QList<T*> shares the layout of QList<QObject*>, so the
            // list can be handed over as the property's own list type.
            if (!p.prop.write(instance, QVariant(listTypeId, &children)))
                qDeleteAll(children);
            break;
        }
        case PropertyPlan::Object: {
            // A null child, from an absent or empty JSON object, is still written and clears the
            // pointer. A child the property refuses is deleted.
            const QMetaObject* childType = QMetaType::metaObjectForType(p.typeId);
            QObject* child = childType ? fromJson(childType, member) : nullptr;
            if (!p.prop.write(instance, QVariant(p.typeId, &child)))
                delete child;
            break;
        }
        }
    }
    return instance;
}
