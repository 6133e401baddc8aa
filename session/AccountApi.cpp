// The preference and top-up packets of a table session, and the profile and preference re-reads.
#include "session/AccountApi.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/InvariantNumber.h"
#include "core/PacketFields.h"
#include "core/inc_mode.h"
#include "platform/log/Log.h"
#include "server/RestConfiguration.h"
#include "server/SocketController.h"
#include "server/restAccount.h"
#include "session/GamesApiConnect.h"
#include "session/PaymentSplit.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"

#include <string>

// Turns the player's preference document, held in Global::global, into packets for the game server
// and keeps it in step with the back-end. Packets leave through SocketController, the document is
// saved and re-read through RestConfiguration, and the avatar comes through restAccount. These
// singletons may be missing, so they are checked before use and the step is then skipped. The two
// payload builders take what they read as arguments, whereas setDisableAutoTopUp changes the
// shared document in place and then saves it.
AccountApi* AccountApi::accountApi = nullptr;

namespace {

using engine::Json;

// The model of the table shown, or null.
gameModel* shownTable()
{
    GameView* view = Tessary::focusedTable();
    return view != nullptr ? view->model() : nullptr;
}

// Null when the scene, the slot's view or its model is missing, so the caller needs only one
// check.
gameModel* tableAt(int32_t slot)
{
    GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    return view != nullptr ? view->model() : nullptr;
}

// A stored whole number ("35" or 35); the fallback for anything else.
int32_t wholeNumberOr(const Json& value, int32_t fallback)
{
    if (!PacketFields::isGiven(value)) {
        return fallback;
    }
    const std::optional<int64_t> number = InvariantNumber::parseInteger(Format::ToString(value));
    // The range is checked before the cast: 3000000000 fits int64_t but lies above INT32_MAX, so
    // it gives the fallback and not a wrapped number.
    if (!number || *number < INT32_MIN || *number > INT32_MAX) {
        return fallback;
    }
    return static_cast<int32_t>(*number);
}

void savePreference(const Json& preference)
{
    if (RestConfiguration::restConfiguration == nullptr) {
        engine::log::warn("account: no configuration client to save the preference document");
        return;
    }
    RestConfiguration::restConfiguration->setPreference(preference);
}

} // namespace

void AccountApi::savePreferenceDocument()
{
    if (Global::global != nullptr) {
        savePreference(Global::global->preference);
    }
}

void AccountApi::awake()
{
    keepInstanceIn(accountApi);
}

void AccountApi::SetOneTimeTopup(int32_t slot, int64_t amount)
{
    if (amount <= 0) {
        return;
    }
    // Both are needed: one sends the packet, the other names the channel of the slot.
    if (SocketController::socketManager == nullptr || GamesApiConnect::gamesApiConnect == nullptr) {
        engine::log::error("account: no game-server session to top up slot " + std::to_string(slot));
        return;
    }
    Json payload = Json::object();
    payload.set("currency", PaymentSplit::currency(inc_mode::BUYIN_CASH, amount));
    SocketController::socketManager->sendCorePacketWithChannel(
        GamesApiConnect::gamesApiConnect->getConnectChannel(slot), "OneTimeTopUp", payload);
}

// With "isAutoTopUp" and "isNLPL" true, "NLPLType" "BigBlinds" and "NLPLBlinds" "35" the result is
// {"enable": true, "otherLimit": {"onMultiplier": 35}}; a stored "abc" would give 20 instead. The
// two limit sections are judged independently, so both can be present.
Json AccountApi::autoTopUpObject(const Json& buyInTopUp)
{
    const bool isEnabled = PacketFields::boolOr(buyInTopUp["isAutoTopUp"], false);
    Json object = Json::object();
    object.set("enable", isEnabled);
    // A switched-off top-up is still stated as {"enable": false}, without any limits.
    if (!isEnabled) {
        return object;
    }
    const Json topUp = buyInTopUp["topUp"];
    if (PacketFields::boolOr(topUp["isNLPL"], false)) {
        const std::string type = PacketFields::textOf(topUp["NLPLType"]);
        Json otherLimit = Json::object();
        if (type == "Min") {
            otherLimit.set("onMinimum", true);
        } else if (type == "Max") {
            otherLimit.set("onMaximum", true);
        } else if (type == "BigBlinds") {
            otherLimit.set("onMultiplier", wholeNumberOr(topUp["NLPLBlinds"], kDefaultNlplBlinds));
        }
        object.set("otherLimit", otherLimit);
    }
    if (PacketFields::boolOr(topUp["isFixedLimit"], false)) {
        Json fixedLimit = Json::object();
        fixedLimit.set("onMultiplier", wholeNumberOr(topUp["FixedLimitBets"], kDefaultFixedLimitBets));
        object.set("fixedLimit", fixedLimit);
    }
    return object;
}

