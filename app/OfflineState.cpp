/*
 * Keeps the offline flag and the save time of the content last served from the store. All three
 * report methods go through setOffline, which emits offlineChanged and lineChanged together, and
 * only on a real change.
 */
#include "app/OfflineState.h"

#include "LNTools/LNLogCategories.h"

OfflineState* OfflineState::instance()
{
    static OfflineState* state = new OfflineState();
    return state;
}

QString OfflineState::line() const
{
    if (!m_bOffline)
        return QString();
    if (!m_savedAt.isValid())
        return QStringLiteral("离线模式");
    return QStringLiteral("离线模式 · 内容保存于 %1").arg(m_savedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}

QString OfflineState::needsNetworkText()
{
    return QStringLiteral("此功能需要联网，请在网络恢复后再试。");
}

QString OfflineState::classesNeedNetworkText()
{
    return QStringLiteral("班级与作业需要联网");
}

void OfflineState::setOffline(bool offline)
{
    if (m_bOffline == offline)
        return;
    m_bOffline = offline;
    qCInfo(lcOffline) << (offline ? "server unreachable: working offline" : "server answers again: online");
    // Going back online clears the save time, so the next offline period shows the plain line
    // until stored content is reported again.
    if (!offline)
        m_savedAt = QDateTime();
    emit offlineChanged();
    emit lineChanged();
}

void OfflineState::reportUnreachable()
{
    setOffline(true);
}

void OfflineState::reportServedFromStore(const QDateTime& savedAt)
{
    // Compare before storing: while already offline, only a different save time needs lineChanged;
    // while online, setOffline emits it anyway.
    const bool changed = m_savedAt != savedAt;
    m_savedAt = savedAt;
    if (!m_bOffline)
        setOffline(true);
    else if (changed)
        emit lineChanged();
}

void OfflineState::reportReachable()
{
    setOffline(false);
}
