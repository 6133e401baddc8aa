// The action pad of one table view.
#include "table/controls/padViewController.h"

#include "core/Global.h"
#include "core/PacketFields.h"
#include "core/lib_pokerrule.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "server/RestConfiguration.h"
#include "table/controls/AOFLButton.h"
#include "table/controls/BookView.h"
#include "table/controls/FtwView.h"
#include "table/controls/GameButton.h"
#include "table/controls/sliderController.h"
#include "table/scene/CtrUI.h"
#include "table/scene/CtrUiPreference.h"
#include "table/scene/GameView.h"
#include "table/scene/gameModel.h"
#include "table/scene/TableSlot.h"
#include "table/seats/AnimationView.h"
#include "table/seats/MysteryBountyView.h"

#include <string>

// Connects the pad's buttons to its table and answers questions about what the pad shows. Child
// nodes are looked up by path at each use, hidden ones included, and a missing one mostly turns
// the call into no action. The table's model is reached through the game view that holds the pad.
// The big-blind switch works both ways: the model sets the toggle under a guard flag, while a
// player's press changes the model, the displayed amounts and the saved preference. The remaining
// methods drive the hand-strength labels, the book's boxes and the mystery-bounty box.
void padViewController::awake()
{
    TableSlot::listen(*this, channel);
    if (engine::Node* box = mysteryBountyBoxBtn()) {
        if (auto* press = box->getComponent<engine::Button>()) {
            press->onClick.connect([this] {
                // The view and its parts are looked up at the press, not when the pad wakes, so
                // they may be created later. If any link is missing the press does nothing.
                GameView* view = GameView::of(node());
                const AnimationView* animations = view != nullptr ? view->animationView() : nullptr;
                if (MysteryBountyView* mystery = animations != nullptr ? animations->mysteryBountyView() : nullptr) {
                    mystery->onMysteryBountyBoxPressed();
                }
            });
        }
    }
    if (engine::Toggle* toggle = whirloToggle()) {
        toggle->onValueChanged.connect([this](bool isOn) {
            // The flag is set while syncWhirloToggleFromModel moves the toggle. Without this test,
            // merely showing the model's state would be handled as a player's change and saved to
            // the server.
            if (!m_isSyncingWhirlo) {
                onWhirloToggleChanged(isOn);
            }
        });
    }
    if (engine::Node* buttons = gameButtons()) {
        // The action buttons start hidden; this is why gameButtons has to include inactive nodes
        // in its search.
        buttons->setActive(false);
    }
    if (engine::Node* row = whirloButtons()) {
        if (auto* keyPad = row->find("KeyPad", engine::Lookup::IncludeInactive); keyPad != nullptr && keyPad->getComponent<engine::Button>() != nullptr) {
            keyPad->getComponent<engine::Button>()->onClick.connect([this] { OnKeyPadBtnClicked(); });
        }
    }
}

// Resolves the slot through TableSlot from the pad's channel. A negative result is treated as no
// table by setAllAmountWithShowChipsModel.
int32_t padViewController::getId() const
{
    return TableSlot::of(*this, channel);
}

void padViewController::onChannel(int32_t slot)
{
    channel = slot;
}

engine::Node* padViewController::gameButtons() const
{
    return node() != nullptr ? node()->findDescendant("GameButtons", engine::Lookup::IncludeInactive) : nullptr;
}

engine::Node* padViewController::whirloButtons() const
{
    return node() != nullptr ? node()->findDescendant("WhirloButtons", engine::Lookup::IncludeInactive) : nullptr;
}

// Stops the slider's own timers first, if there is a slider, and then those of the pad's shown
// buttons.
void padViewController::stopTimersAndAnimations()
{
    if (sliderController* slider = sliderLayer()) {
        slider->stopTimersAndAnimations();
    }
    stopShowTimersAndAnimations();
}

void padViewController::inActivePadActionBtnForObserver()
{
    engine::log::debug("action pad: the observer switch is not built yet");
}

// Looked up anew at each call and null when the node or its component is missing, so callers test
// the result. Unlike gameButtons, this needs the pad to have a node.
BookView* padViewController::bookView() const
{
    const engine::Node* found = node()->find("BookView", engine::Lookup::IncludeInactive);
    return found != nullptr ? found->getComponent<BookView>() : nullptr;
}

FtwView* padViewController::ftwLayer() const
{
    const engine::Node* found = node()->find("FtwView", engine::Lookup::IncludeInactive);
    return found != nullptr ? found->getComponent<FtwView>() : nullptr;
}

