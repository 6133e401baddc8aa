// The limits page's copy of the play-restriction document, its view models per period and per
// play type, and the changes it sends; no view code, so it is tested on its own.
#pragma once

#include "platform/json/Json.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The copy holds the "debits" and "stakes" sections. An answer's section that is an object
// replaces the copy's whole, and its view models are worked out again from it; an answer without
// the section leaves it as it was. A change is applied to the copy before it is sent; when the
// request fails, `rollBack` puts the copy and the view models back as the last answer left them,
// so a refused change never goes out with a later one.
//
// View models hold whole dollars: a period's {"max", "available", "countDown"}, a play type's
// {"buyIn"} or {"minStake", "maxStake"}; a row puts the typed text under its amount key before a
// change is sent. The view-model objects are never replaced by a binding, so a row may hold one.
class GameRestrictionsModel {
public:
    static constexpr std::string_view GR_TYPE_DAILY = "P1D";
    static constexpr std::string_view GR_TYPE_WEEKLY = "P7D";
    static constexpr std::string_view GR_TYPE_MONTHLY = "P30D";
    static constexpr std::string_view SR_TYPE_TOURNAMENT = "Scheduled";
    static constexpr std::string_view SR_TYPE_SNG = "SitGo";
    static constexpr std::string_view SR_TYPE_CASH = "Cash";
    static constexpr std::string_view DEBITS_RESTRICTION_TYPE = "debits";
    static constexpr std::string_view STAKES_RESTRICTION_TYPE = "stakes";
    static constexpr std::string_view ADD_ACTION_TYPE = "add";
    static constexpr std::string_view EDIT_ACTION_TYPE = "edit";
    static constexpr std::string_view DEL_ACTION_TYPE = "del";
    static constexpr std::array<std::string_view, 3> kPeriods = {GR_TYPE_DAILY, GR_TYPE_WEEKLY, GR_TYPE_MONTHLY};
    static constexpr std::array<std::string_view, 3> kPlayTypes = {SR_TYPE_TOURNAMENT, SR_TYPE_SNG, SR_TYPE_CASH};

    engine::Json playRestrictionData;
    engine::Json gameRestrictionsData;
    engine::Json orignalGameRestrictionsData;
    engine::Json stakesRestrictionsData;
    engine::Json orignalStakesRestrictionsData;

    GameRestrictionsModel();

    // Binds a GET or PUT answer.
    void PayloadBinding(const engine::Json& restrictionPayload);
    engine::Json _migrateDebitsPlayRestriction();
    engine::Json _migrateStakesPlayRestriction();

    // Whether a change is sent: an edit of a spending limit to the amount it has, or an add or
    // edit without an amount, is not.
    bool _checkRGGameRestrictionsDataValidation(std::string_view restrictionType, std::string_view category,
        std::string_view action, const engine::Json& viewModel) const;
    // Applies a change that passes the check to the copy; false (nothing changed) otherwise.
    bool applyChange(std::string_view restrictionType, std::string_view category, std::string_view action,
        const engine::Json& viewModel);
    // A deep copy of the copy without "games".
    engine::Json _getRGGameRestrictionPutPayload() const;
    // Back to the last answer, after a request that failed.
    void rollBack();

    // "max" for a spending limit, "maxStake" for the cash stake limit, "buyIn" for the others.
    static std::string_view amountKey(std::string_view restrictionType, std::string_view category);
    // A whole number of 32 bits in a text (a number value as its text); none otherwise.
    static std::optional<int32_t> wholeNumber(const engine::Json& value);

private:
    void rebuildViews();

    // The copy as the last answer left it.
    engine::Json m_lastBound;
};
