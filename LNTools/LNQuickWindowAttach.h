#pragma once
// Attached to any QML item as LNWindow.*: marks items inside a frameless
// window's caption band that take mouse input themselves.
#include <QObject>

class LNQuickWindowAttach : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hitTestVisible READ hitTestVisible WRITE setHitTestVisible NOTIFY hitTestVisibleChanged)

public:
    explicit LNQuickWindowAttach(QObject* parent = nullptr);

    bool hitTestVisible() const { return m_bHitTestVisible; }
    void setHitTestVisible(bool visible);

signals:
    void hitTestVisibleChanged();

private:
    bool m_bHitTestVisible = false;
};