engine::Toggle* padViewController::whirloToggle() const
{
    const engine::Node* found = node()->find(kWhirloToggle, engine::Lookup::IncludeInactive);
    return found != nullptr ? found->getComponent<engine::Toggle>() : nullptr;
}

// Built afresh from the group's direct children and keyed by button mode. If two children had the
// same mode the later one would replace the earlier; without the group the map is empty.
std::map<int32_t, AOFLButton*> padViewController::AOFLBtns() const
{
    std::map<int32_t, AOFLButton*> buttons;
    if (const engine::Node* group = node()->find(kAOFLButtons, engine::Lookup::IncludeInactive)) {
        for (engine::Node* child : group->children()) {
            if (auto* button = child->getComponent<AOFLButton>()) {
                buttons[static_cast<int32_t>(button->btnMode)] = button;
            }
        }
    }
    return buttons;
}

void padViewController::SetAllBButtonsDisabled(bool isDisabled)
{
    if (BookView* book = bookView()) {
        book->SetAllBButtonsDisabled(isDisabled);
    }
}

// Unchecks every box named in the book's own list, so a box added to that list is covered here
// without a change.
void padViewController::setAllBButtonsUnChecked()
{
    if (BookView* book = bookView()) {
        for (std::string_view name : BookView::kBoxes) {
            book->setButtonChecked(name, false);
        }
    }
}

// An empty result means that the button is not in the list of shown buttons, which differs from a
// shown button whose timeout is 0.
std::optional<int32_t> padViewController::shownTimeout(const std::string& name) const
{
    const auto found = m_shownButtons.find(name);
    return found != m_shownButtons.end() ? std::optional<int32_t>(found->second) : std::nullopt;
}

// Returns 0 both for a name without an entry and for a stored amount of 0; use shownTimeout to
// learn whether a button is shown.
int64_t padViewController::shownAmount(const std::string& name) const
{
    const auto found = m_amounts.find(name);
    return found != m_amounts.end() ? found->second : 0;
}

void padViewController::initButton()
{
    startDownGButtons();
    startDownPButtons();
}

void padViewController::startDownBookButton()
{
    engine::log::debug("action pad: the book stays in the pad; there is no book panel to close");
}

// Shared by the high and the low label. Text and visibility are handled apart: a label may hold a
// text and still stay hidden because of the preference or the hand.
void padViewController::setStrengthLabel(std::string_view path, const std::string& text)
{
    engine::Node* label = node()->find(path, engine::Lookup::IncludeInactive);
    auto* shown = label != nullptr ? label->getComponent<engine::Text>() : nullptr;
    if (shown == nullptr) {
        return;
    }
    // An empty text clears and hides the label whatever the preference says, so no old hint can
    // reappear with it.
    if (text.empty()) {
        shown->setText("");
        label->setActive(false);
        return;
    }
    shown->setText(text);
    const GameView* view = GameView::of(node());
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    // The default preference document shows the hints.
    const bool isHintShown = Global::global == nullptr
        || PacketFields::boolOr(Global::global->preference["general"]["game-options"]["show-hand-hints"], true);
    // Both conditions must hold: hints are switched on and the hand is not run twice. Without a
    // model the second test is passed over, so the preference alone decides. The result is worked
    // out only when a text is set, so a later change of preference shows at the next call.
    label->setActive(isHintShown && (model == nullptr || !model->isRunItTwiceHand));
}

void padViewController::setHandStrengthText(const std::string& text)
{
    setStrengthLabel(kHandStrengthText, text);
}

void padViewController::setLowHandStrengthText(const std::string& text)
{
    setStrengthLabel(kLowHandStrengthText, text);
}

void padViewController::setLowHandStrengthTextClear()
{
    setStrengthLabel(kLowHandStrengthText, "");
}

// Passes the change of display on to three groups in turn: the action buttons by their listed
// paths, the sit buttons as children of their group, and the slider. It does nothing while the pad
// has no slot or no game view.
void padViewController::setAllAmountWithShowChipsModel()
{
    if (getId() < 0 || GameView::of(node()) == nullptr) {
        return;
    }
    for (std::string_view path : kActionButtons) {
        if (GameButton* button = gameButton(path)) {
            button->setAllAmountWithShowChipsModel();
        }
    }
    if (engine::Node* group = node()->find(kSitButtons, engine::Lookup::IncludeInactive)) {
        // Children without a GameButton are passed over, so other nodes may stand in the group.
        for (engine::Node* child : group->children()) {
            if (auto* button = child->getComponent<GameButton>()) {
                button->setAllAmountWithShowChipsModel();
            }
        }
    }
    if (sliderController* slider = sliderLayer()) {
        slider->UpdateValue();
    }
}

