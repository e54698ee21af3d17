#pragma once

#include "LNTools/LNJsonResult.h"
#include "webapi/classes/WebApiHomeworkerDetailResult.h"

#include <QList>
#include <QString>

class QNetworkReply;

// One page of the students' submissions of a homework.
class WebApiHomeworkerCheckListResult : public LNJsonResult
{
public:
    // One submitted file; its URL is domain() + "/" + path.
    using File = WebApiHomeworkerDetailResult::File;
    // One student's submission; it holds its files.
    struct Record
    {
        QString uid;
        QString nickname;
        QString avatar;
        QString star_rating;
        QString work_remark;
        QString back_time;
        QString post_time;
        QList<File> files;
    };

    explicit WebApiHomeworkerCheckListResult(QNetworkReply* reply, QObject* parent = nullptr);

    int total() const { return m_nTotal; }
    // The file domain the submitted paths are relative to.
    QString domain() const { return m_strDomain; }
    const QList<Record>& items() const { return m_lstItems; }

protected:
    void deserializeContinue() override;

private:
    int m_nTotal = 0;
    QString m_strDomain;
    QList<Record> m_lstItems;
};
