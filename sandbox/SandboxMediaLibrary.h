#pragma once

#include <QHash>
#include <QString>

// The few sample files behind every media path of the video host, generated
// with ffmpeg into a folder shared by all sandbox runs (generated once, reused).
class SandboxMediaLibrary
{
public:
    struct File
    {
        QString path; // local file
        QString contentType;
        qint64 size = 0;
        QByteArray md5Base64; // base64 of the MD5 digest, 24 characters
    };

    explicit SandboxMediaLibrary(QString folder);

    // Generates what is missing (under a lock file, so that sandboxes started
    // together do it once) and reads the sizes and digests.
    bool prepare(bool hugeVideo, QString* error);

    // The file that answers a request path and query, or null.
    const File* resolve(const QString& path, const QString& query) const;
    QString folder() const { return m_folder; }

private:
    bool generate(const QString& name, bool hugeVideo, QString* error);
    bool runFfmpeg(const QStringList& args, const QString& target, QString* error);
    bool writeUpdatePackage(const QString& target, QString* error);
    bool writeFlash(const QString& target, QString* error);
    QString fontFile() const;
    void addFile(const QString& key, const QString& name, const QString& contentType);

    QString m_folder;
    QHash<QString, File> m_files; // key: "small", "medium", "large", "huge", "music", ...
};
