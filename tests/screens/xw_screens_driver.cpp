// The program with a test hand for the screen-size and window-manager tests:
// the same start-up (AppStartup::run), plus, from "driver.ini" beside it, the
// API server, a tag naming the screenshots and what to do:
//   table - note the login window, sign in, note the main window, open a
//           lesson, use its tabs and its video, then offer the close button;
//   wm    - note the login window, sign in, then keep noting the main
//           window's geometry and state for the test that drives it.
// Everything it notes goes, one line at a time, into "report.txt" beside it:
//   <what> <values...>   rectangles as x y w h in screen pixels.
// Screenshots go to <build>/screenshots/screens_<tag>_<screen>.png.
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "LNTools/platform/LNPlatform.h"
#include "app/AppGlobal.h"
#include "tests/support/UiTestSupport.h"
#include "views/AppStartup.h"
#include "webapi/base/WebApiBase.h"
#include "windows/WndLogin.h"
#include "windows/WndMain.h"

namespace {

QString besideMe(const QString& name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

void note(const QString& line)
{
    QFile f(besideMe(QStringLiteral("report.txt")));
    if (f.open(QIODevice::Append))
        f.write(line.toUtf8() + '\n');
}

QString rect(const QRect& r)
{
    return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The item's rectangle on the screen.
QRect onScreen(QQuickWindow* w, QQuickItem* item)
{
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return QRect(w->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
}

void screenshot(QQuickWindow* w, const QString& tag, const QString& screen)
{
    const QString dir = QStringLiteral(XW_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    w->grabWindow().save(QStringLiteral("%1/screens_%2_%3.png").arg(dir, tag, screen));
}

// The smallest text the screen shows, in pixels on the screen (design size
// times the window's scale), with the text itself.
void smallestText(QQuickItem* item, qreal* smallest, QString* which)
{
    if (!item || !item->isVisible() || item->opacity() <= 0)
        return;
    const QVariant font = item->property("font");
    const QString text = item->property("text").toString();
    if (font.canConvert<QFont>() && !text.trimmed().isEmpty() && item->width() > 0) {
        const QFont f = font.value<QFont>();
        const qreal size = f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * 96.0 / 72.0;
        const qreal onScreen = size * item->mapRectToScene(QRectF(0, 0, 100, 100)).height() / 100.0;
        if (onScreen < *smallest) {
            *smallest = onScreen;
            *which = text.left(20).simplified().replace(QLatin1Char(' '), QLatin1Char('_'));
        }
    }
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        smallestText(child, smallest, which);
}

void noteSmallestText(const QString& screen, QQuickWindow* w)
{
    qreal smallest = 1e9;
    QString which;
    smallestText(w->contentItem(), &smallest, &which);
    note(QStringLiteral("text-%1 %2 %3").arg(screen).arg(smallest, 0, 'f', 2).arg(which));
}

void noteWindow(const QString& name, LNQuickWindow* w)
{
    note(QStringLiteral("%1-winid %2").arg(name).arg(w->winId()));
    note(QStringLiteral("%1-dpr %2").arg(name).arg(w->devicePixelRatio()));
    note(QStringLiteral("%1-frame %2").arg(name, rect(w->frameGeometry())));
    note(QStringLiteral("%1-available %2").arg(name, rect(w->screen()->availableGeometry())));
    note(QStringLiteral("%1-scale %2").arg(name).arg(w->contentScale()));
    note(QStringLiteral("%1-state %2").arg(name).arg(int(w->windowState())));
}

// A point of the caption band that drags the window (no title-bar control under it).
QPoint captionPoint(LNQuickWindow* w)
{
    const QRect g = w->geometry();
    for (int x = g.x() + g.width() / 2; x < g.right() - 8; x += 7) {
        const QPoint p(x, g.y() + qMax(10, qRound(w->captionHeight() * w->contentScale()) / 2));
        if (w->hitTest(p) == LNPlatform::HitCaption)
            return p;
    }
    return QPoint();
}

class Hand : public QObject
{
public:
    Hand(QString action, QString tag) : m_action(std::move(action)), m_tag(std::move(tag))
    {
        m_timer.setInterval(100);
        connect(&m_timer, &QTimer::timeout, this, [this] { step(); });
        m_timer.start();
    }

private:
    void step()
    {
        if (m_busy)
            return;
        m_busy = true;
        run();
        m_busy = false;
    }
    void run()
    {
        if (m_stage == 0) {
            auto* login = UiTest::exposedWindow<WndLogin>();
            if (!login)
                return;
            if (!login->isActive()) {
                // A window manager may keep the focus where it was when the splash
                // closes; ask for it the way a user's click would give it.
                login->requestActivate();
                return;
            }
            QTest::qWait(300); // the first frames, and the frame the window manager puts around it
            noteWindow(QStringLiteral("login"), login);
            QQuickItem* focus = login->activeFocusItem();
            while (focus && focus->objectName().isEmpty())
                focus = focus->parentItem();
            note(QStringLiteral("login-focus %1").arg(focus ? focus->objectName() : QStringLiteral("-")));
            screenshot(login, m_tag, QStringLiteral("login"));
            noteSmallestText(QStringLiteral("login"), login);
            login->doLogin(QStringLiteral("13800138000"), QStringLiteral("demo1234"), false);
            m_stage = 1;
            return;
        }
        auto* main = UiTest::exposedWindow<WndMain>();
        if (!main)
            return;
        if (m_stage == 1) {
            QTest::qWait(500);
            m_main = main;
            noteWindow(QStringLiteral("main"), main);
            screenshot(main, m_tag, QStringLiteral("home"));
            noteSmallestText(QStringLiteral("home"), main);
            if (m_action == QLatin1String("wm")) {
                watch(main);
                m_stage = 3;
                return;
            }
            m_stage = 2;
            const bool lesson = openLesson(main);
            note(QStringLiteral("lesson %1").arg(lesson ? 1 : 0));
            offerClose(main);
            m_stage = 3;
        }
    }

    bool press(WndMain* w, const QString& name)
    {
        QQuickItem* it = nullptr;
        // Not while a view slides in: the item is not where it is drawn yet.
        QObject* nav = w->findChild<QObject*>(QStringLiteral("mainNav"));
        if (!QTest::qWaitFor([&] { return (it = UiTest::visibleItemIn(w->contentItem(), name)) != nullptr && nav
                && !nav->property("busy").toBool(); }, 30000))
            return false;
        QTest::qWait(100);
        const QPoint centre = it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint();
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, centre);
        return true;
    }
    bool currentIs(WndMain* w, const QString& name)
    {
        QObject* nav = w->findChild<QObject*>(QStringLiteral("mainNav"));
        auto* current = nav ? qvariant_cast<QQuickItem*>(nav->property("currentItem")) : nullptr;
        return current && current->objectName() == name;
    }
    // The beginner course's first lesson: its tabs switch the sub-view, and
    // the video tab plays inside the window.
    bool openLesson(WndMain* w)
    {
        if (!press(w, QStringLiteral("tileYingbi")) || !press(w, QStringLiteral("hubChuji"))
            || !press(w, QStringLiteral("btnChujiNew")) || !press(w, QStringLiteral("catEntry_1")))
            return false;
        if (!QTest::qWaitFor([&] { return currentIs(w, QStringLiteral("ViewChujiNewDetail_qml")); }, 30000))
            return false;
        QQuickItem* tabs = nullptr;
        if (!QTest::qWaitFor([&] { return (tabs = UiTest::visibleItemIn(w->contentItem(), QStringLiteral("lessonTabs"))); }, 30000))
            return false;
        const QRect inside = w->geometry();
        note(QStringLiteral("lesson-tabs %1").arg(rect(onScreen(w, tabs))));
        note(QStringLiteral("lesson-window %1").arg(rect(inside)));
        // Each tab, once clicked, is the selected one and its sub-view is loaded.
        auto* loader = UiTest::visibleItemIn(w->contentItem(), QStringLiteral("lessonSubView"));
        bool switched = loader != nullptr;
        for (const QString& name : { QStringLiteral("tab_1"), QStringLiteral("tab_2") }) {
            QQuickItem* tab = UiTest::visibleItemIn(w->contentItem(), name);
            switched = switched && tab && press(w, name)
                && QTest::qWaitFor(
                    [&] { return tab->property("selected").toBool() && loader->property("status").toInt() == 1; }, 10000);
            note(QStringLiteral("lesson-%1 %2 %3 %4")
                     .arg(name)
                     .arg(tab ? tab->property("selected").toBool() : -1)
                     .arg(loader ? loader->property("status").toInt() : -1)
                     .arg(tab ? rect(onScreen(w, tab)) : QString()));
        }
        note(QStringLiteral("lesson-tab-switched %1").arg(switched ? 1 : 0));
        QQuickItem* player = nullptr;
        const bool plays = QTest::qWaitFor(
            [&] {
                player = UiTest::visibleItemIn(w->contentItem(), QStringLiteral("playerQtAV"));
                QObject* engine = player ? player->property("player").value<QObject*>() : nullptr;
                return engine && engine->property("position").toInt() > 800;
            },
            40000);
        note(QStringLiteral("lesson-video-plays %1").arg(plays ? 1 : 0));
        if (player)
            note(QStringLiteral("lesson-video %1").arg(rect(onScreen(w, player))));
        QTest::qWait(300);
        screenshot(w, m_tag, QStringLiteral("lesson"));
        noteSmallestText(QStringLiteral("lesson"), w);
        return switched && plays;
    }
    void offerClose(WndMain* w)
    {
        if (QQuickItem* close = UiTest::visibleItemIn(w->contentItem(), QStringLiteral("btnClose"))) {
            const QRect r = onScreen(w, close);
            note(QStringLiteral("main-close %1 %2").arg(r.center().x()).arg(r.center().y()));
        }
        note(QStringLiteral("ready"));
    }
    // For the window-manager test: where the title-bar buttons and the caption
    // are, and every change of the main window's place or state.
    void watch(WndMain* w)
    {
        auto update = [this, w] {
            noteWindow(QStringLiteral("main"), w);
            note(QStringLiteral("main-visible %1").arg(w->isVisible() && w->visibility() != QWindow::Minimized ? 1 : 0));
            note(QStringLiteral("main-active %1").arg(w->isActive() ? 1 : 0));
            for (const char* name : { "btnMinimize", "btnMaximize", "btnClose" }) {
                if (QQuickItem* b = UiTest::visibleItemIn(w->contentItem(), QString::fromLatin1(name))) {
                    const QRect r = onScreen(w, b);
                    note(QStringLiteral("main-%1 %2 %3").arg(QLatin1String(name)).arg(r.center().x()).arg(r.center().y()));
                }
            }
            const QPoint caption = captionPoint(w);
            note(QStringLiteral("main-caption %1 %2").arg(caption.x()).arg(caption.y()));
            note(QStringLiteral("main-seq %1").arg(++m_seq));
        };
        for (auto signal : { &QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged })
            connect(w, signal, this, [this, update] { deferred(update); });
        connect(w, &QWindow::visibilityChanged, this, [this, update] { deferred(update); });
        connect(w, &QWindow::activeChanged, this, [this, update] { deferred(update); });
        update();
        note(QStringLiteral("ready"));
    }
    // Several changes arrive together: note them once they have settled.
    void deferred(const std::function<void()>& update)
    {
        if (m_pending)
            return;
        m_pending = true;
        QTimer::singleShot(150, this, [this, update] {
            m_pending = false;
            update();
        });
    }

    QString m_action, m_tag;
    QTimer m_timer;
    QPointer<WndMain> m_main;
    int m_stage = 0;
    int m_seq = 0;
    bool m_busy = false;
    bool m_pending = false;
};

void install()
{
    QSettings ini(besideMe(QStringLiteral("driver.ini")), QSettings::IniFormat);
    const QString api = ini.value(QStringLiteral("api")).toString();
    if (!api.isEmpty())
        WebApiBase::setBaseUrlForTests(api);
    note(QStringLiteral("started %1").arg(QCoreApplication::applicationPid()));
    auto* hand = new Hand(ini.value(QStringLiteral("action")).toString(), ini.value(QStringLiteral("tag")).toString());
    hand->setParent(QCoreApplication::instance());
}

} // namespace

int main(int argc, char* argv[])
{
    return AppStartup::run(argc, argv, install);
}
