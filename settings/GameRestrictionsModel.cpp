// The limits page's copy, view models and changes.
#include "settings/GameRestrictionsModel.h"

#include "core/DateFormat.h"
#include "core/Format.h"
#include "platform/log/Log.h"

#include <charconv>
#include <limits>

namespace {

// Keeps a working copy of the limits document, with amounts in cents, and derives from it the
// whole-dollar view models that the rows show. An answer replaces sections of the copy, is saved
// as the state to return to, and then rebuilds the views. A change is checked and written into the
// copy before the payload is taken from it, and rollBack restores the saved state if the request
// fails. Json values act as handles to shared objects: writing through a local one changes the
// member it came from, and clone is used wherever two states must stay apart.
constexpr std::string_view kLog = "limits: ";

// Builds an amount in the document's own form; a limit of 25 dollars has the value 2500.
engine::Json realAmount(int64_t cents)
{
    engine::Json amount = engine::Json::object();
    amount.set("clazz", "Real");
    amount.set("value", cents);
    return amount;
}

// A section that is not an object comes back as an empty Json, whose entries are no objects
// either, so the views built from it end up empty.
engine::Json section(const engine::Json& copy, std::string_view name)
{
    return copy[name].isObject() ? copy[name] : engine::Json();
}

// The whole dollars of an amount object's "value" in cents; none when it holds no number.
std::optional<int64_t> dollarsOf(const engine::Json& amount)
{
    if (!amount.isObject() || !amount["value"].isNumber()) {
        return std::nullopt;
    }
    return Format::centToDollar(amount["value"].asInt(0));
}

} // namespace

GameRestrictionsModel::GameRestrictionsModel()
    : playRestrictionData(engine::Json::object())
    , gameRestrictionsData(engine::Json::object())
    , stakesRestrictionsData(engine::Json::object())
{
    playRestrictionData.set(DEBITS_RESTRICTION_TYPE, engine::Json::object());
    playRestrictionData.set(STAKES_RESTRICTION_TYPE, engine::Json::object());
    // Each period and play type gets its view object here, because the migrations fetch these
    // objects and fill them in place.
    for (std::string_view period : kPeriods) {
        gameRestrictionsData.set(period, engine::Json::object());
    }
    for (std::string_view playType : kPlayTypes) {
        stakesRestrictionsData.set(playType, engine::Json::object());
    }
    orignalGameRestrictionsData = gameRestrictionsData.clone();
    orignalStakesRestrictionsData = stakesRestrictionsData.clone();
    // Taken now so that a roll-back before the first answer returns to two empty sections.
    m_lastBound = playRestrictionData.clone();
}

std::string_view GameRestrictionsModel::amountKey(std::string_view restrictionType, std::string_view category)
{
    if (restrictionType == DEBITS_RESTRICTION_TYPE) {
        return "max";
    }
    return category == SR_TYPE_CASH ? "maxStake" : "buyIn";
}

std::optional<int32_t> GameRestrictionsModel::wholeNumber(const engine::Json& value)
{
    if (value.isInt()) {
        const int64_t number = value.asInt(0);
        // The range is tested before the cast, which would otherwise change the number: 3000000000
        // gives none.
        if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
            return std::nullopt;
        }
        return static_cast<int32_t>(number);
    }
    if (!value.isString()) {
        return std::nullopt;
    }
    const std::string_view text = value.stringView();
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it can't use, so the end must be the end of the
    // text: "12a" and "12.5" stop after 12 and are refused. Leading spaces, a plus sign and
    // numbers beyond 32 bits fail as well. "-5" is read as -5 and left for the caller to judge.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

void GameRestrictionsModel::PayloadBinding(const engine::Json& restrictionPayload)
{
    for (std::string_view name : {DEBITS_RESTRICTION_TYPE, STAKES_RESTRICTION_TYPE}) {
        if (restrictionPayload[name].isObject()) {
            // Cloned so that the copy shares nothing with the answer, as later changes are written
            // into it in place.
            playRestrictionData.set(name, restrictionPayload[name].clone());
        }
    }
    m_lastBound = playRestrictionData.clone();
    rebuildViews();
}

void GameRestrictionsModel::rebuildViews()
{
    _migrateDebitsPlayRestriction();
    _migrateStakesPlayRestriction();
}

engine::Json GameRestrictionsModel::_migrateDebitsPlayRestriction()
{
    const engine::Json debits = section(playRestrictionData, DEBITS_RESTRICTION_TYPE);
    for (std::string_view period : kPeriods) {
        engine::Json view = gameRestrictionsData[period];
        // The object is emptied and refilled, not replaced, so a row holding it sees the new
        // values. Clearing before the entry is tested also removes the values of a limit that no
        // longer exists.
        view.clear();
        const engine::Json entry = debits[period];
        if (!entry.isObject()) {
            continue;
        }
        if (std::optional<int64_t> max = dollarsOf(entry["max"])) {
            // A limit that is there but can't be read is logged and left out, so the row is
            // treated as having no limit.
            view.set("max", *max);
        } else if (entry.has("max")) {
            engine::log::warn(std::string(kLog) + "unreadable limit of " + std::string(period));
        }
        if (std::optional<int64_t> available = dollarsOf(entry["available"])) {
            view.set("available", *available);
        }
        if (entry["remainDate"].isString()) {
            view.set("countDown", DateFormat::getCountDownByPTValue(DateFormat::getPTValue(entry["remainDate"].stringView())));
        }
    }
    // A deep copy, so text a row later puts into its view model does not reach it.
    orignalGameRestrictionsData = gameRestrictionsData.clone();
    return gameRestrictionsData;
}

