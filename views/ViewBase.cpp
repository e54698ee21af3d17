/*
 * Implements the shared view base. The constructor builds a request scope whose outcome callback
 * becomes stateNotify, whose failure callback becomes an error box over the main window, and whose
 * pending count drives busy. addRequest and removeRequest hand their work to the scope's registry,
 * and checkResult turns a reply into 0, -1 or -2.
 */
#include "views/ViewBase.h"

#include "LNTools/LNJsonResult.h"
#include "LNTools/LNRequestRegistry.h"
#include "LNTools/LNRequestScope.h"
#include "app/AppGlobal.h"
#include "windows/WndMain.h"

ViewBase::ViewBase(QObject* parent)
    : QObject(parent)
    , m_pApp(AppGlobal::instance())
    , m_pRequests(new LNRequestScope(
          this, [this](int id, int code, const QVariant& payload) { emit stateNotify(id, code, payload); },
          [this](const QString& message) { showFailure(message); }))
{
    // busyChanged is forwarded on each count change, even when busy stays true, as with a count
    // going from 1 to 2.
    connect(m_pRequests, &LNRequestScope::countChanged, this, &ViewBase::busyChanged);
}

ViewBase::~ViewBase()
{
    // The derived part is gone: the aborted requests' continuations must not run.
    m_pRequests->disconnect(this);
    m_pRequests->close();
    m_pApp->log(QStringLiteral("ViewBase::~ViewBase"), AppGlobal::LogInfo, false);
}

void ViewBase::setWndMain(WndMain* wnd)
{
    if (m_pWndMain == wnd)
        return;
    m_pWndMain = wnd;
    emit wndMainChanged();
}

bool ViewBase::busy() const
{
    return m_pRequests->count() > 0;
}

int ViewBase::pendingRequestCount() const
{
    return m_pRequests->count();
}

bool ViewBase::canClose()
{
    return true;
}

void ViewBase::addRequest(const QString& key, LNHttpRequest* request)
{
    m_pRequests->registry()->add(key, request);
}

void ViewBase::removeRequest(const QString& key, int code, bool cancel)
{
    m_pRequests->registry()->remove(key, code, cancel);
}

// Checked in order: success first, then a cancel, which stays silent even when showError is set.
int ViewBase::checkResult(const LNJsonResult& result, bool showError)
{
    if (result.code() == LNJsonResult::CodeSuccess)
        return 0;
    if (result.code() == LNJsonResult::CodeCanceled)
        return -1;
    if (showError)
        showFailure(result.msg());
    return -2;
}

void ViewBase::showFailure(const QString& message)
{
    m_pApp->messageBox(m_pWndMain, message, AppGlobal::AlertError, true);
}
