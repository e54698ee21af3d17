/*
 * A QObject carrying one class member's nickname, user id and avatar; loadClassMember builds one
 * per reply record for QML.
 */
#pragma once
#include "LNTools/LNProperty.h"

#include <QObject>
#include <QString>

// A student of a class.
class ViewBanjiMgrClassMemberItem : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, nickname, setNickname)
    LN_PROPERTY(QString, uid, setUid)
    LN_PROPERTY(QString, avatar, setAvatar)
public:
    Q_INVOKABLE explicit ViewBanjiMgrClassMemberItem(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
