// Building the spin-to-get-in slot machine: the machine view with its three reels and buttons,
// and the settings view with the bet-size and auto-spin options.
#include "tournaments/lists/SpinToGetInBuilder.h"

#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "tournaments/lists/SpinToGetInPanelController.h"

#include <array>
#include <string>

namespace SpinToGetInBuilder {

using engine::Color;
using engine::UiBuilder;
using engine::Vec2;
using Panel = SpinToGetInPanelController;

namespace {

const Color kBody = Color::fromBytes(0x10, 0x25, 0x44);
const Color kMachine = Color::fromBytes(0x1A, 0x33, 0x58);
const Color kButton = Color::fromBytes(0x2E, 0x5C, 0x9A);
const Color kAccent = Color::fromBytes(0xF2, 0xC1, 0x4E);
const Color kCard = Color::kWhite;
const Color kRed = Color::fromBytes(0xC8, 0x2A, 0x2A);
const Color kBlack = Color::fromBytes(0x20, 0x20, 0x20);
constexpr float kFont = 24;
// Amounts in cents, from $0.10 to $50.00.
constexpr std::array<int32_t, 6> kBetSizes{10, 50, 100, 500, 1000, 5000};
constexpr std::array<int32_t, 5> kAutoSpins{1, 5, 10, 25, 50};

// Makes a button that passes its action to the panel's single click handler. The weak reference
// turns a press after the panel is gone into nothing.
engine::Button* button(engine::Node* parent, const std::string& name, Vec2 size, Vec2 at, const std::string& caption, Panel* panel,
    Panel::ActionType action)
{
    engine::Button* made = UiBuilder::button(parent, name, size, at, kButton, caption, kFont, Color::kWhite);
    made->onClick.connect([weak = panel->weakRef(panel), action] {
        if (Panel* target = weak.get()) {
            target->onBtnClickedForSpin(action);
        }
    });
    return made;
}

engine::Text* label(engine::Node* parent, const std::string& name, Vec2 size, Vec2 at, const std::string& text = {},
    Color colour = Color::kWhite)
{
    engine::Text* made = UiBuilder::label(parent, name, size, at, text, kFont, colour);
    // Long captions shrink to fit their box, down to size 12.
    made->setAutoSize(12, kFont);
    return made;
}

// The reel's 20 symbol slots, in symbol-index order.
void buildReel(engine::Node* machine, int index, float x, Panel* panel)
{
    static constexpr std::string_view kRanks = "KQJTA";
    static constexpr std::array<const char*, 4> kSuits{"\u2660", "\u2665", "\u2666", "\u2663"};
    engine::Image* window = UiBuilder::panel(machine, "Reel" + std::to_string(index), {130, 110}, {x, 40}, kMachine);
    auto* reel = window->node()->addComponent<SlotMachine::Column>();
    for (int32_t symbol = 0; symbol < SlotMachine::Column::kSymbolCount; ++symbol) {
        // Symbols run through the five ranks within a suit, then on to the next suit: symbol 7 is
        // rank 2 and suit 1, the jack of hearts, in red. This numbering must match the card values
        // given to the reel.
        const int32_t rank = symbol % 5;
        const int32_t suit = symbol / 5;
        engine::Image* card = UiBuilder::panel(window->node(), "Symbol" + std::to_string(symbol), {100, 100}, {}, kCard);
        const Color ink = suit == 1 || suit == 2 ? kRed : kBlack;
        // A suit sign takes several bytes in the string, so the suits are kept as strings while a
        // rank is a single character.
        UiBuilder::label(card->node(), "Text", {100, 100}, {}, std::string(1, kRanks[static_cast<std::size_t>(rank)]) + kSuits[static_cast<std::size_t>(suit)],
            44, ink);
        // The place in rowImages is the symbol number the reel shows, so the cards must be added
        // in this order.
        reel->rowImages.push_back(card);
    }
    // The reels start on symbols 4, 9 and 14, the aces of spades, hearts and diamonds.
    reel->initCellPos = 4 + 5 * index;
    // The waits are 0.5, 1.0 and 1.5 seconds, so in a normal stop the reels come to rest from left
    // to right.
    reel->waitTiming = 0.5F + 0.5F * static_cast<float>(index);
    // Must follow the images and the start position: Init hides every card but the starting one,
    // and with no images yet all twenty would stay visible on top of each other.
    reel->Init();
    panel->rows[static_cast<std::size_t>(index)] = reel;
}

// Lays out one evenly spaced row of option buttons and appends an entry for each to the panel's
// list. The click passes the position in this row, which matches the position in the list only if
// the list was empty before the call.
template <std::size_t N>
void buildOptions(engine::Node* parent, const std::string& name, float y, float width, const std::array<int32_t, N>& amounts,
    bool money, Panel* panel, Panel::ToggleBtnType type, std::vector<Panel::ToggleOptionArray>& options)
{
    // A width of 600 with six amounts gives steps of 100: buttons 90 wide, centred from -250 to
    // 250, with gaps of 10.
    const float step = width / static_cast<float>(N);
    for (std::size_t i = 0; i < N; ++i) {
        const int32_t amount = amounts[i];
        // Adding 100 and cutting the first digit keeps two digits for the cents: 5 becomes "105",
        // then "05". An amount of 10 reads "$0.10" and 5000 reads "$50.00".
        const std::string cents = std::to_string(100 + amount % 100).substr(1);
        const std::string caption = money ? "$" + std::to_string(amount / 100) + "." + cents : std::to_string(amount);
        engine::Button* made = UiBuilder::button(parent, name + std::to_string(i), {step - 10, 56},
            {-width / 2 + step * (static_cast<float>(i) + 0.5F), y}, kMachine, "", kFont, Color::kWhite);
        Panel::ToggleOptionArray option;
        option.toggleBtn = made;
        option.amount = amounts[i];
        // The same caption is built twice, in the chosen and the plain colour, on the same spot.
        // Choosing an option is a matter of switching which label is active, and every option
        // starts as not chosen.
        option.labelOn = label(made->node(), "On", {step - 14, 50}, {}, caption, kAccent);
        option.labelOff = label(made->node(), "Off", {step - 14, 50}, {}, caption);
        option.labelOn->node()->setActive(false);
        options.push_back(option);
        made->onClick.connect([weak = panel->weakRef(panel), type, i] {
            if (Panel* target = weak.get()) {
                target->chooseOption(type, static_cast<int>(i));
            }
        });
    }
}

} // namespace

// Builds the whole tree under the view and fills the panel's pointers to the parts it later
// changes. The parts belong to the node tree, the panel just points at them. The returned panel is
// still hidden.
SpinToGetInPanelController* buildPanel(engine::Node* view, Vec2 size)
{
    engine::Node* container = UiBuilder::node(view, "SpinToGetInContainer", size);
    auto* holder = container->addComponent<TournamentPanelsContainerController>();
    engine::Node* panelNode = UiBuilder::node(container, "SpinToGetInPanel", size);
    holder->childPanel = panelNode;
    auto* panel = panelNode->addComponent<Panel>();
    // Starts fully transparent as well as inactive, so switching it on alone darkens nothing.
    engine::Image* dim = UiBuilder::panel(panelNode, "Dim", size, {}, Color(0, 0, 0, 0));
    dim->node()->setActive(false);
    panel->dim = dim;
    const float height = 620;
    const float width = size.x;
    // The body starts just below the view: with a view 800 high its centre is at -710 and its top
    // edge at -400, the view's bottom edge.
    engine::Image* body = UiBuilder::panel(panelNode, "Body", {width, height}, {0, -size.y / 2 - height / 2}, kBody);
    panel->body = body->node();
    panel->spinToGetInPanel = body->node();
    panel->HeaderTitleLabel = label(body->node(), "Title", {width - 160, 60}, {-40, height / 2 - 36}, "", kAccent);
    engine::Button* close = button(body->node(), "CloseButton", {56, 56}, {width / 2 - 40, height / 2 - 36}, "X", panel, Panel::ActionType::Close);
    panel->closeBtn = close->node();
    panel->buttons[static_cast<std::size_t>(Panel::BtnType::Close)] = close;

    // The machine.
    engine::Node* machine = UiBuilder::node(body->node(), "SpinMachineView", {width, height - 80}, {0, -40});
    panel->spinMachineView = machine;
    engine::Image* slot = UiBuilder::panel(machine, "SlotBody", {480, 170}, {0, 40}, kMachine);
    panel->slotBody = slot->node();
    for (int reel = 0; reel < 3; ++reel) {
        // Centres at -150, 0 and 150 leave gaps of 20 between reels 130 wide.
        buildReel(machine, reel, -150.0F + 150.0F * static_cast<float>(reel), panel);
    }
    engine::Image* fail = UiBuilder::panel(machine, "FailBorder", {500, 8}, {0, -52}, kRed);
    panel->failBorderAni = fail->node();
    // The borders, the win text and the auto-spin counter are built hidden, because they belong to
    // a spin's outcome or to a running series.
    fail->node()->setActive(false);
    engine::Image* win = UiBuilder::panel(machine, "WinBorder", {500, 8}, {0, 132}, kAccent);
    panel->winBorderAni = win->node();
    win->node()->setActive(false);
    engine::Text* winning = label(machine, "WinningAni", {500, 50}, {0, 170}, "YOU WIN A SEAT!", kAccent);
    panel->winningAni = winning->node();
    winning->node()->setActive(false);
    panel->threeOfAKindWinLabel = label(machine, "ThreeOfAKindWins", {500, 40}, {0, 160});
    panel->betSizeLabel = label(machine, "BetSizeLabel", {220, 40}, {-120, -90});
    panel->betSizeValue = label(machine, "BetSizeValue", {200, 40}, {100, -90}, "", kAccent);
    panel->autoSpinSpentLabel = label(machine, "AutoSpinSpentLabel", {220, 40}, {-120, -130});
    panel->autoSpinSpentValue = label(machine, "AutoSpinSpentValue", {200, 40}, {100, -130}, "", kAccent);
    engine::Image* counter = UiBuilder::panel(machine, "AutoSpinNumber", {60, 40}, {280, 40}, kAccent);
    panel->autoSpinNumber = counter->node();
    panel->autoSpinNumberText = label(counter->node(), "Text", {60, 40}, {}, "", kBody);
    counter->node()->setActive(false);

    const float buttonsY = -190;
    const Vec2 big{180, 64};
    // Buttons are stored under their BtnType value, so the panel's array must have a place for
    // every type stored here.
    auto store = [&](Panel::BtnType type, engine::Button* made) { panel->buttons[static_cast<std::size_t>(type)] = made; };
    // Spin, Forward and Stop share one place and size, so they are meant to be swapped through the
    // stored pointers, not shown together.
    store(Panel::BtnType::Spin, button(machine, "SpinButton", big, {0, buttonsY}, "SPIN", panel, Panel::ActionType::Spin));
    store(Panel::BtnType::Forward, button(machine, "ForwardButton", big, {0, buttonsY}, "FORWARD", panel, Panel::ActionType::Forward));
    store(Panel::BtnType::Stop, button(machine, "StopButton", big, {0, buttonsY}, "STOP", panel, Panel::ActionType::Stop));
    store(Panel::BtnType::Settings, button(machine, "SettingsButton", {140, 64}, {-220, buttonsY}, "BET", panel, Panel::ActionType::ShowSettingView));
    // Not stored: this button is reached through its action alone.
    button(machine, "InfoButton", {64, 64}, {170, buttonsY}, "i", panel, Panel::ActionType::Info);
    // The button has no caption of its own; the two labels on it stand for the two sound states
    // and cover the same spot.
    engine::Button* sound = button(machine, "SoundButton", {110, 64}, {270, buttonsY}, "", panel, Panel::ActionType::SoundOnOff);
    panel->soundOn = label(sound->node(), "SoundOn", {100, 60}, {}, "Sound on")->node();
    panel->soundOff = label(sound->node(), "SoundOff", {100, 60}, {}, "Sound off")->node();

    // The settings.
    engine::Node* settings = UiBuilder::node(body->node(), "SettingsView", {width, height - 80}, {0, -40});
    panel->settingsView = settings;
    const float rowWidth = width - 60;
    label(settings, "BetSizeTitle", {rowWidth, 40}, {0, 200}, "Bet size");
    buildOptions(settings, "BetSize", 150, rowWidth, kBetSizes, true, panel, Panel::ToggleBtnType::BetSize, panel->betSizeToggleBtns);
    // The auto-spin title and options sit in a box of their own, so the panel can hide or move
    // them as one. Positions inside count from the box: its options at -20 stand at 30 in the
    // settings view.
    engine::Node* autoBox = UiBuilder::node(settings, "AutoSpinBox", {width, 120}, {0, 50});
    panel->autoSpinBox = autoBox;
    label(autoBox, "AutoSpinTitle", {rowWidth, 40}, {0, 30}, "Auto-spin");
    buildOptions(autoBox, "AutoSpin", -20, rowWidth, kAutoSpins, false, panel, Panel::ToggleBtnType::AutoSpin, panel->autoSpinToggleBtns);
    label(settings, "MaximumRiskLabel", {240, 40}, {-110, -60}, "Maximum risk:");
    panel->maximunRiskValue = label(settings, "MaximumRiskValue", {200, 40}, {110, -60}, "", kAccent);
    // Since both views have the same size and position, Done appears exactly where the Spin button
    // was.
    button(settings, "DoneButton", big, {0, buttonsY}, "Done", panel, Panel::ActionType::HideSettingView);
    // The machine view stays active, so it is the one seen first when the panel opens.
    settings->setActive(false);

    // Both the body and the container are switched off, so opening the panel has to activate both.
    body->node()->setActive(false);
    container->setActive(false);
    return panel;
}

} // namespace SpinToGetInBuilder
