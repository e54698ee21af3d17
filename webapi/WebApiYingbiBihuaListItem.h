/*
 * QObject record of one stroke lesson that holds only strings: catalog and media names, a path, a
 * file name, and the xttz, bhjj and bhjjfilename texts. Every field is a notifying Q_PROPERTY with
 * its own getter, setter and signal, so QML can bind to each field separately. Each field starts
 * as an empty string.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

// One hard-pen stroke lesson.
class WebApiYingbiBihuaListItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString catalogname READ catalogname WRITE setCatalogname NOTIFY catalognameChanged)
    Q_PROPERTY(QString medianame READ medianame WRITE setMedianame NOTIFY medianameChanged)
    Q_PROPERTY(QString paths READ paths WRITE setPaths NOTIFY pathsChanged)
    Q_PROPERTY(QString filename READ filename WRITE setFilename NOTIFY filenameChanged)
    Q_PROPERTY(QString xttz READ xttz WRITE setXttz NOTIFY xttzChanged)
    Q_PROPERTY(QString bhjj READ bhjj WRITE setBhjj NOTIFY bhjjChanged)
    Q_PROPERTY(QString bhjjfilename READ bhjjfilename WRITE setBhjjfilename NOTIFY bhjjfilenameChanged)

public:
    // Q_INVOKABLE makes the constructor reachable through the meta-object, so the type can be
    // created from its QMetaObject without naming the C++ class.
    Q_INVOKABLE explicit WebApiYingbiBihuaListItem(QObject* parent = nullptr);

    // Getters return QString by value, which stays cheap because QString is implicitly shared.
    QString catalogname() const { return m_strCatalogname; }
    QString medianame() const { return m_strMedianame; }
    QString paths() const { return m_strPaths; }
    QString filename() const { return m_strFilename; }
    QString xttz() const { return m_strXttz; }
    QString bhjj() const { return m_strBhjj; }
    QString bhjjfilename() const { return m_strBhjjfilename; }

    void setCatalogname(const QString& value);
    void setMedianame(const QString& value);
    void setPaths(const QString& value);
    void setFilename(const QString& value);
    void setXttz(const QString& value);
    void setBhjj(const QString& value);
    void setBhjjfilename(const QString& value);

signals:
    void catalognameChanged();
    void medianameChanged();
    void pathsChanged();
    void filenameChanged();
    void xttzChanged();
    void bhjjChanged();
    void bhjjfilenameChanged();

private:
    QString m_strCatalogname;
    QString m_strMedianame;
    QString m_strPaths;
    QString m_strFilename;
    QString m_strXttz;
    QString m_strBhjj;
    QString m_strBhjjfilename;
};
