/*
 * Represents one lesson group as a QObject with a name, a type and a list of WebApiKWML2WordItem
 * pointers, all exposed as notifying properties. WebApiKWML2Result fills lesson_type from the JSON
 * key class and hands the words over through setWords.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "webapi/WebApiKWML2WordItem.h"

// One lesson group of the second textbook catalogue.
// Owns the items of its list properties (they become its children).
class WebApiKWML2Item : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString lesson_name READ lesson_name WRITE setLessonName NOTIFY lesson_nameChanged)
    Q_PROPERTY(QString lesson_type READ lesson_type WRITE setLessonType NOTIFY lesson_typeChanged)
    Q_PROPERTY(QList<WebApiKWML2WordItem*> words READ words WRITE setWords NOTIFY wordsChanged)

public:
    Q_INVOKABLE explicit WebApiKWML2Item(QObject* parent = nullptr);

    QString lesson_name() const { return m_strLessonName; }
    QString lesson_type() const { return m_strLessonType; }
    // Returns the pointer list, while the items it points to remain owned by the group.
    QList<WebApiKWML2WordItem*> words() const { return m_lstWords; }

    void setLessonName(const QString& value);
    void setLessonType(const QString& value);
    void setWords(const QList<WebApiKWML2WordItem*>& value);

signals:
    void lesson_nameChanged();
    void lesson_typeChanged();
    void wordsChanged();

private:
    QString m_strLessonName;
    QString m_strLessonType;
    QList<WebApiKWML2WordItem*> m_lstWords;
};
