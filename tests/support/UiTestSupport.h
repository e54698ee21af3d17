#pragma once
// Helpers of the window tests: find and click QML items, wait for windows,
// and save screenshots into the build folder.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "LNTools/LNQuickWindow.h"
#include "app/AppGlobal.h"
#include "app/MainDBContext.h"
#include "views/AppStartup.h"
#include "views/QmlTypes.h"

namespace UiTest {

// The program's state after start-up, on fresh settings beside the test: database,
// global object, QML types and (when asked) the program's fonts for the screenshots.
inline bool startWithFreshSettings(bool programFonts, QString* error)
{
    QFile::remove(MainDBContext::databasePath());
    MainDBContext::closeDatabase();
    if (!MainDBContext::openDatabase(error))
        return false;
    if (AppGlobal::instance()->init() != 0) {
        *error = QStringLiteral("the global object did not initialise");
        return false;
    }
    registerQmlTypes();
    if (programFonts) {
        AppStartup::installFontSubstitutions();
        QGuiApplication::setFont(AppStartup::applicationFont());
    }
    return true;
}

template <typename W> W* findWindow()
{
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (auto* typed = qobject_cast<W*>(w))
            return typed;
    }
    return nullptr;
}

inline QList<QWindow*> windowsOf(const char* className)
{
    QList<QWindow*> list;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->inherits(className))
            list << w;
    return list;
}

inline QQuickItem* item(QQuickWindow* window, const QString& name)
{
    return window ? window->findChild<QQuickItem*>(name) : nullptr;
}

// The first visible item of that name in the window's item tree. Unlike item()
// it also finds view delegates, which have no QObject parent to be found by.
inline QQuickItem* visibleItemIn(QQuickItem* root, const QString& name)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = visibleItemIn(child, name))
            return found;
    return nullptr;
}

inline QQuickItem* visibleItem(QQuickWindow* window, const QString& name)
{
    return window ? visibleItemIn(window->contentItem(), name) : nullptr;
}

inline bool click(QQuickWindow* window, QQuickItem* target)
{
    if (!window || !target || !target->isVisible() || !target->isEnabled())
        return false;
    const QPoint centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
    return true;
}

inline bool click(QQuickWindow* window, const QString& name)
{
    return click(window, item(window, name));
}

// Saves the window's content as <build>/screenshots/<name>.png; returns the image.
inline QImage screenshot(QQuickWindow* window, const QString& name)
{
    const QImage image = window->grabWindow();
    const QString dir = QStringLiteral(XW_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    image.save(QStringLiteral("%1/%2.png").arg(dir, name));
    return image;
}

// Rendered content, not one flat colour: many distinct colours over a coarse grid.
inline int distinctColours(const QImage& image)
{
    QSet<QRgb> colours;
    if (image.isNull())
        return 0;
    const int stepX = qMax(1, image.width() / 64), stepY = qMax(1, image.height() / 64);
    for (int y = 0; y < image.height(); y += stepY)
        for (int x = 0; x < image.width(); x += stepX)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

// Answers the next message dialog that appears by clicking one of its buttons.
// It polls instead of waiting, so that it also works while a blocking message
// box runs its own event loop further down the stack.
class DialogAnswerer : public QObject
{
public:
    explicit DialogAnswerer(QObject* parent = nullptr) : QObject(parent)
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this]() { poll(); });
    }
    void answer(const QString& button = QStringLiteral("btnOK"))
    {
        m_button = button;
        m_text.clear();
        m_answered = false;
        m_timer.start();
    }
    bool answered() const { return m_answered; }
    QString text() const { return m_text; }
    QString okText() const { return m_okText; }
    // Runs once the dialog is up, before the click (the nested loop of a blocking box is running).
    std::function<void(QQuickWindow*)> beforeClick;

private:
    void poll()
    {
        for (QWindow* w : QGuiApplication::topLevelWindows()) {
            if (!w->inherits("WndMsgDialog") || !w->isExposed())
                continue;
            auto* dlg = static_cast<QQuickWindow*>(w);
            m_text = dlg->property("info").toString();
            m_okText = dlg->property("okText").toString();
            m_timer.stop();
            if (beforeClick)
                beforeClick(dlg);
            m_answered = click(dlg, m_button);
            return;
        }
    }

    QTimer m_timer;
    QString m_button;
    QString m_text;
    QString m_okText;
    bool m_answered = false;
};

} // namespace UiTest
