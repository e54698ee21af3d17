#pragma once

#include "LNTools/LNJsonResult.h"

#include <QJsonObject>
#include <QList>
#include <QString>

class QNetworkReply;

// One student's submission of a homework in detail: the review and the files.
class WebApiHomeworkerDetailResult : public LNJsonResult
{
public:
    // One submitted file.
    struct File
    {
        QString id;
        QString fid;
        QString path;
    };
    // A file from its JSON object ("id", "fid", "path").
    static File readFile(const QJsonObject& obj);

    explicit WebApiHomeworkerDetailResult(QNetworkReply* reply, QObject* parent = nullptr);

    int star_rating() const { return m_nStarRating; }
    QString work_remark() const { return m_strWorkRemark; }
    int back_time() const { return m_nBackTime; }
    int post_time() const { return m_nPostTime; }
    const QList<File>& files() const { return m_lstFiles; }

protected:
    void deserializeContinue() override;

private:
    int m_nStarRating = 0;
    QString m_strWorkRemark;
    int m_nBackTime = 0;
    int m_nPostTime = 0;
    QList<File> m_lstFiles;
};
