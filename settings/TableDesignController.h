// The table-design page: the card deck drawn at the tables.
#pragma once

#include "platform/json/Json.h"
#include "settings/PreferencePage.h"

#include <array>
#include <string>
#include <string_view>

// Edits "mobileThemes"/"cardDeckColor": "normal" for the two-colour deck, "full" for the
// four-colour deck; the section's other members go along unchanged. The toggles "TwoColor" and
// "FullColor" form an exclusive pair; the preview shows a few cards of the chosen deck.
class TableDesignController : public PreferencePage {
public:
    static constexpr std::array<std::string_view, 2> kCardDeckNames = {"TwoColor", "FullColor"};
    // The preview's cards, by the names the table's cards use.
    static constexpr std::array<std::string_view, 4> kPreviewCards = {"spade_a_As", "heart_k_Kh", "diamond_q_Qd", "clover_j_Jc"};

    engine::Json originalMobileThemesOptionsData;
    engine::Json mobileThemesOptionsData;
    // The preview's two decks (sprite folders).
    std::string twoCardSprite = "cards/normal";
    std::string fullCardSprite = "cards/full";

    // A toggle of the pair changed; only the one turned on writes its deck.
    void _OnToggleValueChanged(const std::string& name);
    void OnClickApplyButton();
    void OnClickCancelButton();
    void SetLocalizableString();

    engine::Toggle* cardDeck(std::string_view name) const;
    // The deck folder the preview shows now.
    std::string previewDeck() const;

protected:
    void onEnable() override;

private:
    void initPreference();
    void showPreview(const std::string& deck);
    bool differs() const;
};
