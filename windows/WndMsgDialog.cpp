#include "windows/WndMsgDialog.h"

WndMsgDialog::WndMsgDialog(QWindow* parent)
    : LNQuickWindow(false, parent)
{
    setModality(Qt::ApplicationModal);
}

void WndMsgDialog::setInfo(const QString& info)
{
    if (m_strInfo == info)
        return;
    m_strInfo = info;
    emit infoChange();
}

void WndMsgDialog::setInfoType(int type)
{
    if (m_nInfoType == type)
        return;
    m_nInfoType = type;
    emit infoTypeChange();
}

void WndMsgDialog::setBtnType(int type)
{
    if (m_nBtnType == type)
        return;
    m_nBtnType = type;
    emit btnTypeChange();
}
