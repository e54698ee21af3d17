/*
 * A QObject for one tile of the class grid, holding the class's ids, names, school and counts as
 * properties. fromRecord copies a class-list record into a new tile, while the placeholder tile is
 * made by setting isAddItem instead.
 */
#pragma once
#include "LNTools/LNProperty.h"
#include "webapi/classes/WebApiClassListResult.h"

#include <QObject>
#include <QString>

// One tile of the class grid: a class of the teacher, or the placeholder that
// opens the create-class pop-up.
class ViewBanjiMgrListItem : public QObject
{
    Q_OBJECT
    LN_PROPERTY(bool, isAddItem, setIsAddItem)
    LN_PROPERTY(QString, bid, setBid)
    LN_PROPERTY(QString, banji_code, setBanji_code)
    LN_PROPERTY(QString, banji_name, setBanji_name)
    LN_PROPERTY(QString, grade_id, setGrade_id)
    LN_PROPERTY(QString, classid, setClassid)
    LN_PROPERTY(QString, school_code, setSchool_code)
    LN_PROPERTY(QString, school_name, setSchool_name)
    LN_PROPERTY(int, member_count, setMember_count)
    LN_PROPERTY(int, zuoye_count, setZuoye_count)
public:
    Q_INVOKABLE explicit ViewBanjiMgrListItem(QObject* parent = nullptr)
        : QObject(parent)
    { }

    // A class of the class-list reply.
    static ViewBanjiMgrListItem* fromRecord(const WebApiClassListResult::Record& r, QObject* parent = nullptr)
    {
        // Without a parent the caller owns the tile; ViewBanjiMgr hands it to the grid model.
        auto* item = new ViewBanjiMgrListItem(parent);
        item->setBid(r.bid);
        item->setBanji_code(r.banji_code);
        item->setBanji_name(r.banji_name);
        item->setGrade_id(r.grade_id);
        item->setClassid(r.classid);
        item->setSchool_code(r.school_code);
        item->setSchool_name(r.school_name);
        // The record's count becomes member_count; zuoye_count is not touched here.
        item->setMember_count(r.count);
        return item;
    }
};
