#pragma once

#include "LNTools/LNJsonResult.h"

#include <QList>
#include <QString>

class QNetworkReply;

// Characters of the lessons of a textbook (also the reply of a character
// search): "data" is an array of records or one record as an object.
class MaterialCourseListResult : public LNJsonResult
{
public:
    // One lesson character; the is_* fields are 0/1 flags.
    struct Record
    {
        QString KEWEN;
        QString KWURL;
        int ID = 0;
        QString KW_TITLE;
        QString SZURL;
        QString KW_SZ;
        QString DUOYINZI;
        QString PINYIN;
        QString BUSHOU;
        QString ZUCI1;
        QString ZUCI2;
        QString ZUCI3;
        QString ZXJG;
        QString PINYIN2;
        QString PINYIN3;
        int is_fenbi = 0;
        int is_gangbi = 0;
        int is_maobi = 0;
        int is_swjz = 0;
        int is_qianbi = 0;
        QString VIDEO_PATH;
    };

    explicit MaterialCourseListResult(QNetworkReply* reply, QObject* parent = nullptr);

    const QList<Record>& items() const { return m_lstItems; }

protected:
    void deserializeContinue() override;

private:
    static Record readRecord(const QJsonObject& obj);

    QList<Record> m_lstItems;
};
