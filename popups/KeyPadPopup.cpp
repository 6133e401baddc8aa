// What the two on-screen number pads share.
#include "popups/KeyPadPopup.h"

#include "core/Format.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/lib_pokerrule.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiLoading.h"
#include "popups/PopupNodes.h"
#include "table/scene/CtrUI.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"

#include <algorithm>

namespace {

// OpenKeyPadPopup() also uses this height to stand the pad on the screen's bottom edge, so
// changing it moves the pad as well as resizing it.
constexpr engine::Vec2 kPanelSize{600, 700};
constexpr engine::Vec2 kKeySize{170, 96};
constexpr engine::Vec2 kWideKeySize{270, 96};
constexpr float kMargin = 20;

// A label keeps its text when the language tables have none for it.
void setFoundText(engine::Text* label, const std::optional<std::string>& text)
{
    if (label != nullptr && text) {
        label->setText(*text);
    }
}

std::string childPath(std::string_view panel, std::string_view name)
{
    return std::string(panel) + "/" + std::string(name);
}

} // namespace

// panelPath has to name the panel that buildPanel() made from Look::panel, since the panel, the
// display and the Cancel and OK labels are all looked up through it.
KeyPadPopup::KeyPadPopup(KeyPadStyle style, std::string_view panelPath)
    : m_input(style)
    , m_panelPath(panelPath)
{
}

// The node names given here are what ties the layout to the behaviour: awake() picks each button's
// action by name, and buttonNamed() finds the keys to switch on and off. Renaming a node here
// without its constant leaves that key dead.
void KeyPadPopup::buildPanel(engine::Node* root, const Look& look)
{
    using namespace popup_nodes;
    const engine::Color keyBackground = Format::ParseColor(look.keyBackground);
    const engine::Color keyText = Format::ParseColor(look.keyText);
    const std::string panel(look.panel);
    makeImage(root, panel, kPanelSize, {}, Format::ParseColor(look.background))->node()->setActive(false);
    makeImage(root, childPath(panel, "KeyPadBg"), {kPanelSize.x, kPanelSize.y}, {}, Format::ParseColor(look.background));
    makeImage(root, childPath(panel, "AmountBox"), {kPanelSize.x - 2 * kMargin, 90}, {0, 285}, engine::Color::kWhite,
        look.amountBoxSprite);
    makeLabel(root, childPath(panel, "KeyPadText"), {kPanelSize.x - 4 * kMargin, 90}, {0, 285}, 44,
        Format::ParseColor("#102544"), engine::TextAlignment::MiddleRight)
        ->setFontStyle(engine::FontStyle::Bold);

    // Three digit columns in four rows, the point, zero and delete in the last.
    const char* const keys[4][3] = {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {"dot", "0", "del"}};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            const std::string key = keys[row][column];
            // Columns are 190 apart and rows 110, counted from the top left key. "6" is in row 1,
            // column 2, so it sits at x = -190 + 380 = 190 and y = 170 - 110 = 60.
            const engine::Vec2 position{-190.0F + 190.0F * static_cast<float>(column), 170.0F - 110.0F * static_cast<float>(row)};
            // For "dot" and "del" this yields exactly BTN_DOT and BTN_DEL.
            const std::string name = std::string(kDigitPrefix) + key;
            engine::Button* button = makeButton(root, childPath(panel, name), kKeySize, position, keyBackground, 40);
            // SetEnabledBtnWithName() and SetDisabledBtnWithName() fade the key through this
            // group; without it a disabled key would keep its full look.
            button->node()->addComponent<engine::CanvasGroup>();
            engine::Text* text = componentAt<engine::Text>(root, childPath(panel, name) + "/Text");
            text->setColor(keyText);
            setLabel(text, key == "dot" ? "." : key == "del" ? "" : key);
            if (key == "del") {
                makeImage(root, childPath(panel, name) + "/Icon", {64, 44}, {}, keyText, "keypad_delete")
                    ->setRaycastTarget(false);
            }
        }
    }
    engine::Button* cancel = makeButton(root, childPath(panel, BTN_CANCEL), kWideKeySize, {-145, -270},
        Format::ParseColor(look.cancelBackground), 30);
    cancel->node()->addComponent<engine::CanvasGroup>();
    engine::Button* ok
        = makeButton(root, childPath(panel, BTN_OK), kWideKeySize, {145, -270}, Format::ParseColor(look.okBackground), 30);
    ok->node()->addComponent<engine::CanvasGroup>();
    setLabel(componentAt<engine::Text>(root, childPath(panel, BTN_CANCEL) + "/Text"), "X");
    setLabel(componentAt<engine::Text>(root, childPath(panel, BTN_OK) + "/Text"), "OK");
}

