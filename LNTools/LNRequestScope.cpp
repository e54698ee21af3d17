/*
 * Implements the non-template part of a request scope. The scope owns a registry as its child,
 * forwards its countChanged, and routes each finished request either to the caller's own step or
 * to the owner's notify callback. close marks the scope closed before it aborts everything, so the
 * continuations of the aborted requests return early.
 */
#include "LNTools/LNRequestScope.h"

#include "LNTools/LNHttpRequest.h"
#include "LNTools/LNRequestRegistry.h"

LNRequestScope::LNRequestScope(QObject* parent, Notify notify, ShowError showError)
    : QObject(parent)
    , m_pRegistry(new LNRequestRegistry(this))
    , m_fnNotify(std::move(notify))
    , m_fnShowError(std::move(showError))
{
    connect(m_pRegistry, &LNRequestRegistry::countChanged, this, &LNRequestScope::countChanged);
}

LNRequestScope::~LNRequestScope()
{
    close();
}

int LNRequestScope::count() const
{
    return m_pRegistry->count();
}

void LNRequestScope::cancel(const QString& key)
{
    // Code 0 is not the cancel code, so remove really acts here and aborts what it forgets.
    m_pRegistry->remove(key, 0, true);
}

void LNRequestScope::close()
{
    if (m_bClosed)
        return;
    // The continuations of the aborted requests find the scope closed and leave the owner alone.
    m_bClosed = true;
    // Disconnecting first means the count falling to zero during close emits no countChanged from
    // the scope.
    m_pRegistry->disconnect(this);
    m_pRegistry->remove(QString(), 0, true);
}

QString LNRequestScope::actionKey(const QString& key)
{
    // Example: key "save" gives "save#1" and then "save#2", so actions of one scope never share an
    // entry.
    return QStringLiteral("%1#%2").arg(key).arg(++m_nActions);
}

void LNRequestScope::add(const QString& entry, LNHttpRequest* request)
{
    m_pRegistry->add(entry, request);
}

void LNRequestScope::showError(const QString& message)
{
    if (m_fnShowError)
        m_fnShowError(message);
}

void LNRequestScope::finish(
    const QString& entry, LNHttpRequest* request, const Report& report, int code, const QVariant& payload)
{
    // The key may already belong to a newer load: only this request's own entry goes.
    if (request && m_pRegistry->request(entry) == request)
        m_pRegistry->remove(entry, 0, false);
    // A step given in Report takes precedence over the notify id. An id below zero with no step
    // reports nothing at all.
    if (report.then)
        report.then(code, payload);
    else if (report.id >= 0 && m_fnNotify)
        m_fnNotify(report.id, code, payload);
}
