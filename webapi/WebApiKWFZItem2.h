/*
 * Carries the data of one model character as a QObject with seventeen properties: thirteen text
 * fields and four int flags. Each property has an inline getter, a setter that emits only on
 * change, and its own NOTIFY signal. The names are the property names that Qt's property system
 * and QML use, so a binding to any one property refreshes only when that property's setter sees a
 * different value.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

// One model character of a lesson of the second textbook catalogue.
class WebApiKWFZItem2 : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString ID READ ID WRITE setID NOTIFY IDChanged)
    Q_PROPERTY(QString number READ number WRITE setNumber NOTIFY numberChanged)
    Q_PROPERTY(QString kwbt READ kwbt WRITE setKwbt NOTIFY kwbtChanged)
    Q_PROPERTY(QString kwfz READ kwfz WRITE setKwfz NOTIFY kwfzChanged)
    Q_PROPERTY(QString fzjx READ fzjx WRITE setFzjx NOTIFY fzjxChanged)
    Q_PROPERTY(QString fzlx_fenbi READ fzlx_fenbi WRITE setFzlxFenbi NOTIFY fzlx_fenbiChanged)
    Q_PROPERTY(QString fzlx_yingbi READ fzlx_yingbi WRITE setFzlxYingbi NOTIFY fzlx_yingbiChanged)
    Q_PROPERTY(QString img_fzlx READ img_fzlx WRITE setImgFzlx NOTIFY img_fzlxChanged)
    Q_PROPERTY(int is_swjz READ is_swjz WRITE setIsSwjz NOTIFY is_swjzChanged)
    Q_PROPERTY(QString sw_sz READ sw_sz WRITE setSwSz NOTIFY sw_szChanged)
    Q_PROPERTY(QString gangbi READ gangbi WRITE setGangbi NOTIFY gangbiChanged)
    Q_PROPERTY(QString fenbi READ fenbi WRITE setFenbi NOTIFY fenbiChanged)
    Q_PROPERTY(QString bishun READ bishun WRITE setBishun NOTIFY bishunChanged)
    Q_PROPERTY(QString swjz READ swjz WRITE setSwjz NOTIFY swjzChanged)
    Q_PROPERTY(int is_bishun READ is_bishun WRITE setIsBishun NOTIFY is_bishunChanged)
    Q_PROPERTY(int is_fenbi READ is_fenbi WRITE setIsFenbi NOTIFY is_fenbiChanged)
    Q_PROPERTY(int is_yingbi READ is_yingbi WRITE setIsYingbi NOTIFY is_yingbiChanged)

public:
    // Invokable, so Qt's meta-object system can create the item. A parent given here takes
    // ownership under QObject rules.
    Q_INVOKABLE explicit WebApiKWFZItem2(QObject* parent = nullptr);

    // The getter and property are named ID in upper case while all the others are lower case, so
    // QML must use the same spelling.
    QString ID() const { return m_strID; }
    QString number() const { return m_strNumber; }
    QString kwbt() const { return m_strKwbt; }
    QString kwfz() const { return m_strKwfz; }
    QString fzjx() const { return m_strFzjx; }
    QString fzlx_fenbi() const { return m_strFzlxFenbi; }
    QString fzlx_yingbi() const { return m_strFzlxYingbi; }
    QString img_fzlx() const { return m_strImgFzlx; }
    // is_swjz is an int, not a bool, so any integer a caller stores is kept as it is rather than
    // reduced to true or false.
    int is_swjz() const { return m_nIsSwjz; }
    QString sw_sz() const { return m_strSwSz; }
    QString gangbi() const { return m_strGangbi; }
    QString fenbi() const { return m_strFenbi; }
    QString bishun() const { return m_strBishun; }
    QString swjz() const { return m_strSwjz; }
    // is_bishun, is_fenbi and is_yingbi are ints like is_swjz and share its default of 0.
    int is_bishun() const { return m_nIsBishun; }
    int is_fenbi() const { return m_nIsFenbi; }
    int is_yingbi() const { return m_nIsYingbi; }

    void setID(const QString& value);
    void setNumber(const QString& value);
    void setKwbt(const QString& value);
    void setKwfz(const QString& value);
    void setFzjx(const QString& value);
    void setFzlxFenbi(const QString& value);
    void setFzlxYingbi(const QString& value);
    void setImgFzlx(const QString& value);
    // setIsSwjz and setSwjz touch different members: the first sets the int flag, the second the
    // text field swjz.
    void setIsSwjz(int value);
    void setSwSz(const QString& value);
    void setGangbi(const QString& value);
    void setFenbi(const QString& value);
    void setBishun(const QString& value);
    void setSwjz(const QString& value);
    void setIsBishun(int value);
    void setIsFenbi(int value);
    void setIsYingbi(int value);

signals:
    void IDChanged();
    void numberChanged();
    void kwbtChanged();
    void kwfzChanged();
    void fzjxChanged();
    void fzlx_fenbiChanged();
    void fzlx_yingbiChanged();
    void img_fzlxChanged();
    void is_swjzChanged();
    void sw_szChanged();
    void gangbiChanged();
    void fenbiChanged();
    void bishunChanged();
    void swjzChanged();
    void is_bishunChanged();
    void is_fenbiChanged();
    void is_yingbiChanged();

private:
    // Text fields start empty and the four int flags start at 0, so a newly made item reads as
    // blank with every flag at 0.
    QString m_strID;
    QString m_strNumber;
    QString m_strKwbt;
    QString m_strKwfz;
    QString m_strFzjx;
    QString m_strFzlxFenbi;
    QString m_strFzlxYingbi;
    QString m_strImgFzlx;
    int m_nIsSwjz = 0;
    QString m_strSwSz;
    QString m_strGangbi;
    QString m_strFenbi;
    QString m_strBishun;
    QString m_strSwjz;
    int m_nIsBishun = 0;
    int m_nIsFenbi = 0;
    int m_nIsYingbi = 0;
};
