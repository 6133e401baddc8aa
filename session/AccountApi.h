// The preference and top-up packets of a table session, and the profile and preference re-reads.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <optional>

// The game server applies some of the player's preferences itself: how long the show-cards
// choice waits, and whether and how chips are topped up automatically at a cash table.
class AccountApi : public engine::Component {
public:
    // The component created last.
    static AccountApi* accountApi;

    // Sends "OneTimeTopUp" in cash on the slot's server channel; an amount of 0 or less sends
    // nothing.
    void SetOneTimeTopup(int32_t slot, int64_t amount);
    // Sends "UpdatePreference", only while the table shown has its model and is not watched.
    // Saves the player's whole preference document on the back-end; the answer changes nothing.
    static void savePreferenceDocument();
    void setUpdatePreferenceToGs();
    // The automatic top-up object for the game server; none while the table shown is watched or
    // the preference document has no "buyInTopUp".
    std::optional<engine::Json> getAutoTopUpPayload() const;
    // Switches the automatic top-up off for the limit kind of the slot's table (-1: the table
    // shown) after the server refused it, and saves the document.
    void setDisableAutoTopUp(int32_t slot);
    // Re-reads the profile's avatar, then the stored preference document.
    void requestGetPreference();
    // Re-reads the stored preference document into the global state.
    void requestPreference();

    // The automatic top-up object of a "buyInTopUp" section: {"enable"} and, while enabled,
    // "otherLimit" for no-limit and pot-limit tables and "fixedLimit" for fixed-limit ones.
    static engine::Json autoTopUpObject(const engine::Json& buyInTopUp);
    // The "UpdatePreference" payload of a preference document and an automatic top-up object.
    static engine::Json updatePreferencePayload(
        const engine::Json& preference, const std::optional<engine::Json>& autoTopUp);

    // Multipliers used when the stored ones are no whole numbers.
    static constexpr int32_t kDefaultNlplBlinds = 20;
    static constexpr int32_t kDefaultFixedLimitBets = 5;

protected:
    void awake() override;
};