void padViewController::syncWhirloToggleFromModel()
{
    const GameView* view = GameView::of(node());
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    engine::Toggle* toggle = whirloToggle();
    if (model == nullptr || toggle == nullptr) {
        return;
    }
    // The flag must surround the call that moves the toggle, because the toggle's listener reads
    // it while handling the change. Left set, it would make the pad ignore the player's own
    // presses.
    m_isSyncingWhirlo = true;
    toggle->setIsOn(model->isShowChipsBB);
    m_isSyncingWhirlo = false;
}

// Applies a player's press to this table at once and then saves it. Without a model nothing is
// changed or saved.
void padViewController::onWhirloToggleChanged(bool isShowChipsBB)
{
    const int32_t slot = getId();
    const GameView* view = GameView::of(node());
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    // Set before the amounts are refreshed, so that the refresh finds the new choice in the model.
    model->isShowChipsBB = isShowChipsBB;
    if (CtrUI::ctrUI != nullptr) {
        CtrUI::ctrUI->setAllAmountWithShowChipsModel(slot);
    }
    // The preference has to be updated before it is sent below, since the whole preference
    // document is saved and not just this one value.
    if (CtrUiPreference::ctrUiPreference != nullptr) {
        CtrUiPreference::ctrUiPreference->updateBBPreference(isShowChipsBB);
    }
    if (RestConfiguration::restConfiguration == nullptr || Global::global == nullptr) {
        engine::log::warn("action pad: no configuration client to save the big-blind display");
        return;
    }
    // The other tables follow only once the save has succeeded. After a failure this table keeps
    // the new display and only a warning is logged. The handlers capture the chosen value and not
    // the pad, so the answer may arrive after the pad is gone.
    RestConfiguration::restConfiguration->setPreference(Global::global->preference)
        .then([isShowChipsBB](const engine::Json&) {
            if (CtrUiPreference::ctrUiPreference != nullptr) {
                CtrUiPreference::ctrUiPreference->applyBBToAllGC(isShowChipsBB);
            }
        })
        .catchError([](const engine::Error& error) {
            engine::log::warn("action pad: the big-blind display was not saved: " + error.describe());
        });
}

// ---- Mystery-bounty box ----

engine::Node* padViewController::mysteryBountyBoxBtn() const
{
    return node()->find(kMysteryBountyBox, engine::Lookup::IncludeInactive);
}

// Switches only the box's node; its caption and glow are set by separate calls.
void padViewController::showMysteryBountyBox(bool isShown)
{
    if (engine::Node* box = mysteryBountyBoxBtn()) {
        box->setActive(isShown);
    }
}

// The caption is found even while the box is hidden, so the text can be set before the box is
// shown. The text is displayed as given, without formatting.
void padViewController::setMysteryBountyBoxText(const std::string& displayBounty)
{
    engine::Node* box = mysteryBountyBoxBtn();
    engine::Node* caption = box != nullptr ? box->find("Text", engine::Lookup::IncludeInactive) : nullptr;
    if (auto* text = caption != nullptr ? caption->getComponent<engine::Text>() : nullptr) {
        text->setText(displayBounty);
    }
}

// Starting the glow means activating its node, and stopping it means deactivating it. The node's
// active flag is the only record of the state, so repeated calls do no harm.
void padViewController::runMysteryBoxGlowAni()
{
    if (engine::Node* glow = node()->find(kMysteryBountyBoxGlow, engine::Lookup::IncludeInactive)) {
        glow->setActive(true);
    }
}

void padViewController::stopMysteryBoxGlowAni()
{
    if (engine::Node* glow = node()->find(kMysteryBountyBoxGlow, engine::Lookup::IncludeInactive)) {
        glow->setActive(false);
    }
}

bool padViewController::isMysteryBoxGlowing() const
{
    const engine::Node* glow = node()->find(kMysteryBountyBoxGlow, engine::Lookup::IncludeInactive);
    // Reads the glow's own flag, so the answer stays true while a parent node is hidden. A missing
    // glow node counts as not glowing.
    return glow != nullptr && glow->activeSelf();
}
