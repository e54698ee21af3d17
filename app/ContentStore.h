#pragma once
// The replies of the content calls a user has seen, kept so that they answer
// again when the server cannot: one SQLite file of its own beside the settings,
// owner-only like them. A reply is saved under a key made of the user, the
// endpoint and the call's form fields without the credential and time fields,
// so one user's saved replies never answer another's. The file is bounded:
// past its size the oldest replies go first. A damaged file is moved aside and
// a fresh one started, as the settings do.
//
//     const ContentStore::Key key = ContentStore::Key::of(user, endpoint, fields);
//     store->save(key, body);
//     const ContentStore::Entry saved = store->lookup(key);   // saved.body, saved.savedAt
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

class ContentStore
{
    Q_DISABLE_COPY(ContentStore)
public:
    static constexpr qint64 kDefaultMaxBytes = 200LL * 1024 * 1024;
    static const char* const kFileName; // "ZiRUziz.content"

    struct Key
    {
        QString user;
        QString endpoint; // the path after the base URL, e.g. "pc/v2/offschool/chuji/category"
        QString fields; // the remaining form fields, "k=v&k=v" in key order, percent-encoded

        // Drops "token", "sign", "signature", "time" and "timestamp": they change
        // from call to call (or from sign-in to sign-in) without changing the content.
        static Key of(const QString& user, const QString& endpoint, const QMap<QString, QString>& fields);
        QString text() const;
    };

    struct Entry
    {
        QString user;
        QString endpoint;
        QString fields;
        QByteArray body;
        QDateTime savedAt; // invalid: nothing saved
        bool isValid() const { return savedAt.isValid(); }
    };

    // The store of the program: the file beside the settings, opened on first use.
    static ContentStore* instance();
    // The file beside the settings file, wherever that lives.
    static QString defaultPath();

    explicit ContentStore(const QString& path, qint64 maxBytes = kDefaultMaxBytes);
    ~ContentStore();

    bool isOpen() const { return m_bOpen; }
    QString path() const { return m_strPath; }
    // Where a damaged file was moved at opening; empty when none was.
    QString movedAsideTo() const { return m_strMovedAside; }

    // The reply saved under key, or an invalid entry.
    Entry lookup(const Key& key) const;
    // Saves (or replaces) the reply under key, then trims the file to its bound.
    bool save(const Key& key, const QByteArray& body, const QDateTime& savedAt = QDateTime::currentDateTime());
    // Every reply saved for `user` from `endpoint`, newest first (the catalogues a
    // download queue or a search walks through).
    QList<Entry> savedReplies(const QString& user, const QString& endpoint) const;

    qint64 totalBytes() const;
    qint64 maxBytes() const { return m_nMaxBytes; }
    void setMaxBytes(qint64 bytes);

private:
    bool open();
    bool createTables();
    bool isDamaged();
    void trim();

    QString m_strPath;
    QString m_strConnection;
    QString m_strMovedAside;
    qint64 m_nMaxBytes;
    bool m_bOpen = false;
};
