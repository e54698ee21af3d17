/*
 * Defines the fifteen setters of a model-character record. Every setter uses the same guard: it
 * returns if the value equals the stored one, and otherwise stores it and emits the signal tied to
 * that property. A listener therefore sees at most one signal per real change. Strings compare by
 * content and ints by value.
 */
#include "webapi/WebApiKaishuCategoryItemInfoFZ.h"

WebApiKaishuCategoryItemInfoFZ::WebApiKaishuCategoryItemInfoFZ(QObject* parent)
    : QObject(parent)
{ }

void WebApiKaishuCategoryItemInfoFZ::setCateId(const QString& value)
{
    if (m_strCateId == value)
        return;
    m_strCateId = value;
    emit cate_idChanged();
}

void WebApiKaishuCategoryItemInfoFZ::setTitle(const QString& value)
{
    if (m_strTitle == value)
        return;
    m_strTitle = value;
    emit titleChanged();
}

void WebApiKaishuCategoryItemInfoFZ::setKwfz(const QString& value)
{
    if (m_strKwfz == value)
        return;
    m_strKwfz = value;
    emit kwfzChanged();
}

// kwfz_type is an int kept separate from the kwfz string, so setting one never touches the other
// or its signal.
void WebApiKaishuCategoryItemInfoFZ::setKwfzType(int value)
{
    if (m_nKwfzType == value)
        return;
    m_nKwfzType = value;
    emit kwfz_typeChanged();
}

void WebApiKaishuCategoryItemInfoFZ::setImgFzlx(const QString& value)
{
    if (m_strImgFzlx == value)
        return;
    m_strImgFzlx = value;
    emit img_fzlxChanged();
}

// ID and cate_id are separate fields with separate signals. This setter changes only the
// upper-case ID.
void WebApiKaishuCategoryItemInfoFZ::setID(const QString& value)
{
    if (m_strID == value)
        return;
    m_strID = value;
    emit IDChanged();
}

// The setter is named setKWSZ but emits KW_SZChanged, which follows the property name KW_SZ rather
// than the setter name.
void WebApiKaishuCategoryItemInfoFZ::setKWSZ(const QString& value)
{
    if (m_strKWSZ == value)
        return;
    m_strKWSZ = value;
    emit KW_SZChanged();
}

void WebApiKaishuCategoryItemInfoFZ::setGangbi(const QString& value)
{
    if (m_strGangbi == value)
        return;
    m_strGangbi = value;
    emit gangbiChanged();
}

void WebApiKaishuCategoryItemInfoFZ::setFenbi(const QString& value)
{
    if (m_strFenbi == value)
        return;
    m_strFenbi = value;
    emit fenbiChanged();
}

void WebApiKaishuCategoryItemInfoFZ::setBishun(const QString& value)
{
    if (m_strBishun == value)
        return;
    m_strBishun = value;
    emit bishunChanged();
}

void WebApiKaishuCategoryItemInfoFZ::setSwjz(const QString& value)
{
    if (m_strSwjz == value)
        return;
    m_strSwjz = value;
    emit swjzChanged();
}

// Stored exactly as given; nothing in this class links is_bishun to the bishun string.
void WebApiKaishuCategoryItemInfoFZ::setIsBishun(int value)
{
    if (m_nIsBishun == value)
        return;
    m_nIsBishun = value;
    emit is_bishunChanged();
}

void WebApiKaishuCategoryItemInfoFZ::setIsFenbi(int value)
{
    if (m_nIsFenbi == value)
        return;
    m_nIsFenbi = value;
    emit is_fenbiChanged();
}

void WebApiKaishuCategoryItemInfoFZ::setIsYingbi(int value)
{
    if (m_nIsYingbi == value)
        return;
    m_nIsYingbi = value;
    emit is_yingbiChanged();
}

void WebApiKaishuCategoryItemInfoFZ::setIsSwjz(int value)
{
    if (m_nIsSwjz == value)
        return;
    m_nIsSwjz = value;
    emit is_swjzChanged();
}
