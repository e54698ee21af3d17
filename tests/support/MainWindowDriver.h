#pragma once
// Drives the program's main window in a window test: its stack of views (the
// current view and the visible items in it), clicks that wait until the view
// has settled, and the sign-in at the login window that opens the window.
// A test class takes it as a second base:
//     class TstMine : public QObject, public UiTest::MainWindowDriver { ... };
#include "tests/support/UiTestSupport.h"
#include "windows/WndLogin.h"
#include "windows/WndMain.h"
#include "webapi/base/WebApiBase.h"

#include <QPointer>

namespace UiTest {

class MainWindowDriver
{
public:
    QPointer<WndMain> wnd;

    QObject* nav() const { return wnd ? wnd->findChild<QObject*>(QStringLiteral("mainNav")) : nullptr; }
    QQuickItem* current() const
    {
        return nav() ? qvariant_cast<QQuickItem*>(nav()->property("currentItem")) : nullptr;
    }
    QString currentName() const { return current() ? current()->objectName() : QString(); }
    // The visible item of that name in the visual tree below `root`.
    static QQuickItem* below(QQuickItem* root, const QString& name)
    {
        if (!root)
            return nullptr;
        for (QQuickItem* child : root->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->objectName() == name)
                return child;
            if (QQuickItem* found = below(child, name))
                return found;
        }
        return nullptr;
    }
    // Inside `scope` (the current view by default).
    QQuickItem* find(const QString& name, QQuickItem* scope = nullptr) const
    {
        return below(scope ? scope : current(), name);
    }
    QQuickItem* anywhere(const QString& name) const { return wnd ? below(wnd->contentItem(), name) : nullptr; }
    bool settled() const { return nav() && !nav()->property("busy").toBool(); }
    // The sub-view a lesson page shows for its open tab.
    QQuickItem* subView() const
    {
        return current() ? qvariant_cast<QQuickItem*>(current()->property("subView")) : nullptr;
    }

    // The end of a test class: the window closed (the second close answers its
    // exit notice), the test hooks of the window and the service base undone.
    void closeMainWindow()
    {
        if (wnd) {
            wnd->close();
            wnd->close();
        }
        WndMain::setExitHandlerForTests({});
        WndMain::setRestartHandlerForTests({});
        WebApiBase::setBaseUrlForTests(QString());
    }

    // Clicks the item once it is there and the view has settled.
    void press(const QString& name, QQuickItem* scope = nullptr)
    {
        QTRY_VERIFY2_WITH_TIMEOUT(find(name, scope) != nullptr, qPrintable(name), 15000);
        QTRY_VERIFY(settled());
        QVERIFY2(click(wnd, find(name, scope)), qPrintable(name));
    }
    void openView(const QString& tile, const QString& view)
    {
        press(tile);
        QTRY_COMPARE_WITH_TIMEOUT(currentName(), view, 15000);
        QTRY_VERIFY(settled());
    }
    void back(const QString& to)
    {
        press(QStringLiteral("btnBack"));
        QTRY_COMPARE_WITH_TIMEOUT(currentName(), to, 15000);
        QTRY_VERIFY(settled());
    }

    // Signs in at the login window; the main window it opens becomes `wnd`.
    void signIn(const QString& phone, const QString& password)
    {
        QPointer<WndLogin> login = qobject_cast<WndLogin*>(
            LNQuickWindow::createWindow(QUrl(QStringLiteral("qrc:/Windows/WndLogin.qml")), nullptr, true));
        QVERIFY(login);
        QVERIFY(QTest::qWaitForWindowExposed(login));
        auto field = [&](const char* name) {
            for (QQuickItem* it : login->findChildren<QQuickItem*>(QString::fromLatin1(name)))
                if (it->isVisible())
                    return it;
            return static_cast<QQuickItem*>(nullptr);
        };
        QTRY_VERIFY(field("btnLogin"));
        QVERIFY(field("txtName")->setProperty("text", phone));
        QVERIFY(field("txtPassword")->setProperty("text", password));
        QVERIFY(click(login, field("btnLogin")));
        QTRY_VERIFY_WITH_TIMEOUT((wnd = findWindow<WndMain>()) != nullptr, 30000);
        QVERIFY(QTest::qWaitForWindowExposed(wnd));
    }
};

} // namespace UiTest
