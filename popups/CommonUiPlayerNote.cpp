// The player note panel.
#include "popups/CommonUiPlayerNote.h"

#include "core/Format.h"
#include "core/SceneNames.h"
#include "packets/GamesApiPlayerNote.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "popups/PopupNodes.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/seats/PlayView.h"
#include "table/seats/inc_position.h"

#include <string>

// Builds a grid of style toggles in one group, opens it beside a seat, and turns a toggle change
// into an add or remove message plus a mark on that seat. Taps and changes made by code take the
// same path: onValueChanged, then onToggleChanged, then playerNoteColor, where isNoteChanged
// decides whether to send. At the table, a pass through playerNoteColor leaves the flag armed, so
// showSeatStyle has to clear it before each change it makes itself.
CommonUiPlayerNote* CommonUiPlayerNote::playerNote = nullptr;

namespace {

constexpr std::string_view kPanel = "PlayerNotePanel";
constexpr std::string_view kStylesPath = "PlayerNotePanel/Styles";
constexpr std::string_view kCloseKey = "closePlayerNote";

// The colour each style's picture shows in.
constexpr std::array<std::string_view, 10> kStyleColors = {"#D84B3E", "#8B5A2B", "#F2C230", "#B0B0B0", "#43A047",
    "#1B5E20", "#FFFFFF", "#1A3C8C", "#E53935", "#7E57C2"};

} // namespace

void CommonUiPlayerNote::buildPanel(engine::Node* root)
{
    using namespace popup_nodes;
    engine::Node* panel = makeImage(root, kPanel, {320, 150}, {}, Format::ParseColor("#102544F0"))->node();
    auto* group = makeNode(root, kStylesPath, {300, 130})->addComponent<engine::ToggleGroup>();
    // With no toggle allowed to be on, tapping the chosen style again can switch it off, which is
    // how a note is removed.
    group->setAllowSwitchOff(true);
    for (std::size_t index = 0; index < kStyles.size(); ++index) {
        // Two rows of five: index 7 is column 2 of the lower row, so x = -120 + 60 * 2 = 0 and y =
        // -32.
        const float x = -120 + 60 * static_cast<float>(index % 5);
        const float y = index < 5 ? 32 : -32;
        const std::string path = std::string(kStylesPath) + "/" + std::string(kStyles[index]);
        engine::Node* toggleNode = makeImage(root, path, {50, 50}, {x, y}, Format::ParseColor(kStyleColors[index]),
            "player_note_" + std::string(kStyles[index]))->node();
        toggleNode->addComponent<engine::Toggle>()->setGroup(group);
        // The frame that shows a chosen style.
        makeImage(root, path + "/Checkmark", {58, 58}, {}, Format::ParseColor("#00B3ED80"))->node()->setActive(false);
    }
    panel->setActive(false);
}

void CommonUiPlayerNote::awake()
{
    keepInstanceIn(playerNote);
    for (std::string_view style : kStyles) {
        engine::Toggle* toggle = styleToggle(style);
        if (toggle == nullptr) {
            continue;
        }
        // Both references are weak, so a change reported after the toggle or the panel is gone
        // does nothing. The frame follows every change, including those that are not sent.
        toggle->onValueChanged.connect([weak = weakRef(this), self = toggle->weakRef(toggle)](bool isOn) {
            if (engine::Toggle* changed = self.get()) {
                setShown(changed->node()->find("Checkmark", engine::Lookup::IncludeInactive), isOn);
            }
            if (CommonUiPlayerNote* panel = weak.get()) {
                panel->onToggleChanged(isOn);
            }
        });
    }
}

void CommonUiPlayerNote::openPlayerNotePopUP(int32_t seat, int32_t positionNum)
{
    engine::Node* panel = playerNotePanel();
    setShown(panel, true);
    // The seat is kept for the later send, while positionNum only places the panel.
    playerNum = seat;
    playerNotePopUp = true;
    const GameView* view = Tessary::focusedTable();
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    if (panel != nullptr) {
        panel->transform().localPosition
            = inc_position::getPlayerNotePosition(model != nullptr ? model->maxSeat : 0, positionNum);
    }
}

