#pragma once
// One selectable video host: a display name and the host (optionally with a
// port, no scheme) that media URLs are built from.
#include <QObject>
#include <QString>

class NetworkHostItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY hostChanged)
    Q_PROPERTY(QString url READ url NOTIFY hostChanged)
    Q_PROPERTY(bool checked READ checked WRITE setChecked NOTIFY hostChanged)
public:
    explicit NetworkHostItem(QObject* parent = nullptr);
    NetworkHostItem(const QString& name, const QString& url, bool checked, QObject* parent = nullptr);

    QString name() const { return m_strName; }
    void setName(const QString& name);
    QString url() const { return m_strUrl; }
    void setUrl(const QString& url);
    bool checked() const { return m_bChecked; }
    void setChecked(bool checked);

signals:
    void hostChanged();

private:
    QString m_strName;
    QString m_strUrl;
    bool m_bChecked = false;
};
