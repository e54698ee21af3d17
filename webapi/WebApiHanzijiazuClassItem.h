/*
 * Describes one lesson of a character-family class as a QObject with eight text properties and one
 * string-list property, all readable, writable and notifying through Qt's property system.
 * WebApiHanzijiazuClassItemList creates these from the JSON list entries, using one setter per
 * key, and holds them until the caller takes them. Each setter emits only when its value changes.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// One lesson of a character-family class.
class WebApiHanzijiazuClassItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString class_type READ class_type WRITE setClassType NOTIFY class_typeChanged)
    Q_PROPERTY(QString directory_type READ directory_type WRITE setDirectoryType NOTIFY directory_typeChanged)
    Q_PROPERTY(QString directory_name READ directory_name WRITE setDirectoryName NOTIFY directory_nameChanged)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QString cover_url READ cover_url WRITE setCoverUrl NOTIFY cover_urlChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString set_name READ set_name WRITE setSetName NOTIFY set_nameChanged)
    Q_PROPERTY(QStringList words READ words WRITE setWords NOTIFY wordsChanged)

public:
    // Invokable, so the meta-object system can construct items. A parent passed here owns the item
    // under QObject rules.
    Q_INVOKABLE explicit WebApiHanzijiazuClassItem(QObject* parent = nullptr);

    QString id() const { return m_strId; }
    QString class_type() const { return m_strClassType; }
    QString directory_type() const { return m_strDirectoryType; }
    QString directory_name() const { return m_strDirectoryName; }
    QString url() const { return m_strUrl; }
    QString cover_url() const { return m_strCoverUrl; }
    QString title() const { return m_strTitle; }
    QString set_name() const { return m_strSetName; }
    // When the list parser fills the item, words holds whatever WebApiRead::texts made of the
    // entry's words value.
    QStringList words() const { return m_lstWords; }

    void setId(const QString& value);
    void setClassType(const QString& value);
    void setDirectoryType(const QString& value);
    void setDirectoryName(const QString& value);
    void setUrl(const QString& value);
    void setCoverUrl(const QString& value);
    void setTitle(const QString& value);
    void setSetName(const QString& value);
    void setWords(const QStringList& value);

signals:
    void idChanged();
    void class_typeChanged();
    void directory_typeChanged();
    void directory_nameChanged();
    void urlChanged();
    void cover_urlChanged();
    void titleChanged();
    void set_nameChanged();
    void wordsChanged();

private:
    // Every field is text, the id included, and stays empty until its setter runs.
    QString m_strId;
    QString m_strClassType;
    QString m_strDirectoryType;
    QString m_strDirectoryName;
    QString m_strUrl;
    QString m_strCoverUrl;
    QString m_strTitle;
    QString m_strSetName;
    QStringList m_lstWords;
};
