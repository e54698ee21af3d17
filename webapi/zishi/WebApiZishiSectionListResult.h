#pragma once

#include "LNTools/LNJsonResult.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Training sections of one writing-posture sub-type.
class WebApiZishiSectionListResult : public LNJsonResult
{
public:
    // One section; url is the video path below the host.
    struct Record
    {
        QString url;
        QString medianame;
    };

    explicit WebApiZishiSectionListResult(QNetworkReply* reply, QObject* parent = nullptr);

    // Records in arrival order.
    const QList<Record>& items() const { return m_lstItems; }
    QList<Record>& items() { return m_lstItems; }

protected:
    void deserializeContinue() override;

private:
    QList<Record> m_lstItems;
};
