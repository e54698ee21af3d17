// Cost of the hit test of a borderless window: the item walk through a title
// bar of many items against the frame test alone (the baseline), both measured
// in this run. Run under a display (xvfb-run).
#include <QGuiApplication>
#include <QQuickItem>
#include <QTextStream>
#include <QtQml>

#include "LNTools/LNQuickWindow.h"
#include "bench/support/BenchTiming.h"

using BenchTiming::nsPerCall;

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    qmlRegisterType<LNQuickWindow>("cn.qingyan.cbe", 1, 0, "LNWindow");

    // A 1200 x 48 title bar: 40 groups of 30 small items, every item with the
    // attached object, one button in the last group marked hit-test visible.
    QQuickItem root;
    root.setSize(QSizeF(1200, 800));
    QQuickItem* button = nullptr;
    for (int g = 0; g < 40; ++g) {
        auto* group = new QQuickItem(&root);
        group->setPosition(QPointF(g * 30, 0));
        group->setSize(QSizeF(30, 48));
        for (int i = 0; i < 30; ++i) {
            auto* item = new QQuickItem(group);
            item->setPosition(QPointF(i, i % 40));
            item->setSize(QSizeF(1, 8));
            qmlAttachedPropertiesObject<LNQuickWindow>(item, true);
            button = item;
        }
    }
    qobject_cast<LNQuickWindowAttach*>(qmlAttachedPropertiesObject<LNQuickWindow>(button, true))
        ->setHitTestVisible(true);

    const QRect window(0, 0, 1200, 800);
    const int n = 200000;
    volatile int sink = 0;
    const double frame = nsPerCall(
        n, [&](int i) { sink = sink + LNQuickWindow::frameHitTest(QPoint(100 + i % 900, 20), window, 40, 8, 8); });
    const double miss = nsPerCall(
        n, [&](int i) { sink = sink + (LNQuickWindow::hitTestVisibleAt(&root, QPoint(100 + i % 900, 47)) ? 1 : 0); });
    const QPoint onButton = button->mapToItem(&root, QPointF(0, 1)).toPoint();
    const double hit
        = nsPerCall(n, [&](int) { sink = sink + (LNQuickWindow::hitTestVisibleAt(&root, onButton) ? 1 : 0); });

    QTextStream out(stdout);
    out << "frame test only (baseline):         " << frame << " ns/test\n";
    out << "item walk, plain caption point:     " << miss << " ns/test, " << miss / frame << "x the frame test\n";
    out << "item walk, marked button (last one): " << hit << " ns/test, " << hit / frame << "x the frame test\n";
    return 0;
}