void KeyPadPopup::awake()
{
    engine::Node* panel = keyPadPanel();
    if (panel == nullptr) {
        return;
    }
    m_buttonNames.clear();
    for (engine::Button* button : panel->getComponentsInChildren<engine::Button>(engine::Lookup::IncludeInactive)) {
        const std::string& name = button->node()->name();
        // When two buttons share a name, the first one found gets the action; the later one is
        // skipped and is not connected.
        if (std::find(m_buttonNames.begin(), m_buttonNames.end(), name) != m_buttonNames.end()) {
            continue;
        }
        m_buttonNames.push_back(name);
        button->setInteractable(true);
        std::function<void(KeyPadPopup&)> action;
        if (name == BTN_OK) {
            action = [](KeyPadPopup& pad) { pad.OnOKBtnClicked(); };
        } else if (name == BTN_CANCEL) {
            action = [](KeyPadPopup& pad) { pad.OnCancelBtnClicked(); };
        } else if (name == BTN_DEL) {
            action = [](KeyPadPopup& pad) { pad.OnKeyPadBtnClicked(BTN_DEL); };
        } else if (name == BTN_DOT) {
            action = [](KeyPadPopup& pad) { pad.OnKeyPadBtnClicked("."); };
        } else if (name.starts_with(kDigitPrefix)) {
            // The part after the prefix is the key itself, "KeyPadBtn_7" giving "7". The lambda
            // holds its own copy of that text.
            action = [digit = name.substr(kDigitPrefix.size())](KeyPadPopup& pad) { pad.OnKeyPadBtnClicked(digit); };
        }
        if (action) {
            // The weak reference lets a click that arrives after the pad is gone do nothing
            // instead of calling into a destroyed object.
            button->onClick.connect([weak = weakRef(this), action] {
                if (KeyPadPopup* pad = weak.get()) {
                    action(*pad);
                }
            });
        }
    }
}

engine::Node* KeyPadPopup::keyPadPanel() const
{
    return partNode(m_panelPath);
}

engine::Text* KeyPadPopup::keyPadText() const
{
    return part<engine::Text>(childPath(m_panelPath, "KeyPadText"));
}

engine::Button* KeyPadPopup::buttonNamed(std::string_view name) const
{
    const engine::Node* panel = keyPadPanel();
    // Inactive nodes are included because the keys are also updated while the panel is hidden, as
    // closing does: it hides first and calls applyKeys() afterwards.
    const engine::Node* found = panel != nullptr ? panel->findDescendant(name, engine::Lookup::IncludeInactive) : nullptr;
    return found != nullptr ? found->getComponent<engine::Button>() : nullptr;
}

// Reads the channel member and not options["channel"], so the member has to be set before this is
// called. Without a view for that slot the amounts are typed as money, and without CtrUI the big
// blind stays 0.
KeyPadTable KeyPadPopup::tableOf(const engine::Json& options) const
{
    KeyPadTable table;
    table.channel = channel;
    const std::string category = PacketFields::textOf(options["category"]);
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(channel) : nullptr;
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    table.isShowChipsBB = model != nullptr && model->isShowChipsBB;
    if (CtrUI::ctrUI != nullptr) {
        table.bigBlind = CtrUI::ctrUI->getCurrentBigBlind(channel);
    }
    table.allowsCents = (lib_pokerrule::isCashCategory(category) || lib_pokerrule::isOstrelAndAllowedDigit(channel))
        && !lib_pokerrule::isFleetorSatellite(channel);
    table.isReal = PacketFields::textOf(options["mode"]) == "real" && (category == "cash" || category == "rush");
    // A limit that was not given stays empty and does not become 0. A maximum of 0 would turn
    // every larger amount into 0 in KeyPadInput::evaluateMoney().
    if (PacketFields::isGiven(options["min"])) {
        table.min = PacketFields::longOr(options["min"], 0);
    }
    if (PacketFields::isGiven(options["max"])) {
        table.max = PacketFields::longOr(options["max"], 0);
        if (CtrUI::ctrUI != nullptr) {
            table.maxBigBlinds = CtrUI::ctrUI->getBigBlindAmount(channel, *table.max, false);
        }
    }
    return table;
}

