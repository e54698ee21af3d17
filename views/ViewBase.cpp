#include "views/ViewBase.h"

#include "LNTools/LNJsonResult.h"
#include "LNTools/LNRequestRegistry.h"
#include "app/AppGlobal.h"
#include "windows/WndMain.h"

ViewBase::ViewBase(QObject* parent)
    : QObject(parent)
    , m_pApp(AppGlobal::instance())
    , m_pRequests(new LNRequestRegistry(this))
{
    connect(m_pRequests, &LNRequestRegistry::countChanged, this, [this]() { emit busyChanged(); });
}

ViewBase::~ViewBase()
{
    // Continuations of the aborted requests see -1002 (or no owner) and leave the view alone.
    m_pRequests->disconnect(this);
    removeRequest(QString(), 1, true);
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
    m_pRequests->add(key, request);
}

void ViewBase::removeRequest(const QString& key, int code, bool cancel)
{
    m_pRequests->remove(key, code, cancel);
}

int ViewBase::checkResult(const LNJsonResult& result, bool showError)
{
    if (result.code() == LNJsonResult::CodeSuccess)
        return 0;
    if (result.code() == LNJsonResult::CodeCanceled)
        return -1;
    if (showError)
        m_pApp->messageBox(m_pWndMain, result.msg(), AppGlobal::AlertError, true);
    return -2;
}
