#pragma once
#include "LNTools/LNQuickWindow.h"
#include "app/AppMessageDialog.h"

// The modal message and confirmation window opened by AppGlobal::messageBox
// and AppGlobal::confirmBox.
class WndMsgDialog : public LNQuickWindow, public AppMessageDialog
{
    Q_OBJECT
    Q_PROPERTY(QString info READ info WRITE setInfo NOTIFY infoChange)
    Q_PROPERTY(int infoType READ infoType WRITE setInfoType NOTIFY infoTypeChange)
    Q_PROPERTY(int btnType READ btnType WRITE setBtnType NOTIFY btnTypeChange)
    Q_PROPERTY(int dlgResult READ dlgResult WRITE setDlgResult)
    // Labels of the two buttons ("确定" and "取消" unless a question needs its own words).
    Q_PROPERTY(QString okText READ okText WRITE setOkText NOTIFY buttonTextChange)
    Q_PROPERTY(QString cancelText READ cancelText WRITE setCancelText NOTIFY buttonTextChange)

public:
    explicit WndMsgDialog(QWindow* parent = nullptr);

    int dlgResult() const override { return m_nDlgResult; }
    void setDlgResult(int result) { m_nDlgResult = result; }
    QString info() const { return m_strInfo; }
    void setInfo(const QString& info) override;
    int infoType() const { return m_nInfoType; }
    void setInfoType(int type) override;
    // 1: OK only; 2: OK and Cancel.
    int btnType() const { return m_nBtnType; }
    void setBtnType(int type) override;
    QString okText() const { return m_strOkText; }
    void setOkText(const QString& text) override;
    QString cancelText() const { return m_strCancelText; }
    void setCancelText(const QString& text) override;

signals:
    void infoChange();
    void infoTypeChange();
    void btnTypeChange();
    void buttonTextChange();

private:
    int m_nDlgResult = 3; // DLG_CANCEL until the OK button says otherwise
    QString m_strInfo;
    int m_nInfoType = 0; // AlertInfo
    int m_nBtnType = 1;
    QString m_strOkText = QStringLiteral("确定");
    QString m_strCancelText = QStringLiteral("取消");
};
