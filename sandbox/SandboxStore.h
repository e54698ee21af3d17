#pragma once

#include <QString>
#include <QVariant>
#include <QVector>
#include <mutex>

struct sqlite3;

// The sandbox's state (accounts, tokens, classes, homework, feedback) in one
// SQLite file. Every statement runs under one mutex: the HTTP servers call in
// from their worker threads.
class SandboxStore
{
public:
    using Row = QVariantList;

    SandboxStore() = default;
    ~SandboxStore();
    SandboxStore(const SandboxStore&) = delete;
    SandboxStore& operator=(const SandboxStore&) = delete;

    bool open(const QString& fileName, QString* error);

    // Runs a statement; returns the last inserted row id (or -1 on failure).
    qint64 exec(const char* sql, const QVariantList& binds = {});
    QVector<Row> query(const char* sql, const QVariantList& binds = {});
    // The first column of the first row, or an invalid QVariant.
    QVariant scalar(const char* sql, const QVariantList& binds = {});

    // Runs several statements as one transaction (the lock is held throughout).
    template <typename F> void transaction(F&& body)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        execRaw("BEGIN");
        body();
        execRaw("COMMIT");
    }

private:
    void execRaw(const char* sql);

    sqlite3* m_db = nullptr;
    std::recursive_mutex m_mutex;
};
