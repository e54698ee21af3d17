#pragma once
// One run of xw_screens_driver (the program with a test hand) from a copy in
// a folder of its own, and what it notes in its "report.txt".
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class DriverRun
{
public:
    // Copies the driver into a fresh folder and writes its "driver.ini".
    bool install(const QString& api, const QString& action, const QString& tag)
    {
        if (!m_dir.isValid() || !QFile::copy(QStringLiteral(XW_DRIVER), program()))
            return false;
        QSettings ini(m_dir.filePath(QStringLiteral("driver.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("api"), api);
        ini.setValue(QStringLiteral("action"), action);
        ini.setValue(QStringLiteral("tag"), tag);
        return true;
    }
    QString program() const { return m_dir.filePath(QStringLiteral("qyclient")); }

    // Starts a copy (the first, or a second start of the same installation).
    QProcess* start(const QProcessEnvironment& env)
    {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(m_dir.path());
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        p->start(program(), QStringList());
        m_processes.push_back(std::move(p));
        return m_processes.back().get();
    }
    ~DriverRun()
    {
        for (auto& p : m_processes) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(10000);
            }
        }
    }
    static bool finishes(QProcess* p, int ms)
    {
        return p->state() == QProcess::NotRunning || p->waitForFinished(ms);
    }

    QStringList lines() const
    {
        QFile f(m_dir.filePath(QStringLiteral("report.txt")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The values of the last line noted under `key`; empty when there is none.
    QStringList last(const QString& key) const
    {
        const QStringList all = lines();
        for (auto it = all.crbegin(); it != all.crend(); ++it) {
            const QStringList parts = it->split(QLatin1Char(' '));
            if (parts.first() == key)
                return parts.mid(1);
        }
        return {};
    }
    bool has(const QString& key) const { return lines().contains(key) || !last(key).isEmpty(); }
    QRect rect(const QString& key) const
    {
        const QStringList v = last(key);
        return v.size() == 4 ? QRect(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt()) : QRect();
    }
    QPoint point(const QString& key) const
    {
        const QStringList v = last(key);
        return v.size() == 2 ? QPoint(v[0].toInt(), v[1].toInt()) : QPoint();
    }
    int number(const QString& key) const { return last(key).value(0, QStringLiteral("-1")).toInt(); }
    int sequence() const { return number(QStringLiteral("main-seq")); }

private:
    QTemporaryDir m_dir;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};
