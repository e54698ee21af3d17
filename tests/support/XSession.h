#pragma once
// An X session of a test's own: Xvfb with the screen size asked for, and on
// request a real window manager (openbox) and a dock panel that reserves a
// strip at the bottom (xw_strut_panel). Programs started with env() show on
// it; xdotool and xprop talk to it like a user and a task bar would.
//
//   XSession x;
//   QVERIFY2(x.start(QSize(1366, 768), true, 40), qPrintable(x.error()));
//   x.workArea();                       // QRect(0, 0, 1366, 728)
//   x.xdotool({"mousemove", "10", "10", "click", "1"});
#include <QElapsedTimer>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QStandardPaths>
#include <QStringList>
#include <QtTest>

#include <memory>

class XSession
{
public:
    XSession() = default;
    ~XSession() { stop(); }
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Starts the X server; with `windowManager` openbox on it, and with
    // `panelHeight` > 0 the panel. Waits until each is in place.
    bool start(const QSize& screen, bool windowManager, int panelHeight)
    {
        stop();
        m_xvfb = std::make_unique<QProcess>();
        m_xvfb->setProcessChannelMode(QProcess::SeparateChannels);
        m_xvfb->setStandardErrorFile(QProcess::nullDevice());
        m_xvfb->start(QStringLiteral("Xvfb"),
            { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()), QStringLiteral("-nolisten"),
                QStringLiteral("tcp") });
        if (!m_xvfb->waitForStarted(10000))
            return fail(QStringLiteral("Xvfb did not start"));
        // Xvfb writes the display number it took once it accepts clients.
        if (!QTest::qWaitFor([&] { return m_xvfb->canReadLine() || m_xvfb->state() != QProcess::Running; }, 60000)
            || !m_xvfb->canReadLine())
            return fail(QStringLiteral("Xvfb gave no display"));
        m_display = QStringLiteral(":") + QString::fromLatin1(m_xvfb->readLine().trimmed());
        m_screen = screen;

        if (windowManager) {
            m_wm = startOnDisplay(QStringLiteral("openbox"), { QStringLiteral("--sm-disable") });
            if (!m_wm->waitForStarted(10000))
                return fail(QStringLiteral("openbox did not start"));
            if (!QTest::qWaitFor([&] { return !rootProperty("_NET_SUPPORTING_WM_CHECK").contains("not found"); }, 30000))
                return fail(QStringLiteral("openbox did not take the screen"));
        }
        if (panelHeight > 0) {
            m_panel = startOnDisplay(QStringLiteral(XW_STRUT_PANEL), { QString::number(panelHeight) });
            if (!m_panel->waitForStarted(10000))
                return fail(QStringLiteral("the panel did not start"));
            if (windowManager
                && !QTest::qWaitFor([&] { return workArea().height() == screen.height() - panelHeight; }, 30000))
                return fail(QStringLiteral("the work area never left room for the panel: %1").arg(rootProperty("_NET_WORKAREA")));
        }
        return true;
    }

    void stop()
    {
        for (auto* p : { &m_panel, &m_wm, &m_xvfb }) {
            if (*p && (*p)->state() != QProcess::NotRunning) {
                (*p)->terminate();
                if (!(*p)->waitForFinished(5000)) {
                    (*p)->kill();
                    (*p)->waitForFinished(5000);
                }
            }
            p->reset();
        }
    }

    QString display() const { return m_display; }
    QString error() const { return m_error; }

    // The environment of a program that shows on this display.
    QProcessEnvironment env() const
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("DISPLAY"), m_display);
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return e;
    }

    // Output of a tool run on this display (empty when it fails).
    QString run(const QString& program, const QStringList& args, int* exitCode = nullptr) const
    {
        QProcess p;
        p.setProcessEnvironment(env());
        p.start(program, args);
        const bool ok = p.waitForFinished(20000);
        if (exitCode)
            *exitCode = ok ? p.exitCode() : -1;
        return ok ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
    }
    bool xdotool(const QStringList& args) const
    {
        int code = -1;
        run(QStringLiteral("xdotool"), args, &code);
        return code == 0;
    }
    QString rootProperty(const char* name) const
    {
        return run(QStringLiteral("xprop"), { QStringLiteral("-root"), QString::fromLatin1(name) });
    }
    QString windowProperty(const QString& window, const char* name) const
    {
        return run(QStringLiteral("xprop"), { QStringLiteral("-id"), window, QString::fromLatin1(name) });
    }
    // The work area the window manager announces; the whole screen without one.
    QRect workArea() const
    {
        const QString text = rootProperty("_NET_WORKAREA");
        const int eq = text.indexOf(QLatin1Char('='));
        if (eq < 0)
            return QRect(QPoint(0, 0), m_screen);
        const QStringList v = text.mid(eq + 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (v.size() < 4)
            return QRect(QPoint(0, 0), m_screen);
        return QRect(v[0].trimmed().toInt(), v[1].trimmed().toInt(), v[2].trimmed().toInt(), v[3].trimmed().toInt());
    }
    // The window that has the focus, as the window manager says (hex id).
    QString activeWindow() const
    {
        const QString text = rootProperty("_NET_ACTIVE_WINDOW");
        const int hash = text.indexOf(QLatin1Char('#'));
        return hash < 0 ? QString() : text.mid(hash + 1).trimmed().section(QLatin1Char(','), 0, 0);
    }

private:
    std::unique_ptr<QProcess> startOnDisplay(const QString& program, const QStringList& args)
    {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env());
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->setStandardOutputFile(QProcess::nullDevice());
        p->start(program, args);
        return p;
    }
    bool fail(const QString& text)
    {
        m_error = text;
        return false;
    }

    std::unique_ptr<QProcess> m_xvfb, m_wm, m_panel;
    QString m_display;
    QSize m_screen;
    QString m_error;
};
