/*
 * Holds one section record as a QObject whose eight properties can be read, written and watched
 * through Qt's property system and QML. Each property pairs an inline getter with a setter and a
 * NOTIFY signal named after the property, so a binding to one property refreshes only on that
 * property's signal. The object carries plain values only and has no children.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

// One section (sentence lesson) of a recited classic.
class WebApiGuoxuejingdianZJListItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(int class_type READ class_type WRITE setClassType NOTIFY class_typeChanged)
    Q_PROPERTY(QString video_url READ video_url WRITE setVideoUrl NOTIFY video_urlChanged)
    Q_PROPERTY(int sort READ sort WRITE setSort NOTIFY sortChanged)
    Q_PROPERTY(bool is_top READ is_top WRITE setIsTop NOTIFY is_topChanged)
    Q_PROPERTY(int like_num READ like_num WRITE setLikeNum NOTIFY like_numChanged)
    Q_PROPERTY(int view_num READ view_num WRITE setViewNum NOTIFY view_numChanged)

public:
    // Q_INVOKABLE lets the meta-object system construct the item, and a parent given here takes
    // ownership under QObject rules.
    Q_INVOKABLE explicit WebApiGuoxuejingdianZJListItem(QObject* parent = nullptr);

    int id() const { return m_nId; }
    QString title() const { return m_strTitle; }
    int class_type() const { return m_nClassType; }
    QString video_url() const { return m_strVideoUrl; }
    int sort() const { return m_nSort; }
    bool is_top() const { return m_bIsTop; }
    int like_num() const { return m_nLikeNum; }
    int view_num() const { return m_nViewNum; }

    void setId(int value);
    void setTitle(const QString& value);
    void setClassType(int value);
    void setVideoUrl(const QString& value);
    void setSort(int value);
    void setIsTop(bool value);
    void setLikeNum(int value);
    void setViewNum(int value);

signals:
    void idChanged();
    void titleChanged();
    void class_typeChanged();
    void video_urlChanged();
    void sortChanged();
    void is_topChanged();
    void like_numChanged();
    void view_numChanged();

private:
    // Numeric fields start at 0 and is_top starts at false, so an item that was never filled reads
    // as zeros rather than garbage.
    int m_nId = 0;
    QString m_strTitle;
    int m_nClassType = 0;
    QString m_strVideoUrl;
    int m_nSort = 0;
    bool m_bIsTop = false;
    int m_nLikeNum = 0;
    int m_nViewNum = 0;
};
