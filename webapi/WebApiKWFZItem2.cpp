/*
 * Setters for one model character of a lesson. Each setter compares the incoming value with the
 * stored one, stores it, and emits the matching signal only if the two differ, so repeated writes
 * of equal data cause no binding updates.
 */
#include "webapi/WebApiKWFZItem2.h"

WebApiKWFZItem2::WebApiKWFZItem2(QObject* parent)
    : QObject(parent)
{ }

// The signal keeps the upper-case spelling IDChanged to match the NOTIFY name of the ID property.
void WebApiKWFZItem2::setID(const QString& value)
{
    if (m_strID == value)
        return;
    m_strID = value;
    emit IDChanged();
}

void WebApiKWFZItem2::setNumber(const QString& value)
{
    if (m_strNumber == value)
        return;
    m_strNumber = value;
    emit numberChanged();
}

void WebApiKWFZItem2::setKwbt(const QString& value)
{
    if (m_strKwbt == value)
        return;
    m_strKwbt = value;
    emit kwbtChanged();
}

void WebApiKWFZItem2::setKwfz(const QString& value)
{
    if (m_strKwfz == value)
        return;
    m_strKwfz = value;
    emit kwfzChanged();
}

void WebApiKWFZItem2::setFzjx(const QString& value)
{
    if (m_strFzjx == value)
        return;
    m_strFzjx = value;
    emit fzjxChanged();
}

// fzlx_fenbi and fzlx_yingbi are separate properties with separate signals, so changing one never
// notifies the other.
void WebApiKWFZItem2::setFzlxFenbi(const QString& value)
{
    if (m_strFzlxFenbi == value)
        return;
    m_strFzlxFenbi = value;
    emit fzlx_fenbiChanged();
}

void WebApiKWFZItem2::setFzlxYingbi(const QString& value)
{
    if (m_strFzlxYingbi == value)
        return;
    m_strFzlxYingbi = value;
    emit fzlx_yingbiChanged();
}

void WebApiKWFZItem2::setImgFzlx(const QString& value)
{
    if (m_strImgFzlx == value)
        return;
    m_strImgFzlx = value;
    emit img_fzlxChanged();
}

// The is_ fields are plain ints compared by value, so setting 0 on a fresh item emits nothing,
// because 0 is the default.
void WebApiKWFZItem2::setIsSwjz(int value)
{
    if (m_nIsSwjz == value)
        return;
    m_nIsSwjz = value;
    emit is_swjzChanged();
}

void WebApiKWFZItem2::setSwSz(const QString& value)
{
    if (m_strSwSz == value)
        return;
    m_strSwSz = value;
    emit sw_szChanged();
}

void WebApiKWFZItem2::setGangbi(const QString& value)
{
    if (m_strGangbi == value)
        return;
    m_strGangbi = value;
    emit gangbiChanged();
}

void WebApiKWFZItem2::setFenbi(const QString& value)
{
    if (m_strFenbi == value)
        return;
    m_strFenbi = value;
    emit fenbiChanged();
}

void WebApiKWFZItem2::setBishun(const QString& value)
{
    if (m_strBishun == value)
        return;
    m_strBishun = value;
    emit bishunChanged();
}

// setSwjz writes the text field swjz, which is distinct from the int flag is_swjz set by
// setIsSwjz.
void WebApiKWFZItem2::setSwjz(const QString& value)
{
    if (m_strSwjz == value)
        return;
    m_strSwjz = value;
    emit swjzChanged();
}

void WebApiKWFZItem2::setIsBishun(int value)
{
    if (m_nIsBishun == value)
        return;
    m_nIsBishun = value;
    emit is_bishunChanged();
}

void WebApiKWFZItem2::setIsFenbi(int value)
{
    if (m_nIsFenbi == value)
        return;
    m_nIsFenbi = value;
    emit is_fenbiChanged();
}

void WebApiKWFZItem2::setIsYingbi(int value)
{
    if (m_nIsYingbi == value)
        return;
    m_nIsYingbi = value;
    emit is_yingbiChanged();
}
