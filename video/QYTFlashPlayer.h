#pragma once
// What a stroke-order page needs to play Flash movies without a Flash
// plug-in: the emulator (Ruffle) is served from the loopback server, which
// becomes the page's origin, and movies are relayed through that origin.
#include <QObject>
#include <QString>
#include <QUrl>

class QYTFlashPlayer : public QObject
{
    Q_OBJECT
    // Whether the emulator's files were found and are served.
    Q_PROPERTY(bool available READ available CONSTANT)
    // The base URL to load the page with; its scripts are relative to it.
    Q_PROPERTY(QUrl baseUrl READ baseUrl CONSTANT)
    // Why the emulator is not available (empty when it is).
    Q_PROPERTY(QString errorString READ errorString CONSTANT)

public:
    explicit QYTFlashPlayer(QObject* parent = nullptr);

    bool available() const { return !m_baseUrl.isEmpty(); }
    QUrl baseUrl() const { return m_baseUrl; }
    QString errorString() const { return m_strError; }

    // The URL the page should load `swf` from: a relay on the page's own
    // origin for http movies, anything else unchanged.
    Q_INVOKABLE QString movieUrl(const QString& swf) const;

    // Folder holding the emulator: "ruffle" beside the program, else the one
    // the build fetched.
    static QString emulatorDir();
    // Tests point the emulator at another folder (an empty text: the usual search).
    static void setEmulatorDirForTests(const QString& dir);

private:
    QUrl m_baseUrl;
    QString m_strError;
};
