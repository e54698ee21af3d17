/*
 * Represents one lesson entry of a lesson group as a QObject with four text properties. Each
 * property has an inline getter, a setter that emits only on change, and a NOTIFY signal.
 * WebApiKWML2Result builds these objects from each group's words array and passes them to the
 * group's setWords.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

// One lesson of a lesson group of the second textbook catalogue.
class WebApiKWML2WordItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString number READ number WRITE setNumber NOTIFY numberChanged)
    Q_PROPERTY(QString kwbt READ kwbt WRITE setKwbt NOTIFY kwbtChanged)
    Q_PROPERTY(QString lesson_group READ lesson_group WRITE setLessonGroup NOTIFY lesson_groupChanged)
    Q_PROPERTY(QString lesson_name READ lesson_name WRITE setLessonName NOTIFY lesson_nameChanged)

public:
    Q_INVOKABLE explicit WebApiKWML2WordItem(QObject* parent = nullptr);

    QString number() const { return m_strNumber; }
    QString kwbt() const { return m_strKwbt; }
    QString lesson_group() const { return m_strLessonGroup; }
    QString lesson_name() const { return m_strLessonName; }

    void setNumber(const QString& value);
    void setKwbt(const QString& value);
    void setLessonGroup(const QString& value);
    void setLessonName(const QString& value);

signals:
    void numberChanged();
    void kwbtChanged();
    void lesson_groupChanged();
    void lesson_nameChanged();

private:
    QString m_strNumber;
    QString m_strKwbt;
    QString m_strLessonGroup;
    QString m_strLessonName;
};