engine::Json GameRestrictionsModel::_migrateStakesPlayRestriction()
{
    const engine::Json stakes = section(playRestrictionData, STAKES_RESTRICTION_TYPE);
    for (std::string_view playType : kPlayTypes) {
        engine::Json view = stakesRestrictionsData[playType];
        view.clear();
        const engine::Json entry = stakes[playType];
        if (!entry.isObject()) {
            continue;
        }
        // Only the keys that hold a number are copied, so one loop serves both the buy-in limits
        // and the cash stake's pair.
        for (std::string_view key : {"buyIn", "minStake", "maxStake"}) {
            if (std::optional<int64_t> amount = dollarsOf(entry[key])) {
                view.set(key, *amount);
            }
        }
    }
    orignalStakesRestrictionsData = stakesRestrictionsData.clone();
    return stakesRestrictionsData;
}

bool GameRestrictionsModel::_checkRGGameRestrictionsDataValidation(std::string_view restrictionType,
    std::string_view category, std::string_view action, const engine::Json& viewModel) const
{
    // A removal needs no amount, so it passes before one is looked for.
    if (action == DEL_ACTION_TYPE) {
        return true;
    }
    if (action != ADD_ACTION_TYPE && action != EDIT_ACTION_TYPE) {
        return false;
    }
    // An amount that is not a whole number of dollars from 1 would go out as no limit at all.
    const std::optional<int32_t> entered = wholeNumber(viewModel[amountKey(restrictionType, category)]);
    if (!entered || *entered < 1) {
        return false;
    }
    if (restrictionType == DEBITS_RESTRICTION_TYPE && action == EDIT_ACTION_TYPE) {
        const std::optional<int64_t> stored = dollarsOf(playRestrictionData[DEBITS_RESTRICTION_TYPE][category]["max"]);
        // The comparison is in whole dollars: with 5000 cents stored, an edit to 50 is refused and
        // one to 60 goes out. If no readable limit is stored, the edit passes. Stake edits skip
        // this comparison and may repeat the same amount.
        return !stored || *stored != *entered;
    }
    return restrictionType == DEBITS_RESTRICTION_TYPE || restrictionType == STAKES_RESTRICTION_TYPE;
}

bool GameRestrictionsModel::applyChange(
    std::string_view restrictionType, std::string_view category, std::string_view action, const engine::Json& viewModel)
{
    if (!_checkRGGameRestrictionsDataValidation(restrictionType, category, action, viewModel)) {
        return false;
    }
    if (!playRestrictionData[restrictionType].isObject()) {
        playRestrictionData.set(restrictionType, engine::Json::object());
    }
    engine::Json limits = playRestrictionData[restrictionType];
    const std::string_view key = amountKey(restrictionType, category);
    if (action == DEL_ACTION_TYPE) {
        limits.remove(category);
        engine::Json views = restrictionType == DEBITS_RESTRICTION_TYPE ? gameRestrictionsData : stakesRestrictionsData;
        // A removal empties the view at once, while an add or edit leaves the views alone until
        // the next answer or roll-back.
        views[category].clear();
        return true;
    }
    // The check above read the same key, so there is a number here; 50 dollars become 5000 cents.
    const int64_t cents = Format::dollarToCent(*wholeNumber(viewModel[key]));
    engine::Json entry = limits[category];
    // A new entry needs more than its amount: a spending limit names the play types it covers, and
    // a cash limit starts with a minimum stake of 0. A buy-in limit has the amount alone.
    if (!entry.isObject()) {
        entry = engine::Json::object();
        if (restrictionType == DEBITS_RESTRICTION_TYPE) {
            engine::Json playTypes = engine::Json::array();
            playTypes.push("SitGo");
            playTypes.push("Scheduled");
            entry.set("playTypes", playTypes);
        } else if (category == SR_TYPE_CASH) {
            entry.set("minStake", realAmount(0));
        }
        entry.set(key, realAmount(cents));
        limits.set(category, entry);
    } else if (entry[key].isObject()) {
        // Only the number changes, so the amount's other fields go back as they were received.
        entry[key].set("value", cents);
    } else {
        entry.set(key, realAmount(cents));
    }
    return true;
}

engine::Json GameRestrictionsModel::_getRGGameRestrictionPutPayload() const
{
    // Removing "games" from a clone leaves the working copy whole.
    engine::Json body = playRestrictionData.clone();
    body.remove("games");
    return body;
}

void GameRestrictionsModel::rollBack()
{
    // Cloned again, since changes write into the copy in place and would otherwise alter the saved
    // state, leaving nothing to return to after a second failure.
    playRestrictionData = m_lastBound.clone();
    rebuildViews();
}
