#pragma once

#include "LNTools/LNProperty.h"
#include "webapi/yingbi/WebApiYingbiBihuaSubCate.h"

#include <QList>
#include <QObject>
#include <QString>

// One hard-pen stroke category with its strokes.
// Owns the items of its list properties (they become its children).
class WebApiYingbiBihuaItem : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, cate, setCate)
    LN_PROPERTY(QString, cate_name, setCateName)
    LN_PROPERTY(QString, cate_img, setCateImg)
    LN_CHILD_LIST_PROPERTY(WebApiYingbiBihuaSubCate, sub_cate, setSubCate)
public:
    Q_INVOKABLE explicit WebApiYingbiBihuaItem(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
