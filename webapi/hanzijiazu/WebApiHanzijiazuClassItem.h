/*
 * Holds one lesson of a family class as properties filled by WebApiHanzijiazuClassItemList; all
 * are strings, including id and class_type, except words, a string list read through
 * WebApiRead::texts.
 */
#pragma once

#include "LNTools/LNProperty.h"

#include <QObject>
#include <QString>
#include <QStringList>

// One lesson of a character-family class.
class WebApiHanzijiazuClassItem : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, id, setId)
    LN_PROPERTY(QString, class_type, setClassType)
    LN_PROPERTY(QString, directory_type, setDirectoryType)
    LN_PROPERTY(QString, directory_name, setDirectoryName)
    LN_PROPERTY(QString, url, setUrl)
    LN_PROPERTY(QString, cover_url, setCoverUrl)
    LN_PROPERTY(QString, title, setTitle)
    LN_PROPERTY(QString, set_name, setSetName)
    LN_PROPERTY(QStringList, words, setWords)
public:
    Q_INVOKABLE explicit WebApiHanzijiazuClassItem(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
