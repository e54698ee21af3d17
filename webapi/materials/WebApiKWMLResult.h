#pragma once

#include "LNTools/LNJsonResult.h"

#include <QList>
#include <QString>

class QNetworkReply;

// The lessons of a textbook section (first lesson catalogue). "data" is either
// an array of lessons or an object whose "list" holds them.
class WebApiKWMLResult : public LNJsonResult
{
public:
    // One lesson, all fields text.
    struct Record
    {
        QString id;
        QString number; // the lesson code used by every later call about the lesson
        QString kwbt; // title: "title" when the element has it, else "kwbt"
        QString jxsfz; // "jx3fz" when the element has it, else "jxsfz"
        QString bhjj;
        QString bhlx;
        QString ktlx1;
        QString ktlx1ms;
        QString ktlx2;
        QString ybfft1;
        QString ybffms;
        QString jgtdt1;
        QString jgtdms;
    };

    explicit WebApiKWMLResult(QNetworkReply* reply, QObject* parent = nullptr);

    const QList<Record>& items() const { return m_lstItems; }

protected:
    void deserializeContinue() override;

private:
    QList<Record> m_lstItems;
};
