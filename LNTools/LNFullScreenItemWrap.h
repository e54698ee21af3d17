#pragma once
#include <QObject>
#include <QPointer>
#include <QQuickItem>

class LNQuickWindow;

// Lifts a QML item into a full-screen window of its own and puts it back.
class LNFullScreenItemWrap : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem)
    Q_PROPERTY(bool isFullScreen READ isFullScreen WRITE setIsFullScreen NOTIFY isFullScreenChanged)

public:
    // Object name of the full-screen window's content item: a reparented item
    // tells from its parent that it is shown full screen.
    static const char* const kContentTag;

    explicit LNFullScreenItemWrap(QObject* parent = nullptr);
    ~LNFullScreenItemWrap() override;

    QQuickItem* item() const { return m_pItem; }
    void setItem(QQuickItem* item) { m_pItem = item; }
    bool isFullScreen() const { return m_bIsFullScreen; }
    void setIsFullScreen(bool v) { m_bIsFullScreen = v; }

    Q_INVOKABLE bool fullScreen(QQuickItem* item = nullptr);
    Q_INVOKABLE void switchFullScreen();

signals:
    void isFullScreenChanged();

public slots:
    bool exitFullScreen();

private:
    void restoreItem();

    QPointer<LNQuickWindow> m_pWindow;
    QPointer<QQuickItem> m_pItem;
    QPointer<QQuickItem> m_pOldParent;
    bool m_bIsFullScreen = false;
};
