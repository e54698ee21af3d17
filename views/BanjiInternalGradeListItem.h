/*
 * A QObject holding one grade's id and name, which ViewBanjiMgr fills from the grade-list reply
 * for QML to read.
 */
#pragma once
#include "LNTools/LNProperty.h"

#include <QObject>
#include <QString>

// A grade of the teacher's school.
class BanjiInternalGradeListItem : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, id, setId)
    LN_PROPERTY(QString, grade_name, setGrade_name)
public:
    Q_INVOKABLE explicit BanjiInternalGradeListItem(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
