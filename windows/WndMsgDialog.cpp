/*
 * Holds the text, icon type, button set, button labels and result of the modal message window for
 * QML. Each setter stores only a changed value and then emits its notify signal; both label
 * setters share buttonTextChange.
 */
#include "windows/WndMsgDialog.h"

WndMsgDialog::WndMsgDialog(QWindow* parent)
    : LNQuickWindow(false, parent)
{
    // Application-modal, so no other window takes input while the message is shown.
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

void WndMsgDialog::setOkText(const QString& text)
{
    if (m_strOkText == text)
        return;
    m_strOkText = text;
    emit buttonTextChange();
}

void WndMsgDialog::setCancelText(const QString& text)
{
    if (m_strCancelText == text)
        return;
    m_strCancelText = text;
    emit buttonTextChange();
}
