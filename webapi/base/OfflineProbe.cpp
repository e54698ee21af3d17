/*
 * Keeps one quiet version check going while the client is offline. The timer runs only while
 * OfflineState says offline, and each tick sends at most one check, tracked by m_pOut. After
 * kMaxAttempts ticks the timer stops until the next offline change. When the state returns to
 * online through another call, one version check is still sent.
 */
#include "webapi/base/OfflineProbe.h"

#include "LNTools/LNHttpRequest.h"
#include "LNTools/LNLogCategories.h"
#include "app/AppGlobal.h"
#include "app/OfflineState.h"
#include "webapi/school/WAPIUpdateCheckResult.h"
#include "webapi/school/WebApiSchool.h"

#include <QTimer>

OfflineProbe* OfflineProbe::instance()
{
    // Has no parent and is never deleted, so it lives as long as the program.
    static OfflineProbe* probe = new OfflineProbe();
    return probe;
}

OfflineProbe::OfflineProbe(QObject* parent)
    : QObject(parent)
    , m_pTimer(new QTimer(this))
{
    m_pTimer->setInterval(kIntervalMs);
    connect(m_pTimer, &QTimer::timeout, this, &OfflineProbe::probeNow);
    // onOfflineChanged() runs before m_bWasOffline is updated, so inside it the field still holds
    // the previous state.
    connect(OfflineState::instance(), &OfflineState::offlineChanged, this, [this] {
        onOfflineChanged();
        m_bWasOffline = OfflineState::instance()->isOffline();
    });
    // No change signal comes for a state that is already offline, so the timer is started here.
    if (OfflineState::instance()->isOffline()) {
        m_bWasOffline = true;
        m_pTimer->start();
    }
}

void OfflineProbe::setIntervalForTests(int ms)
{
    m_pTimer->setInterval(ms);
}

void OfflineProbe::onOfflineChanged()
{
    m_nAttempts = 0;
    if (OfflineState::instance()->isOffline()) {
        m_pTimer->start();
        return;
    }
    m_pTimer->stop();
    // Back through some other call: the version check the start may have missed still runs.
    if (!m_pOut && m_bWasOffline)
        sendVersionCheck();
}

void OfflineProbe::probeNow()
{
    if (!OfflineState::instance()->isOffline() || m_pOut)
        return; // a probe still waiting for its answer is enough
    // With 120 attempts at 30000 ms, the 121st tick stops the timer after about an hour; only a
    // new offline change resets the count.
    if (++m_nAttempts > kMaxAttempts) {
        qCInfo(lcOffline) << "server still unreachable; quiet retries end";
        m_pTimer->stop();
        return;
    }
    sendVersionCheck();
}

void OfflineProbe::sendVersionCheck()
{
    auto* api = new WebApiSchool(this, nullptr);
    AppGlobal* app = AppGlobal::instance();
    const QString version = QString::number(static_cast<qint64>(app->appVersionNumber()));
    m_pOut = api->checkVersion(version, [app](QObject*, QNetworkReply* reply) {
        const WAPIUpdateCheckResult result(reply);
        // A forced update is reported only for code 200, a newer version_code and is_force equal
        // to 1.
        if (result.code() == 200 && result.version_code() > app->appVersionNumber() && result.is_force() == 1)
            OfflineState::instance()->reportForcedUpdate();
    });
    // Parenting the service to the request frees it with the request; without a request it is
    // deleted at once.
    if (m_pOut)
        api->setParent(m_pOut);
    else
        delete api;
}
