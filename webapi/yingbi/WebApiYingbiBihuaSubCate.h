/*
 * One hard-pen stroke as a flat set of properties: its own id and names, the category and
 * sub-category it belongs to with their images, text lines, several media URLs, a sort integer and
 * two timestamps kept as text.
 */
#pragma once

#include "LNTools/LNProperty.h"

#include <QObject>
#include <QString>
#include <QStringList>

// One hard-pen stroke.
class WebApiYingbiBihuaSubCate : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, id, setId)
    LN_PROPERTY(QString, cate, setCate)
    LN_PROPERTY(QString, cate_name, setCateName)
    LN_PROPERTY(QString, cate_img, setCateImg)
    LN_PROPERTY(QString, sub_cate, setSubCate)
    LN_PROPERTY(QString, sub_cate_name, setSubCateName)
    LN_PROPERTY(QString, sub_cate_img, setSubCateImg)
    LN_PROPERTY(QStringList, text_content, setTextContent)
    LN_PROPERTY(QString, fenbi_url, setFenbiUrl)
    LN_PROPERTY(QString, yingbi_url, setYingbiUrl)
    LN_PROPERTY(QString, icon_url, setIconUrl)
    LN_PROPERTY(QString, main_url, setMainUrl)
    LN_PROPERTY(int, sort, setSort)
    LN_PROPERTY(QString, created_at, setCreatedAt)
    LN_PROPERTY(QString, updated_at, setUpdatedAt)
public:
    // The constructor is Q_INVOKABLE, so the meta-object system can create it by type, for example
    // when a parent item's sub_cate list is filled.
    Q_INVOKABLE explicit WebApiYingbiBihuaSubCate(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
