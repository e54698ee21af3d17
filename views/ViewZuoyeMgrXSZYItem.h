/*
 * Wraps one record of the homework check list as a QML object. fromRecord copies the record's
 * strings, keeps the two raw times as given and builds one file item per listed file. back_time
 * and post_time are formatted on each read through ViewZuoyeMgrDate::localDate, and isReviewed is
 * derived from the formatted post_time. Files pass through LNChildList::replace, which, as the
 * setter's comment states, makes the item their owner.
 */
#pragma once
#include "LNTools/LNChildList.h"
#include "LNTools/LNProperty.h"
#include "views/ViewZuoyeMgrDate.h"
#include "views/ViewZuoyeMgrXSZYFileItem.h"
#include "webapi/classes/WebApiHomeworkerCheckListResult.h"

#include <QList>
#include <QObject>
#include <QString>

// One student's submission of a homework, with the teacher's review.
class ViewZuoyeMgrXSZYItem : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, uid, setUid)
    LN_PROPERTY(QString, nickname, setNickname)
    LN_PROPERTY(QString, avatar, setAvatar)
    LN_PROPERTY(QString, star_rating, setStar_rating)
    LN_PROPERTY(QString, work_remark, setWork_remark)
    Q_PROPERTY(QString back_time READ back_time NOTIFY back_timeChanged)
    Q_PROPERTY(QString post_time READ post_time NOTIFY post_timeChanged)
    Q_PROPERTY(QList<ViewZuoyeMgrXSZYFileItem*> files READ files WRITE setFiles NOTIFY filesChanged)
public:
    Q_INVOKABLE explicit ViewZuoyeMgrXSZYItem(QObject* parent = nullptr)
        : QObject(parent)
    { }

    // The returned item belongs to `parent` when one is given; the file items are created without
    // a parent and handed to the item through setFiles.
    static ViewZuoyeMgrXSZYItem* fromRecord(const WebApiHomeworkerCheckListResult::Record& r, QObject* parent = nullptr)
    {
        auto* item = new ViewZuoyeMgrXSZYItem(parent);
        item->setUid(r.uid);
        item->setNickname(r.nickname);
        item->setAvatar(r.avatar);
        item->setStar_rating(r.star_rating);
        item->setWork_remark(r.work_remark);
        // Kept as the server's strings; formatting waits for the getters.
        item->setStoredBackTime(r.back_time);
        item->setStoredPostTime(r.post_time);
        QList<ViewZuoyeMgrXSZYFileItem*> files;
        for (const auto& f : r.files) {
            auto* file = new ViewZuoyeMgrXSZYFileItem;
            file->setId(f.id);
            file->setFid(f.fid);
            file->setPath(f.path);
            files.append(file);
        }
        item->setFiles(files);
        return item;
    }

    // Submission date.
    QString back_time() const { return ViewZuoyeMgrDate::localDate(m_strBackTime); }
    // Review date, "无" while not reviewed.
    QString post_time() const
    {
        // "0" is no review time either: no review happened at the epoch.
        return m_strPostTime.trimmed() == QLatin1String("0") ? QStringLiteral("无")
                                                             : ViewZuoyeMgrDate::localDate(m_strPostTime);
    }
    // Compares the formatted text, so a stored "0", with or without surrounding spaces, reads "无"
    // and counts as not reviewed.
    bool isReviewed() const { return post_time() != QStringLiteral("无"); }
    QString storedBackTime() const { return m_strBackTime; }
    QString storedPostTime() const { return m_strPostTime; }
    // Equal values emit nothing; the signal raised is that of the formatted property, so bindings
    // re-read the date text.
    void setStoredBackTime(const QString& seconds)
    {
        if (seconds == m_strBackTime)
            return;
        m_strBackTime = seconds;
        emit back_timeChanged();
    }
    void setStoredPostTime(const QString& seconds)
    {
        if (seconds == m_strPostTime)
            return;
        m_strPostTime = seconds;
        emit post_timeChanged();
    }

    QList<ViewZuoyeMgrXSZYFileItem*> files() const { return m_lstFiles; }
    // The item owns its files: those no longer listed are deleted.
    void setFiles(const QList<ViewZuoyeMgrXSZYFileItem*>& files)
    {
        // filesChanged is emitted only when replace reports a change.
        if (LNChildList::replace(this, m_lstFiles, files))
            emit filesChanged();
    }

signals:
    void back_timeChanged();
    void post_timeChanged();
    void filesChanged();

private:
    // Raw time strings from the server, read by the formatted getters and returned unchanged by
    // storedBackTime and storedPostTime.
    QString m_strBackTime;
    QString m_strPostTime;
    QList<ViewZuoyeMgrXSZYFileItem*> m_lstFiles;
};
