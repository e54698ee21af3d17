#include "LNTools/LNJson.h"

#include "LNTools/LNLogCategories.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMetaProperty>
#include <QMetaType>
#include <QObject>
#include <QRegularExpression>
#include <QVariant>

namespace {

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

template <class T, class Convert> QVariant plainList(const QJsonArray& array, Convert convert)
{
    QList<T> list;
    list.reserve(array.size());
    for (const QJsonValue& element : array)
        list.append(convert(element.toVariant()));
    return QVariant::fromValue(list);
}

// The list of plain values for element type `name`; invalid when `name` is not
// one of the plain element types.
QVariant plainListFor(const QString& name, const QJsonArray& array)
{
    if (name == QLatin1String("int") || name == QLatin1String("short") || name == QLatin1String("char"))
        return plainList<int>(array, [](const QVariant& v) { return v.toInt(); });
    if (name == QLatin1String("double") || name == QLatin1String("float") || name == QLatin1String("qreal"))
        return plainList<double>(array, [](const QVariant& v) { return v.toDouble(); });
    if (name == QLatin1String("bool"))
        return plainList<bool>(array, [](const QVariant& v) { return v.toBool(); });
    if (name == QLatin1String("QString"))
        return plainList<QString>(array, [](const QVariant& v) { return v.toString(); });
    if (name == QLatin1String("qint64"))
        return plainList<qint64>(array, [](const QVariant& v) { return v.toLongLong(); });
    return QVariant();
}

const QMetaObject* metaObjectForTypeName(const QString& typeName)
{
    const int typeId = QMetaType::type(typeName.toLatin1().constData());
    if (typeId == QMetaType::UnknownType)
        return nullptr;
    if (!(QMetaType::typeFlags(typeId) & QMetaType::PointerToQObject))
        return nullptr;
    return QMetaType::metaObjectForType(typeId);
}

} // namespace

QJsonValue LNJson::valueAt(const QJsonValue& root, const QString& path)
{
    QJsonValue current = root;
    const QStringList segments = path.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    for (const QString& segment : segments) {
        if (current.isArray()) {
            bool ok = false;
            const int index = segment.toInt(&ok, 10);
            const QJsonArray array = current.toArray();
            if (!ok || index < 0 || index >= array.size())
                return QJsonValue(QJsonValue::Null);
            current = array.at(index);
        } else if (current.isObject()) {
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

    const QJsonObject jobj = valueAt(root, path).toObject();
    if (jobj.isEmpty())
        return nullptr;

    QObject* instance = type->newInstance();
    if (!instance) {
        qCWarning(lcJson) << type->className() << "has no Q_INVOKABLE default constructor";
        return nullptr;
    }

    static const QRegularExpression listPattern(QStringLiteral("^QList<(.+?)>$"));
    for (int i = type->propertyOffset(); i < type->propertyCount(); ++i) {
        const QMetaProperty prop = type->property(i);
        if (!prop.isWritable())
            continue;
        const QString name = QString::fromLatin1(prop.name());
        const QJsonValue member = jobj.value(name);
        const QString typeName = QString::fromLatin1(prop.typeName());

        if (prop.type() == QVariant::UserType) {
            const QRegularExpressionMatch match = listPattern.match(typeName);
            if (match.hasMatch()) {
                const QString elementName = match.captured(1);
                int listTypeId = prop.read(instance).userType();
                if (listTypeId == QMetaType::UnknownType)
                    listTypeId = prop.userType();
                const QJsonArray array = member.toArray();

                const QVariant plain = plainListFor(elementName, array);
                if (plain.isValid()) {
                    prop.write(instance, plain);
                    continue;
                }
                const QMetaObject* elementType = metaObjectForTypeName(elementName);
                if (!elementType) {
                    qCWarning(lcJson) << "unknown element class" << elementName << "of" << type->className()
                                      << "::" << name;
                    continue;
                }
                QList<QObject*> children;
                for (const QJsonValue& element : array) {
                    if (QObject* child = fromJson(elementType, element))
                        children.append(child);
                }
                // Every QList<T*> shares the layout of QList<QObject*>, so the
                // list can be handed over as the property's own list type.
                if (!prop.write(instance, QVariant(listTypeId, &children)))
                    qDeleteAll(children);
                continue;
            }
            const int typeId = prop.userType();
            if (QMetaType::typeFlags(typeId) & QMetaType::PointerToQObject) {
                const QMetaObject* childType = QMetaType::metaObjectForType(typeId);
                QObject* child = childType ? fromJson(childType, member) : nullptr;
                if (!prop.write(instance, QVariant(typeId, &child)))
                    delete child;
                continue;
            }
        }
        prop.write(instance, member.toVariant());
    }
    return instance;
}
