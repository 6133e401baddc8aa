// The jackpot lobby's auto-registration options: restored from and stored to the account's
// document on the device, locked while the switch is on.
#include "tournaments/lists/JackpotsController.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/ZulvaneStore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/device/BrowserOpener.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiBuilder.h"

#include <algorithm>
#include <optional>

using engine::Json;

// The tables here tie a drop-down position to a stored value: position 2 of either stakes table is
// 2500. Reordering or inserting an entry has to go with the same change to the drop-down's
// choices, or the saved document would hold another value than the one picked.
const std::vector<std::string> JackpotsController::gameFormatOptionDic = {"noLimit_Holdem", "potLimit_Omaha"};
const std::vector<int64_t> JackpotsController::maxBuyInOptionDic = {200, 1000, 2500, 4000};
const std::vector<int64_t> JackpotsController::favoriteBuyInOptionDic = {200, 1000, 2500, 4000};
const std::vector<int64_t> JackpotsController::maxMultiTableNumOptionDic = {1, 2, 3, 4};

namespace {

// Gives -1 for a value that is not in the table, which choose() takes as "no change": in the
// stakes tables 1000 gives 1 and 1500 gives -1.
template <class T>
int positionOf(const std::vector<T>& values, const T& value)
{
    const auto found = std::find(values.begin(), values.end(), value);
    return found == values.end() ? -1 : static_cast<int>(found - values.begin());
}

// A missing drop-down counts as position 0, so the document still gets the table's first value.
template <class T>
T valueAt(const std::vector<T>& values, const engine::Dropdown* dropdown)
{
    const int index = dropdown != nullptr ? dropdown->value() : 0;
    // The clamp keeps at() from throwing on a position outside the table: with four entries -1
    // becomes 0 and 7 becomes 3. The table must not be empty, since the upper bound would then
    // fall below the lower one.
    return values.at(static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(values.size()) - 1)));
}

void choose(engine::Dropdown* dropdown, int position)
{
    // A stored value outside the choices leaves the drop-down as it is.
    if (dropdown != nullptr && position >= 0) {
        dropdown->setValueWithoutNotify(position);
    }
}

} // namespace

// Worked out afresh at each call from the profile's externalName, so loading and saving reach the
// same entry as long as that name stays the same.
std::string JackpotsController::zulvaneKey() const
{
    const Global* global = Global::global;
    return ZulvaneStore::key(global != nullptr ? PacketFields::textOf(global->profile.member("externalName")) : "");
}

