/*
 * QObject holding one running-script category's text and its list of side strings, exposed as
 * notifying properties for Qt's property system and QML bindings. The setters skip equal values,
 * so reassigning the same data emits nothing.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

// Content of one running-script category.
class WebApiXingkaiCategoryItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString shufa READ shufa WRITE setShufa NOTIFY shufaChanged)
    Q_PROPERTY(QList<QString> shufa_aside READ shufa_aside WRITE setShufaAside NOTIFY shufa_asideChanged)

public:
    // Q_INVOKABLE lets QMetaObject::newInstance build the item by type.
    Q_INVOKABLE explicit WebApiXingkaiCategoryItem(QObject* parent = nullptr);

    QString shufa() const { return m_strShufa; }
    QList<QString> shufa_aside() const { return m_lstShufaAside; }

    void setShufa(const QString& value);
    void setShufaAside(const QList<QString>& value);

signals:
    void shufaChanged();
    void shufa_asideChanged();

private:
    QString m_strShufa;
    QList<QString> m_lstShufaAside;
};
