// The hidden-games page: game families switched off in the lobby.
#pragma once

#include "platform/json/Json.h"
#include "settings/PreferencePage.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>

class DisableGameItemController;

// Edits the "disableGames" section: one row per member of a known family, true hiding that
// family, in the families' order; members outside them have no row and go along unchanged. Apply
// saves the section and hands it to the lobby.
class DisableGamesController : public PreferencePage {
public:
    engine::Json displayDisableGamesOptions;
    engine::Json disableGamesData;
    engine::Json originalDisableGamesData;

    void initPreference();
    void OnClickApplyButton();
    void OnClickCancelButton();
    void UpdateDisableGames(const std::string& game, bool isOn);
    // The family's order key; empty for a key outside the known families.
    static std::string GetOrderKeyForDisableGame(std::string_view key);
    void setScrollUp();
    void SetLocalizableString();
    void UpdateSkinColor();

    // The rows in their order.
    std::vector<DisableGameItemController*> rows() const;
    DisableGameItemController* row(std::string_view game) const;

protected:
    void onEnable() override;

private:
    void buildDisplayOptions();
    void buildRows(const engine::Json& section);
    void layoutContents();

    std::map<std::pair<std::string, std::string>, engine::WeakRef<DisableGameItemController>> disableGamesList;
    bool m_isSetUp = false;
};