// Without a stored entry the switch comes from Global and the controls keep their choices. With
// one, the document fills the controls field by field, and a field that is missing or unknown does
// not stop the others. Nothing is written back to the store here.
void JackpotsController::initZulvaneOptions()
{
    engine::KeyValueStore& store = engine().services().keyValueStore();
    const std::string key = zulvaneKey();
    if (!store.has(key)) {
        balanceSwitch = Global::global != nullptr && Global::global->balanceSwitchForZulvane;
        setZulvaneTransformDisplay();
        return;
    }
    const std::optional<Json> document = Json::parseStrict(store.get(key));
    if (!document || !document->isObject()) {
        engine::log::warn("jackpot lobby: the stored auto-registration options do not read; they are left as they are");
        return;
    }
    // The stored switch holds: it is what the tables act on, so the tab shows it after a restart.
    balanceSwitch = PacketFields::boolOr(document->member("enabled"), false);
    if (Global::global != nullptr) {
        Global::global->balanceSwitchForZulvane = balanceSwitch;
    }
    // Joins two stored fields into an entry of the format table: "No Limit" and "Holdem" give
    // "noLimit_Holdem", position 0. Any other limit text counts as pot limit, and a pair the table
    // lacks, such as "No Limit" with "Omaha", finds no position.
    const std::string limit = document->member("betLimitTypes")[0].stringView() == "No Limit" ? "noLimit_" : "potLimit_";
    choose(optionGameFormat, positionOf(gameFormatOptionDic, limit + PacketFields::textOf(document->member("gameTypes")[0])));
    // The fallback -1 is not among the stakes, so a missing number finds no position and the
    // drop-down keeps its choice. The next two calls rely on the same.
    choose(optionMaxBuyIn,
        positionOf(maxBuyInOptionDic, PacketFields::longOr(document->member("maxStakes").member("value"), -1)));
    choose(optionFavouriteBuyIn,
        positionOf(favoriteBuyInOptionDic, PacketFields::longOr(document->member("preferredStakes").member("value"), -1)));
    choose(optionMaxMultiTableNum,
        positionOf(maxMultiTableNumOptionDic, PacketFields::longOr(document->member("maxConcurrentPlayCount"), -1)));
    if (optionIsSaveForPreferredStake != nullptr) {
        // The flag is stored as the number 1 or 0, the way zulvaneDocument() writes it; any other
        // number reads as off.
        optionIsSaveForPreferredStake->setIsOnWithoutNotify(
            PacketFields::longOr(document->member("reservedSpacesForPreferredStakes"), 0) == 1);
        engine::UiBuilder::refreshToggle(optionIsSaveForPreferredStake);
    }
    // The money choice is taken while the switch is still open, then the switch is shown.
    const bool isOn = balanceSwitch;
    // Both money handlers return at once while balanceSwitch is true, so a stored "Cash" would not
    // reach maxBalanceType or the panels if the switch were left on here.
    balanceSwitch = false;
    if (document->member("maxStakes").member("type").stringView() == "Cash") {
        OnClickZulvaneRealMoney();
    } else {
        OnClickZulvaeTourneyBucks();
    }
    // Has to come back before the display call, which reads balanceSwitch to decide whether the
    // controls are locked.
    balanceSwitch = isOn;
    setZulvaneTransformDisplay();
}

// The switch flips first, so the display and the saved document both carry the new state. The
// money handlers do not save by themselves; their choice reaches the store with this click.
void JackpotsController::OnClickZulvaneButton()
{
    balanceSwitch = !balanceSwitch;
    if (Global::global != nullptr) {
        Global::global->balanceSwitchForZulvane = balanceSwitch;
    }
    setZulvaneTransformDisplay();
    saveZulvaneOptions();
}

void JackpotsController::OnClickZulvaneRealMoney()
{
    if (balanceSwitch) {
        return;
    }
    maxBalanceType = "Cash";
    if (zulvaneRealMoneyOnPanel != nullptr) {
        zulvaneRealMoneyOnPanel->setActive(true);
    }
    if (zulvaneTourneyBucksOnPanel != nullptr) {
        zulvaneTourneyBucksOnPanel->setActive(false);
    }
}

// While restoring, any stored type other than "Cash" ends up here, a missing one included.
void JackpotsController::OnClickZulvaeTourneyBucks()
{
    if (balanceSwitch) {
        return;
    }
    maxBalanceType = "Tournament Dollars";
    if (zulvaneRealMoneyOnPanel != nullptr) {
        zulvaneRealMoneyOnPanel->setActive(false);
    }
    if (zulvaneTourneyBucksOnPanel != nullptr) {
        zulvaneTourneyBucksOnPanel->setActive(true);
    }
}

void JackpotsController::OnClickLearnMore()
{
    const Global* global = Global::global;
    const Json address = global != nullptr ? global->websiteConfig["siteUrl"]["desktopWebsite"]["jackpotInform"] : Json();
    if (address.isString()) {
        engine().services().browser().open(address.stringView());
    }
}

