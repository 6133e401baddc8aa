// What the scheduled and the sit-and-go detail-filter panels share: the slide over a dim, the
// stored document shown in the controls and saved on apply, the buy-in drop-downs built from the
// listed tournaments, the sections, texts, colours and the iPhone layout.
#pragma once

#include "lobby/PanelSlide.h"
#include "lobby/TournamentFilterDocument.h"
#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Dropdown;
class Image;
class InputField;
class Node;
class ScrollRect;
class Text;
class Toggle;
} // namespace engine

class TournamentGamesController;

// The panel is the node the component sits on; it slides from its place at first showing (off
// the screen) to the mirror image of that place. Its references are set when the lobby canvas is
// built.
class TournamentFilterPanel : public engine::Component, public PanelSlide {
public:
    using Tab = TournamentFilterDocument::Tab;

    engine::Node* tournamentGameView = nullptr;
    engine::Node* dim = nullptr;

    engine::Text* filterHeaderLabel = nullptr;
    engine::Text* filterHeaderResetText = nullptr;
    engine::Text* tournamentIdText = nullptr;
    engine::Text* gameTypeText = nullptr;
    engine::Text* holdemText = nullptr;
    engine::Text* omahaText = nullptr;
    engine::Text* omahaHiLoText = nullptr;
    engine::Text* otherText = nullptr;
    engine::Text* speedText = nullptr;
    engine::Text* speedNormalText = nullptr;
    engine::Text* speedTurboText = nullptr;
    engine::Text* speedHyperTurboText = nullptr;
    engine::Text* playersPerTableText = nullptr;
    engine::Text* playersPerTable4MaxText = nullptr;
    engine::Text* playersPerTable6MaxText = nullptr;
    engine::Text* playersPerTable8MaxText = nullptr;
    engine::Text* playersPerTable9MaxText = nullptr;
    engine::Text* buyInText = nullptr;
    engine::Text* buyInMinText = nullptr;
    engine::Text* buyInMaxText = nullptr;

    engine::Node* menuBody = nullptr;
    engine::Node* contentsContainer = nullptr;
    engine::ScrollRect* scrollRect = nullptr;
    engine::Image* filterHeader = nullptr;
    engine::Button* filterHeaderCloseBtn = nullptr;
    engine::Button* filterApplyBtn = nullptr;
    engine::Text* filterApplyBtnText = nullptr;
    engine::Node* contentGameType = nullptr;
    engine::Node* contentSpeed = nullptr;
    engine::Node* contentPlayersPerTable = nullptr;
    engine::Node* contentBuyIn = nullptr;

    engine::InputField* searchTitle = nullptr;
    engine::Text* searchTitlePlaceholder = nullptr;
    engine::InputField* searchId = nullptr;
    engine::Text* searchIdPlaceholder = nullptr;
    engine::Button* resetButton = nullptr;
    engine::Toggle* searchGameType_Holdem = nullptr;
    engine::Toggle* searchGameType_Omaha = nullptr;
    engine::Toggle* searchGameType_OmahaHiLo = nullptr;
    engine::Toggle* searchGameType_Other = nullptr;
    engine::Toggle* searchSpeed_Normal = nullptr;
    engine::Toggle* searchSpeed_Turbo = nullptr;
    engine::Toggle* searchSpeed_Hyper = nullptr;
    engine::Toggle* searchPlayersPerTable_4Max = nullptr;
    engine::Toggle* searchPlayersPerTable_6Max = nullptr;
    engine::Toggle* searchPlayersPerTable_8Max = nullptr;
    engine::Toggle* searchPlayersPerTable_9Max = nullptr;
    engine::Dropdown* searchBuyIn_Min = nullptr;
    engine::Dropdown* searchBuyIn_Max = nullptr;
    engine::Toggle* searchBuyIn_MinCheckBox = nullptr;
    engine::Toggle* searchBuyIn_MaxCheckBox = nullptr;

    // The document shown; an empty object until the panel is first shown.
    engine::Json filter = engine::Json::object();
    bool searchBuyInInitialized = false;

    void OnClickDim();
    // Stores the defaults and shows them; the list keeps its filter until the next apply.
    void OnClickResetButton();
    void setExpandGameType(bool isExpand);
    void setExpandSpeed(bool isExpand);
    void setExpandPlayersPerTable(bool isExpand);
    void setExpandBuyIn(bool isExpand);
    void SetLocalizableString();
    void UpdateSkinColor();
    void iPhoneLayoutAdjuster();

    // Reads the stored document (storing the defaults when there is none) and shows it.
    void loadFilterInfo();
    // Writes the controls into the document and stores it. A buy-in bound whose drop-down has no
    // entry of it (nothing listed, or a lower bound of 0) keeps its stored value.
    void saveFilterToFile();
    void initFilter();
    void bindTransformByFilterModel();
    void searchBuyInInit();
    // Both drop-downs offer the listed buy-ins (in cents) with the stored bounds, and select them.
    void setCustomRangeDropdown(const std::vector<int64_t>& buyinValues);
    // Keeps the lower bound at or below the upper one.
    void onSearchBuyInValueChanged(engine::Dropdown* dropdown, bool isMin);

    // The stored bound of the document, in cents, or the default.
    int64_t storedBound(bool isMin) const;

    Tab tab() const { return m_tab; }

protected:
    explicit TournamentFilterPanel(Tab tab);

    // A switch of the document and the toggle that shows it.
    struct Switch {
        const char* section;
        const char* key;
        engine::Toggle* toggle;
    };
    virtual std::vector<Switch> ownSwitches() const = 0;
    // The texts of the panel's own sections.
    virtual void setOwnTexts() = 0;

    void openPanel();
    void closePanel();
    void applyFilter();
    TournamentGamesController* tournamentList() const;

    void start() override;
    void onEnable() override;
    void update(double deltaTime) override;

private:
    std::vector<Switch> switches() const;
    void selectBounds();

    Tab m_tab;
    TournamentFilterDocument::BuyInEntries m_entries;
    // Whether a drop-down's selection stands for its bound: the stored bound is among the
    // entries, or the player chose one.
    bool m_isLowerShown = false;
    bool m_isUpperShown = false;
};
