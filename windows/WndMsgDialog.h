#pragma once
#include "LNTools/LNQuickWindow.h"

// The modal message and confirmation window opened by AppGlobal::messageBox
// and AppGlobal::confirmBox.
class WndMsgDialog : public LNQuickWindow
{
    Q_OBJECT
    Q_PROPERTY(QString info READ info WRITE setInfo NOTIFY infoChange)
    Q_PROPERTY(int infoType READ infoType WRITE setInfoType NOTIFY infoTypeChange)
    Q_PROPERTY(int btnType READ btnType WRITE setBtnType NOTIFY btnTypeChange)
    Q_PROPERTY(int dlgResult READ dlgResult WRITE setDlgResult)

public:
    explicit WndMsgDialog(QWindow* parent = nullptr);

    int dlgResult() const { return m_nDlgResult; }
    void setDlgResult(int result) { m_nDlgResult = result; }
    QString info() const { return m_strInfo; }
    void setInfo(const QString& info);
    int infoType() const { return m_nInfoType; }
    void setInfoType(int type);
    // 1: OK only; 2: OK and Cancel.
    int btnType() const { return m_nBtnType; }
    void setBtnType(int type);

signals:
    void infoChange();
    void infoTypeChange();
    void btnTypeChange();

private:
    int m_nDlgResult = 3; // DLG_CANCEL until the OK button says otherwise
    QString m_strInfo;
    int m_nInfoType = 0; // AlertInfo
    int m_nBtnType = 1;
};