// Writes the shape that initZulvaneOptions() reads back, so a renamed field or a changed value
// type has to be changed in both.
Json JackpotsController::zulvaneDocument() const
{
    const std::string format = valueAt(gameFormatOptionDic, optionGameFormat);
    // The format table has two entries, so whatever is not Holdem is stored as pot limit Omaha. A
    // third format would need its own case here and in the restoring code.
    const bool isHoldem = format == "noLimit_Holdem";
    Json document = Json::object();
    document.set("enabled", balanceSwitch);
    Json games = Json::array();
    games.push(isHoldem ? "Holdem" : "Omaha");
    document.set("gameTypes", games);
    Json limits = Json::array();
    limits.push(isHoldem ? "No Limit" : "Pot Limit");
    document.set("betLimitTypes", limits);
    Json maxStakes = Json::object();
    maxStakes.set("type", maxBalanceType);
    maxStakes.set("value", valueAt(maxBuyInOptionDic, optionMaxBuyIn));
    document.set("maxStakes", maxStakes);
    Json preferred = Json::object();
    // One money type serves both stakes; restoring takes it from maxStakes alone.
    preferred.set("type", maxBalanceType);
    preferred.set("value", valueAt(favoriteBuyInOptionDic, optionFavouriteBuyIn));
    document.set("preferredStakes", preferred);
    const bool isReserved = optionIsSaveForPreferredStake != nullptr && optionIsSaveForPreferredStake->isOn();
    document.set("reservedSpacesForPreferredStakes", isReserved ? 1 : 0);
    document.set("maxConcurrentPlayCount", valueAt(maxMultiTableNumOptionDic, optionMaxMultiTableNum));
    return document;
}

void JackpotsController::saveZulvaneOptions()
{
    engine().services().keyValueStore().set(zulvaneKey(), zulvaneDocument().dump());
}

void JackpotsController::setZulvaneTransformDisplay()
{
    const bool isOn = balanceSwitch;
    if (zulvaneTurnOnOffButtonText != nullptr) {
        zulvaneTurnOnOffButtonText->setText(LanguageText::websiteView2("global-common", isOn ? "TurnOff" : "TurnOn"));
    }
    if (zulvaneTurnOnOffButtonImg != nullptr) {
        const Global* global = Global::global;
        const Json configured = global != nullptr ? global->colorConfig["common"]["buttonBg"] : Json();
        const bool hasCommon = global != nullptr && global->colorConfig["common"].isObject();
        const std::string off = hasCommon && configured.isString() ? configured.asString() : std::string("#ff0000");
        // The configured colour is used while the switch is off, with "#ff0000" when the
        // configuration has no string for it. While the switch is on the button is grey whatever
        // is configured.
        zulvaneTurnOnOffButtonImg->setColor(Format::ParseColor(isOn ? std::string("#757575") : off));
    }
    // The element type is spelled out because the list mixes drop-downs with a toggle, and a bare
    // braced list of different pointer types would not compile.
    for (engine::Selectable* control : std::initializer_list<engine::Selectable*>{
             optionGameFormat, optionMaxBuyIn, optionFavouriteBuyIn, optionMaxMultiTableNum, optionIsSaveForPreferredStake}) {
        if (control != nullptr) {
            control->setInteractable(!isOn);
        }
    }
    // 100/255 is an opacity of about 0.39, which dims labels and images while the options are
    // locked.
    const engine::Color drawn(1, 1, 1, isOn ? 100.0F / 255.0F : 1.0F);
    for (engine::Text* label : {labelOptionGameFormat, labelOptionMaxBuyIn, labelOptionFavouriteBuyIn,
             labelOptionMaxMultiTableNum, zulvaneRealMoneyText, zulvaneTourneyBucksText}) {
        if (label != nullptr) {
            label->setColor(drawn);
        }
    }
    for (engine::Image* image : {arrowOptionGameFormat, arrowOptionMaxBuyIn, arrowOptionFavouriteBuyIn,
             arrowOptionMaxMultiTableNum, imgOptionIsSaveForPreferredStake, zulvaneRealMoneyOnRealImg,
             zulvaneRealMoneyOnTourneyBucksImg, zulvaneTourneyBucksOnRealImg, zulvaneTourneyBucksOnTourneyBucksImg}) {
        if (image != nullptr) {
            image->setColor(drawn);
        }
    }
}
