/*
 * Declares the model-character record as fifteen readable, writable and notifying Qt properties:
 * ten strings and five ints. QML can bind to any field and refreshes when its setter stores a new
 * value. The class holds values only and ties no field to another.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

// Model character of a regular-script category.
class WebApiKaishuCategoryItemInfoFZ : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString cate_id READ cate_id WRITE setCateId NOTIFY cate_idChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString kwfz READ kwfz WRITE setKwfz NOTIFY kwfzChanged)
    Q_PROPERTY(int kwfz_type READ kwfz_type WRITE setKwfzType NOTIFY kwfz_typeChanged)
    Q_PROPERTY(QString img_fzlx READ img_fzlx WRITE setImgFzlx NOTIFY img_fzlxChanged)
    Q_PROPERTY(QString ID READ ID WRITE setID NOTIFY IDChanged)
    Q_PROPERTY(QString KW_SZ READ KW_SZ WRITE setKWSZ NOTIFY KW_SZChanged)
    Q_PROPERTY(QString gangbi READ gangbi WRITE setGangbi NOTIFY gangbiChanged)
    Q_PROPERTY(QString fenbi READ fenbi WRITE setFenbi NOTIFY fenbiChanged)
    Q_PROPERTY(QString bishun READ bishun WRITE setBishun NOTIFY bishunChanged)
    Q_PROPERTY(QString swjz READ swjz WRITE setSwjz NOTIFY swjzChanged)
    Q_PROPERTY(int is_bishun READ is_bishun WRITE setIsBishun NOTIFY is_bishunChanged)
    Q_PROPERTY(int is_fenbi READ is_fenbi WRITE setIsFenbi NOTIFY is_fenbiChanged)
    Q_PROPERTY(int is_yingbi READ is_yingbi WRITE setIsYingbi NOTIFY is_yingbiChanged)
    Q_PROPERTY(int is_swjz READ is_swjz WRITE setIsSwjz NOTIFY is_swjzChanged)

public:
    // Q_INVOKABLE lets the meta-object create instances from the type. The parent, if given,
    // becomes the Qt owner that deletes the record.
    Q_INVOKABLE explicit WebApiKaishuCategoryItemInfoFZ(QObject* parent = nullptr);

    QString cate_id() const { return m_strCateId; }
    QString title() const { return m_strTitle; }
    QString kwfz() const { return m_strKwfz; }
    int kwfz_type() const { return m_nKwfzType; }
    QString img_fzlx() const { return m_strImgFzlx; }
    // Returns m_strID, which is separate from the value returned by cate_id().
    QString ID() const { return m_strID; }
    QString KW_SZ() const { return m_strKWSZ; }
    QString gangbi() const { return m_strGangbi; }
    QString fenbi() const { return m_strFenbi; }
    QString bishun() const { return m_strBishun; }
    QString swjz() const { return m_strSwjz; }
    int is_bishun() const { return m_nIsBishun; }
    int is_fenbi() const { return m_nIsFenbi; }
    int is_yingbi() const { return m_nIsYingbi; }
    int is_swjz() const { return m_nIsSwjz; }

    void setCateId(const QString& value);
    void setTitle(const QString& value);
    void setKwfz(const QString& value);
    void setKwfzType(int value);
    void setImgFzlx(const QString& value);
    void setID(const QString& value);
    void setKWSZ(const QString& value);
    void setGangbi(const QString& value);
    void setFenbi(const QString& value);
    void setBishun(const QString& value);
    void setSwjz(const QString& value);
    void setIsBishun(int value);
    void setIsFenbi(int value);
    void setIsYingbi(int value);
    void setIsSwjz(int value);

signals:
    void cate_idChanged();
    void titleChanged();
    void kwfzChanged();
    void kwfz_typeChanged();
    void img_fzlxChanged();
    void IDChanged();
    void KW_SZChanged();
    void gangbiChanged();
    void fenbiChanged();
    void bishunChanged();
    void swjzChanged();
    void is_bishunChanged();
    void is_fenbiChanged();
    void is_yingbiChanged();
    void is_swjzChanged();

private:
    QString m_strCateId;
    QString m_strTitle;
    QString m_strKwfz;
    // The integer members default to 0, so a new record reads 0 for kwfz_type and for all four
    // flags until they are set.
    int m_nKwfzType = 0;
    QString m_strImgFzlx;
    QString m_strID;
    QString m_strKWSZ;
    QString m_strGangbi;
    QString m_strFenbi;
    QString m_strBishun;
    QString m_strSwjz;
    int m_nIsBishun = 0;
    int m_nIsFenbi = 0;
    int m_nIsYingbi = 0;
    int m_nIsSwjz = 0;
};