Json AccountApi::updatePreferencePayload(const Json& preference, const std::optional<Json>& autoTopUp)
{
    Json wanted = Json::object();
    const Json gameOptions = preference["general"]["game-options"];
    if (gameOptions.isObject() && gameOptions.has("show-cards-seconds")) {
        Json showCards = Json::object();
        // Cloned so that the payload shares nothing with the stored document.
        showCards.set("selectionTimeout", gameOptions["show-cards-seconds"].clone());
        wanted.set("showCards", showCards);
    }
    // Leaving the key out differs from sending {"enable": false}: without an object the packet
    // says nothing about the top-up.
    if (autoTopUp) {
        wanted.set("autoTopUp", *autoTopUp);
    }
    Json payload = Json::object();
    payload.set("preference", wanted);
    return payload;
}

std::optional<Json> AccountApi::getAutoTopUpPayload() const
{
    const gameModel* shown = shownTable();
    if (shown == nullptr || shown->isObserved || Global::global == nullptr) {
        return std::nullopt;
    }
    const Json buyInTopUp = Global::global->preference["buyInTopUp"];
    if (!buyInTopUp.isObject()) {
        return std::nullopt;
    }
    return autoTopUpObject(buyInTopUp);
}

void AccountApi::setUpdatePreferenceToGs()
{
    const gameModel* shown = shownTable();
    if (shown == nullptr || shown->isObserved || Global::global == nullptr) {
        return;
    }
    if (SocketController::socketManager == nullptr) {
        engine::log::error("account: no bridge to send the preferences");
        return;
    }
    // The table and the global state were checked above, so getAutoTopUpPayload gives none here
    // only when "buyInTopUp" is not an object.
    SocketController::socketManager->sendCorePacket(
        "UpdatePreference", updatePreferencePayload(Global::global->preference, getAutoTopUpPayload()));
}

void AccountApi::setDisableAutoTopUp(int32_t slot)
{
    // Without a scene the slot stays -1, but tableAt then returns null and the method ends there.
    if (slot == -1 && Tessary::tessary != nullptr) {
        slot = Tessary::tessary->gameChannel;
    }
    const gameModel* table = tableAt(slot);
    if (table == nullptr) {
        return;
    }
    // The packet depends on the table shown and not on slot, so nothing is sent while that table
    // is watched.
    if (table->category == inc_mode::CATEGORY_RUSH) {
        // The pool hears of the preferences as they stood before the change.
        setUpdatePreferenceToGs();
    }
    // The key must be the one autoTopUpObject reads for this limit kind. "isAutoTopUp" itself
    // stays untouched, so refusing the top-up at a no-limit table leaves the fixed-limit setting
    // in force.
    std::string key;
    if (table->limitType == inc_mode::LIMIT_NOLIMIT || table->limitType == inc_mode::LIMIT_POTLIMIT) {
        key = "isNLPL";
    } else if (table->limitType == inc_mode::LIMIT_NORMAL) {
        key = "isFixedLimit";
    } else {
        return;
    }
    if (Global::global == nullptr) {
        return;
    }
    // This has to be a handle onto the document's own section: the change below is never written
    // back, yet the whole document is saved right after it.
    Json topUp = Global::global->preference["buyInTopUp"]["topUp"];
    // A missing key is not added, and nothing is saved then.
    if (!topUp.isObject() || !topUp.has(key)) {
        return;
    }
    topUp.set(key, false);
    savePreference(Global::global->preference);
}

// The preference document is re-read whether the profile call succeeds, fails or cannot be made;
// only the order is fixed, with the profile first.
void AccountApi::requestGetPreference()
{
    if (restAccount::raccount == nullptr) {
        engine::log::warn("account: no account client to re-read the profile");
        requestPreference();
        return;
    }
    // The component may be destroyed before the answer arrives, so only a weak reference is kept.
    // The avatar goes to the global state and is therefore updated even then.
    auto self = weakRef(this);
    restAccount::raccount->getProfile()
        .then([self](const Json& profile) {
            if (profile.has("avatar") && Global::global != nullptr) {
                Global::global->avatar = PacketFields::textOf(profile["avatar"]);
            }
            if (self) {
                self->requestPreference();
            }
        })
        .catchError([self](const auto&) {
            if (self) {
                self->requestPreference();
            }
        });
}

void AccountApi::requestPreference()
{
    if (RestConfiguration::restConfiguration == nullptr) {
        engine::log::warn("account: no configuration client to re-read the preference document");
        return;
    }
    // The client keeps the stored document in the global state itself; a failure keeps the
    // document held now.
    RestConfiguration::restConfiguration->getPreferenceAll();
}