// The order matters: channel is stored before tableOf() reads it, the input is opened with the
// finished table, and applyKeys() comes last so that the keys and onEvaluated() see the new
// amount.
void KeyPadPopup::OpenKeyPadPopup(const std::string& value, const engine::Json& options, callbackOpenKeyPadPopup callback)
{
    beforeOpening();
    isOpened = true;
    // The pad stands on the screen's bottom edge, wherever the screen's shape puts it.
    if (engine::Node* panel = keyPadPanel()) {
        // The position is that of the panel's centre, measured from the middle of the screen. At a
        // height of 1280 it is -640 + 350 + 20 = -270, which puts the lower edge at -620, one
        // margin above the bottom.
        panel->transform().localPosition = {0, -screenHeight() / 2 + kPanelSize.y / 2 + kMargin};
        setShown(panel, true);
    }
    if (auto* loading = CommonUi::sibling<CommonUiLoading>(this)) {
        loading->showDim(true);
    }
    setFoundText(part<engine::Text>(childPath(m_panelPath, BTN_CANCEL) + "/Text"), LanguageText::findGameView("common", "cancel-btn"));
    setFoundText(part<engine::Text>(childPath(m_panelPath, BTN_OK) + "/Text"), LanguageText::findGameView("common", "ok-btn"));
    keyPadPopupCallback = std::move(callback);
    _options = options;
    channel = PacketFields::intOr(options["channel"], -1);
    const KeyPadTable table = tableOf(options);
    isReal = table.isReal;
    m_input.open(value, table);
    applyKeys();
}

// Undoes what opening showed, the panel and the dim, and leaves the typed value alone; callers
// follow it with m_input.close(). A way of closing that skipped this would leave the dim on.
void KeyPadPopup::hide()
{
    setShown(keyPadPanel(), false);
    if (auto* loading = CommonUi::sibling<CommonUiLoading>(this)) {
        loading->showDim(false);
    }
    isOpened = false;
}

void KeyPadPopup::CloseKeyPadPopup()
{
    hide();
    m_input.close();
    applyKeys();
}

void KeyPadPopup::OnKeyPadBtnClicked(std::string_view btnValue)
{
    m_input.press(btnValue);
    applyKeys();
}

void KeyPadPopup::OnKeyPadDeleteBtnClicked()
{
    m_input.deleteLast();
    applyKeys();
}

void KeyPadPopup::OnOKBtnClicked()
{
    // When nothing readable was typed there is no number and the callback is not run, but the pad
    // closes all the same.
    const std::optional<TypedAmount> number = m_input.confirm();
    // A copy: the callback may open the pad again with another one.
    const callbackOpenKeyPadPopup callback = keyPadPopupCallback;
    if (number && callback) {
        callback(*number);
    }
    CloseKeyPadPopup();
}

// The callback is not told of a cancel. It stays stored until the next opening replaces it.
void KeyPadPopup::OnCancelBtnClicked()
{
    hide();
    m_input.close();
    applyKeys();
}

// The typed text is not emptied; the display and the keys are worked out again for the value as it
// stands.
void KeyPadPopup::ClearKeyPad()
{
    UpdateKeyPadValue();
}

void KeyPadPopup::UpdateKeyPadValue()
{
    m_input.evaluate();
    applyKeys();
}

// The input does not notify anyone, so each method here that changes it has to end up in this one,
// or the screen keeps the old state. Only OK, delete and the point are switched; the digits and
// Cancel stay as awake() left them. onEvaluated() runs last, when a subclass can rely on the
// finished keys.
void KeyPadPopup::applyKeys()
{
    setLabel(keyPadText(), m_input.display());
    const auto set = [this](std::string_view name, bool usable) {
        if (usable) {
            SetEnabledBtnWithName(name);
        } else {
            SetDisabledBtnWithName(name);
        }
    };
    set(BTN_OK, m_input.isOkUsable());
    set(BTN_DEL, m_input.isDeleteUsable());
    set(BTN_DOT, m_input.isDotUsable());
    onEvaluated();
}

void KeyPadPopup::SetEnabledBtnWithName(std::string_view btnName)
{
    // KeyPadInput already reports the point as unusable in this case; the test here covers callers
    // that name the key directly.
    if (btnName == BTN_DOT && m_input.isDotBtnNotAvailable()) {
        SetDisabledBtnWithName(btnName);
        return;
    }
    if (engine::Button* button = buttonNamed(btnName)) {
        button->setInteractable(true);
        if (auto* look = button->node()->getComponent<engine::CanvasGroup>()) {
            look->setAlpha(1);
        }
    }
}

void KeyPadPopup::SetDisabledBtnWithName(std::string_view btnName)
{
    if (engine::Button* button = buttonNamed(btnName)) {
        button->setInteractable(false);
        if (auto* look = button->node()->getComponent<engine::CanvasGroup>()) {
            look->setAlpha(0.4F);
        }
    }
}
