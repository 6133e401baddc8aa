// The table scene's way back from a lost game-server connection.
#include "server/ConnectionRecovery.h"

#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/inc_mode.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "popups/CommonUiPopup.h"
#include "server/SocketController.h"
#include "table/scene/PokerModel.h"

#include <string>

namespace {

// Drives the waits, scene reloads and final error box through routines started on the bridge. A
// loss leads, directly or after a short network check, into a loop that either reloads the table
// scene or runs out of tries and gives up. Tries are counted here and start again with each loss,
// while reloads are counted in the global state.
constexpr std::string_view kLog = "bridge: ";

} // namespace

ConnectionRecovery::ConnectionRecovery(SocketController& bridge)
    : m_bridge(bridge)
{
}

// Stopping the previous routine first keeps a repeated call from leaving two waits that would each
// open a box.
void ConnectionRecovery::startFirstConnectionWait()
{
    m_bridge.onNotConnectedCoroutine.stop();
    m_bridge.onNotConnectedCoroutine = m_bridge.startRoutine(waitForFirstConnection());
}

void ConnectionRecovery::stopFirstConnectionWait()
{
    m_bridge.onNotConnectedCoroutine.stop();
}

engine::Routine ConnectionRecovery::waitForFirstConnection()
{
    co_await engine::WaitSeconds(SocketController::kFirstConnectionWaitSeconds);
    // The connection may have come up during the wait, so the state is read again only now.
    if (m_bridge.isConnected) {
        co_return;
    }
    engine::log::warn(std::string(kLog) + "no game-server connection "
        + std::to_string(SocketController::kFirstConnectionWaitSeconds) + " s after the page loaded");
    m_bridge.spinOff();
    if (CommonUiPopup* box = m_bridge.popupBox()) {
        box->openPopUpWithOneButton(LanguageText::commonMessage("GC-error-network"), inc_mode::ONE_WINDOWCLOSE_LOGOUT);
    }
}

void ConnectionRecovery::onConnectionLost()
{
    Global* state = Global::global;
    // A second loss report restarts the recovery instead of running two of them.
    m_bridge.onSocketClosedCoroutine.stop();
    m_bridge.waitAndReloadCoroutine.stop();
    m_bridge.spinOn();
    m_tries = 0;
    // Each reload adds one to this count before loading the scene. Passing the limit ends the
    // cycle of reload and loss, and the reset lets a later loss start with a full allowance.
    if (state != nullptr && state->reloadGCcnt > SocketController::kMaxSceneReloads) {
        m_bridge.spinOff();
        giveUp();
        state->reloadGCcnt = 0;
        return;
    }
    if (m_bridge.engine().services().device().isNetworkReachable()) {
        m_bridge.onSocketClosedCoroutine = m_bridge.startRoutine(checkNetworkThenReload());
    } else {
        startReloadRoutine();
    }
}

engine::Routine ConnectionRecovery::checkNetworkThenReload()
{
    co_await engine::WaitSeconds(0.1);
    startReloadRoutine();
}

// Replaces any reload loop still held in the handle, so both callers can start it without creating
// a second one.
void ConnectionRecovery::startReloadRoutine()
{
    m_bridge.waitAndReloadCoroutine.stop();
    m_bridge.waitAndReloadCoroutine = m_bridge.startRoutine(reloadRoutine());
}

engine::Routine ConnectionRecovery::reloadRoutine()
{
    // One routine runs the tries in turn, so no try ever runs beside another.
    while (true) {
        co_await engine::WaitSeconds(0.2);
        // Counted before the network check, so the first pass is try 1 and the loop gives up on
        // the offline pass that reaches the limit.
        ++m_tries;
        if (m_bridge.engine().services().device().isNetworkReachable()) {
            m_bridge.spinOff();
            if (Global::global != nullptr) {
                // Raised before the load, so the next loss already sees this reload counted.
                ++Global::global->reloadGCcnt;
            }
            engine::log::info(std::string(kLog) + "reloading the table scene to reconnect");
            m_bridge.engine().scenes().loadScene(std::string(SocketController::kTableScene));
            co_return;
        }
        if (m_tries >= SocketController::kMaxOfflineTries) {
            m_bridge.spinOff();
            giveUp();
            co_return;
        }
    }
}

void ConnectionRecovery::giveUp()
{
    engine::log::warn(std::string(kLog) + "giving up on the table scene's connection");
    // The way back to the login view is the only box left: the first-connection wait must not
    // replace it later and strand the player.
    stopFirstConnectionWait();
    if (PokerModel::tessaryModel != nullptr) {
        PokerModel::tessaryModel->isGetStartFirstTableState = false;
    }
    m_bridge.spinOff();
    if (CommonUiPopup* box = m_bridge.popupBox()) {
        // The box may call back after the bridge is gone; the weak reference makes the callback do
        // nothing then.
        auto bridge = m_bridge.weakRef(&m_bridge);
        box->onErrorPopupRequest("503", [bridge] {
            if (bridge) {
                bridge->backToLobbyLogin();
            }
        });
    }
}