void CommonUiPlayerNote::showSeatStyle(std::string_view style)
{
    engine::ToggleGroup* group = toggleGroup();
    if (group == nullptr) {
        return;
    }
    // No style, kRemoveStyle and a name without a toggle all end in the clearing branch below.
    engine::Toggle* seatToggle = style.empty() || style == kRemoveStyle ? nullptr : styleToggle(style);
    if (seatToggle != nullptr) {
        if (group->anyTogglesOn()) {
            // Switching the old style off is itself a change, and playerNoteColor arms the flag
            // again while swallowing it. The flag is therefore cleared a second time before the
            // new style goes on.
            isNoteChanged = false;
            group->setAllTogglesOff();
        }
        isNoteChanged = false;
        seatToggle->setIsOn(true);
        return;
    }
    // If a style is on, clearing it raises one change to swallow, which then arms the flag. If
    // none is on, no change will come, so the flag is armed directly.
    isNoteChanged = !group->anyTogglesOn();
    group->setAllTogglesOff();
}

void CommonUiPlayerNote::onToggleChanged(bool isOn)
{
    // Choosing another style switches the chosen one off first; that change is reported by the
    // style switched on, so one choice sends one note.
    const engine::ToggleGroup* group = toggleGroup();
    if (!isOn && group != nullptr && group->anyTogglesOn()) {
        return;
    }
    // Reached when a style goes on, and when the chosen one goes off with none left on, which
    // becomes a removal.
    playerNoteColor(playerNum);
}

void CommonUiPlayerNote::playerNoteColor(int32_t /*playerNum*/)
{
    // Outside the table scene this returns before the last line, so isNoteChanged keeps its value.
    if (engine().scenes().activeSceneName() != SceneNames::kTableScene) {
        return;
    }
    if (isNoteChanged) {
        const int32_t channel = Tessary::tessary != nullptr ? Tessary::tessary->gameChannel : -1;
        const GameView* view = Tessary::focusedTable();
        PlayView* seats = view != nullptr ? view->playerView() : nullptr;
        const std::string externalId = seats != nullptr ? seats->getPlayerExternalId(playerNum) : std::string();
        const std::string nickname = seats != nullptr ? seats->getPlayerNickname(playerNum) : std::string();
        const engine::ToggleGroup* group = toggleGroup();
        const std::vector<engine::Toggle*> chosen
            = group != nullptr ? group->activeToggles() : std::vector<engine::Toggle*>{};
        GamesApiPlayerNote* sender = GamesApiPlayerNote::gamesApiPlayerNote;
        if (!chosen.empty()) {
            const std::string style = chosen.front()->node()->name();
            if (sender != nullptr) {
                sender->sendMessage_AddPlayerNote(channel, externalId, "", style);
            }
            if (seats != nullptr) {
                // The seat is marked without waiting for an answer, even when there is no sender.
                seats->setNoteInfo(nickname, "", style, true);
            }
        } else {
            if (sender != nullptr) {
                sender->sendMessage_RemovePlayerNote(channel, externalId);
            }
            if (seats != nullptr) {
                seats->setNoteInfo(nickname, "", std::string(kRemoveStyle), false);
            }
        }
        // Only a change that was sent gets here, so showing a seat's current style does not close
        // the panel.
        invoke(std::string(kCloseKey), kCloseDelay, [this] { closePlayerNotePopup(); });
    }
    // A cleared flag holds back a single change; the next one is sent.
    isNoteChanged = true;
}

void CommonUiPlayerNote::closePlayerNotePopup()
{
    setShown(playerNotePanel(), false);
    playerNotePopUp = false;
}

engine::Node* CommonUiPlayerNote::playerNotePanel() const
{
    return partNode(kPanel);
}

engine::ToggleGroup* CommonUiPlayerNote::toggleGroup() const
{
    return part<engine::ToggleGroup>(kStylesPath);
}

engine::Toggle* CommonUiPlayerNote::styleToggle(std::string_view style) const
{
    return part<engine::Toggle>(std::string(kStylesPath) + "/" + std::string(style));
}
