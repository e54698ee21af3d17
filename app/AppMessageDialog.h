#pragma once
// What the application object's message and confirmation boxes need of the
// window "qrc:/Windows/WndMsgDialog.qml" opens: the window classes implement it,
// so the application object never names them.
#include <QString>

class AppMessageDialog
{
public:
    virtual ~AppMessageDialog() = default;

    // An AppGlobal::DialogResult, DLG_CANCEL until a button says otherwise.
    virtual int dlgResult() const = 0;
    virtual void setInfo(const QString& info) = 0;
    virtual void setInfoType(int type) = 0;
    // 1: OK only; 2: OK and Cancel.
    virtual void setBtnType(int type) = 0;
    virtual void setOkText(const QString& text) = 0;
    virtual void setCancelText(const QString& text) = 0;
};
