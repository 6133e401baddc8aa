// The action pad's between-hands group, its show-card row and the for-the-win switch.
#include "table/controls/padViewController.h"

#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/lib_pokerrule.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "table/controls/BookView.h"
#include "table/controls/FtwView.h"
#include "table/controls/GameButton.h"
#include "table/controls/PlayItSafeView.h"
#include "table/controls/ShowCardButton.h"
#include "table/scene/CtrUiCondition.h"
#include "table/scene/GameView.h"
#include "table/scene/gameModel.h"
#include "table/seats/PlayView.h"
#include "table/seats/PlayerArea.h"

#include <exception>

#include <string>

namespace {

// Looks through inactive nodes too, since a hidden button has to be found before it can be shown.
// A null pad, a pad without the group and an unknown name all give null, so callers need a single
// check.
engine::Node* showButtonNode(const engine::Node* pad, std::string_view btnType)
{
    const engine::Node* group = pad != nullptr ? pad->find(padViewController::kSitButtons, engine::Lookup::IncludeInactive) : nullptr;
    return group != nullptr ? group->find(btnType, engine::Lookup::IncludeInactive) : nullptr;
}

} // namespace

// Shows one between-hands button and files its time under its name. The name is checked before
// anything changes, so an unknown one costs a log line and leaves the pad as it was. Unlike the
// list version below, this one also resets the button's amount and hides the book.
void padViewController::setSButtons(const std::string& btnType, int32_t opt_time)
{
    engine::Node* button = showButtonNode(node(), btnType);
    if (button == nullptr) {
        engine::log::error("action pad: no between-hands button \"" + btnType + "\"");
        return;
    }
    // Showing a button that is already on record overwrites its time.
    m_shownButtons[btnType] = opt_time;
    startUpGButtons();
    if (engine::Node* group = node()->find(kSitButtons, engine::Lookup::IncludeInactive)) {
        group->setActive(true);
    }
    if (Global::global != nullptr && Global::global->isNextPahseAccount() && lib_pokerrule::isAllinOrFold(getId())) {
        startDownAOFLButtons(false);
    }
    if (auto* shown = button->getComponent<GameButton>()) {
        shown->setButton(0, "");
    }
    // The stored amount and the button's face are reset together, so an amount for this showing
    // has to come through updateShowBtnAmount after this call; one set earlier is lost.
    m_amounts.erase(btnType);
    button->setActive(true);
    if (BookView* book = bookView()) {
        book->node()->setActive(false);
    }
}

// Shows several buttons in one go. The group is raised before the names are looked at, so it is up
// even when the list is empty or no name matches. The entries in m_amounts are kept.
void padViewController::setSButtons(const std::vector<std::string>& btnTypes, int32_t opt_time)
{
    startUpGButtons();
    if (engine::Node* group = node()->find(kSitButtons, engine::Lookup::IncludeInactive)) {
        group->setActive(true);
    }
    if (Global::global != nullptr && Global::global->isNextPahseAccount() && lib_pokerrule::isAllinOrFold(getId())) {
        startDownAOFLButtons(false);
    }
    for (const std::string& btnType : btnTypes) {
        engine::Node* button = showButtonNode(node(), btnType);
        if (button == nullptr) {
            engine::log::error("action pad: no between-hands button \"" + btnType + "\"");
            // An unknown name is logged and skipped; the names after it are still shown.
            continue;
        }
        m_shownButtons[btnType] = opt_time;
        button->setActive(true);
    }
}

// Keeps the amount in m_amounts and puts it on the button's face. It does not make the button
// visible, and an unknown name leaves no entry behind.
void padViewController::updateShowBtnAmount(const std::string& btnType, int64_t amount)
{
    engine::Node* button = showButtonNode(node(), btnType);
    if (button == nullptr) {
        return;
    }
    m_amounts[btnType] = amount;
    if (auto* shown = button->getComponent<GameButton>()) {
        shown->setButton(amount, "");
    }
}

// Reads the button's own switch and not its parents', so a button left on inside a switched-off
// group still counts as shown. A name the group does not hold counts as hidden.
bool padViewController::isHiddenShowBtn(const std::string& btnType) const
{
    const engine::Node* button = showButtonNode(node(), btnType);
    return button == nullptr || !button->activeSelf();
}

bool padViewController::isShowJoinWaitingListButton() const
{
    return !isHiddenShowBtn("WaitList") || !isHiddenShowBtn("LeaveWaitList");
}

// Answered from the discard node alone: its own switch is read, and a pad without that node gives
// false.
bool padViewController::isShowSurvivorSatsBtns() const
{
    const engine::Node* discard = node()->find(kDiscard, engine::Lookup::IncludeInactive);
    return discard != nullptr && discard->activeSelf();
}

void padViewController::hideRebuyBtn(bool opt_isHide)
{
    setHiddenSButton("Rebuy-In", opt_isHide);
}

// Switches one button and keeps m_shownButtons in step with it. The group is not raised here, so a
// button shown this way stays out of sight while the group is off.
void padViewController::setHiddenSButton(const std::string& btnType, bool hidden)
{
    engine::Node* button = showButtonNode(node(), btnType);
    if (button == nullptr) {
        return;
    }
    if (hidden) {
        m_shownButtons.erase(btnType);
    } else if (!m_shownButtons.contains(btnType)) {
        // A button shown without a time is filed under -1, but a time already on record is kept.
        // With 15 on record, showing it again leaves 15; after a hide, which erases the entry, it
        // comes back as -1.
        m_shownButtons[btnType] = -1;
    }
    button->setActive(!hidden);
}

// Empties the record and switches off the buttons one by one, leaving the group's own switch
// alone; startDownSButtons takes the group down as well.
void padViewController::hideShowBtnsAll()
{
    m_shownButtons.clear();
    if (engine::Node* group = node()->find(kSitButtons, engine::Lookup::IncludeInactive)) {
        for (engine::Node* button : group->children()) {
            button->setActive(false);
        }
    }
}

void padViewController::startDownSButtons()
{
    // The buttons go off before the group does. With the group alone switched off, old buttons
    // would reappear the next time setSButtons raised it, and isHiddenShowBtn would go on calling
    // them shown.
    hideShowBtnsAll();
    engine::Node* group = node()->find(kSitButtons, engine::Lookup::IncludeInactive);
    if (group == nullptr) {
        return;
    }
    group->setActive(false);
    // Without the between-hands buttons a seated player has the book again.
    const GameView* view = GameView::of(node());
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    // A negative mySeat means no seat, and an observer does not get the book back either. Without
    // a view or a model the book stays as it is.
    if (BookView* book = bookView(); book != nullptr && model != nullptr && model->mySeat >= 0 && !model->isObserved) {
        book->node()->setActive(true);
    }
}

engine::Node* padViewController::showCardButtons() const
{
    return node()->find(kShowCardButtons, engine::Lookup::IncludeInactive);
}

// Null when the row, the button or its ShowCardButton component is missing, so one check by the
// caller covers all three.
ShowCardButton* padViewController::showCardBtn(std::string_view key) const
{
    const engine::Node* row = showCardButtons();
    const engine::Node* button = row != nullptr ? row->find(key, engine::Lookup::IncludeInactive) : nullptr;
    return button != nullptr ? button->getComponent<ShowCardButton>() : nullptr;
}

// Fills the row by game: hold'em offers the first card, the second card and both together, while
// the Omaha and seven-card games use a single button. What goes on the buttons comes from myCard.
// The return on an empty list is what makes myCard[0] valid further down.
void padViewController::SetShowCardButton(const engine::Json& /*cards*/, const std::vector<std::string>& myCard)
{
    if (myCard.empty()) {
        return;
    }
    engine::Node* row = showCardButtons();
    // The keys run backwards: "2" is the first card, "1" the second and "0" both. All three are
    // fetched before the row changes, so a missing one leaves the row untouched, even in a game
    // that uses just one.
    ShowCardButton* first = showCardBtn("2");
    ShowCardButton* second = showCardBtn("1");
    ShowCardButton* both = showCardBtn("0");
    if (row == nullptr || first == nullptr || second == nullptr || both == nullptr) {
        engine::log::error("action pad: the show-card row lacks one of its buttons \"0\", \"1\", \"2\"");
        return;
    }
    row->setActive(true);
    const GameView* view = GameView::of(node());
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    const std::string gameType = model != nullptr ? model->gameType : std::string();
    const int32_t slot = getId();
    const bool isJackpot = CtrUiCondition::ctrUiCondition != nullptr && CtrUiCondition::ctrUiCondition->isJackpotUi(slot);
    if (lib_pokerrule::isHoldem(gameType)) {
        first->SetButton();
        first->node()->setActive(true);
        first->SetButton(0, myCard[0]);
        second->SetButton();
        second->node()->setActive(true);
        // With a single card, "1" is switched off again, while "0" stays on and gets the one-card
        // list.
        if (myCard.size() > 1) {
            second->SetButton(1, myCard[1]);
        } else {
            second->node()->setActive(false);
        }
        both->SetButton();
        both->node()->setActive(true);
        both->SetButton(&myCard);
        if (isJackpot) {
            setShowCardRowLeft(kShowCardRowLeftHoldem);
        }
    } else if (lib_pokerrule::isOmaha(gameType) || lib_pokerrule::is5CardOmaha(gameType) || lib_pokerrule::is7Card(gameType)) {
        first->SetButton();
        first->node()->setActive(true);
        first->SetButton(nullptr);
        // The other two may still be on from a hold'em hand, so they are switched off explicitly.
        second->node()->setActive(false);
        both->node()->setActive(false);
        if (isJackpot) {
            setShowCardRowLeft(kShowCardRowLeftOthers);
        }
    }
}

// Acts on the flag "ShowCards" alone, gathers the cards of the player's own seat and hands them to
// SetShowCardButton. A std::exception thrown on the way ends here as a warning, so a row that
// cannot be built does not stop the caller.
void padViewController::SetGButtonForShowCards(const std::string& flag, const engine::Json& cards)
{
    if (flag != "ShowCards") {
        return;
    }
    try {
        GameView* view = GameView::of(node());
        const gameModel* model = view != nullptr ? view->model() : nullptr;
        PlayView* seats = view != nullptr ? view->playerView() : nullptr;
        const PlayerArea* mine = model != nullptr && seats != nullptr && model->mySeat >= 0 ? seats->player(model->mySeat) : nullptr;
        if (mine == nullptr) {
            return;
        }
        // A seat whose cards were taken away holds empty places: those are no cards to show.
        std::vector<std::string> myCard;
        // Dropping the blanks closes the gaps: places {"", X} become {X}, and X counts as the
        // first card. If all places are blank, SetShowCardButton gets an empty list and returns
        // without touching the row.
        for (const std::string& card : mine->GetMyCards()) {
            if (!card.empty()) {
                myCard.push_back(card);
            }
        }
        SetShowCardButton(cards, myCard);
    } catch (const std::exception& error) {
        engine::log::warn(std::string("action pad: the show-card row was not built: ") + error.what());
    }
}

// With isEachButton the buttons are switched off too, so raising the row later starts with none
// showing. Without it they keep their own switches and come back together with the row.
void padViewController::hideShowCardRow(bool isEachButton)
{
    engine::Node* row = showCardButtons();
    if (row == nullptr) {
        return;
    }
    row->setActive(false);
    if (!isEachButton) {
        return;
    }
    for (engine::Node* button : row->children()) {
        button->setActive(false);
    }
}

void padViewController::setShowCardRowLeft(float left)
{
    // Remembered even when the pad has no row to move.
    m_showCardRowLeft = left;
    // An offset equal to kShowCardRowDesignCentre puts the row at x 0, and a smaller one moves it
    // to the left: 50 pixels less gives -50 / kDesignPixelsPerUnit.
    if (engine::Node* row = showCardButtons()) {
        // The offset is the design's, in pixels from the pad's left edge to the row's first
        // button; the row is laid out in world units.
        row->transform().localPosition.x = (left - kShowCardRowDesignCentre) / kDesignPixelsPerUnit;
    }
}

PlayItSafeView* padViewController::playItSafeLayer() const
{
    const engine::Node* found = node()->find("PlayItSafeView", engine::Lookup::IncludeInactive);
    return found != nullptr ? found->getComponent<PlayItSafeView>() : nullptr;
}

// Brings up the for-the-win switch and passes the ticket figures to its layer. The two halves are
// independent: a pad lacking the button still gets its layer reset, and the other way round.
void padViewController::enableAtmBtnForFleetorSatellite(
    const std::string& ticketName, int64_t winningTicketChips, int32_t ticketNumWon)
{
    if (engine::Node* button = node()->find(kFtwSettingBtn, engine::Lookup::IncludeInactive)) {
        button->setActive(true);
        // Both faces get the text, because OnClickFtwSettingBtn swaps them and either may be the
        // one on view.
        for (const char* face : {"On", "Off"}) {
            engine::Node* label = button->find(face, engine::Lookup::IncludeInactive);
            if (auto* text = label != nullptr ? label->getComponent<engine::Text>() : nullptr) {
                text->setText(LanguageText::gameViewCommon("for-the-win"));
            }
        }
    }
    if (FtwView* ftw = ftwLayer()) {
        ftw->resetObjectsForFleetorSatellite(ticketName, winningTicketChips, ticketNumWon);
    }
}

// Flips the layer and makes the button's faces follow it. The layer's own switch is the state, so
// no separate flag can drift from it.
void padViewController::OnClickFtwSettingBtn()
{
    FtwView* ftw = ftwLayer();
    if (ftw == nullptr) {
        return;
    }
    const bool isShown = !ftw->node()->activeSelf();
    ftw->node()->setActive(isShown);
    if (engine::Node* button = node()->find(kFtwSettingBtn, engine::Lookup::IncludeInactive)) {
        if (engine::Node* on = button->find("On", engine::Lookup::IncludeInactive)) {
            // The faces are opposites: "On" is offered while the layer is hidden, "Off" while it
            // is shown.
            on->setActive(!isShown);
        }
        if (engine::Node* off = button->find("Off", engine::Lookup::IncludeInactive)) {
            off->setActive(isShown);
        }
    }
}

// Passes the stop on to the three show-card buttons, the play-it-safe offer and the for-the-win
// layer. The lookups include inactive nodes, so hidden buttons are stopped too, and absent ones
// are passed over.
void padViewController::stopShowTimersAndAnimations()
{
    for (std::string_view key : {"0", "1", "2"}) {
        if (ShowCardButton* button = showCardBtn(key)) {
            button->stopTimersAndAnimations();
        }
    }
    if (PlayItSafeView* offer = playItSafeLayer()) {
        offer->stopTimersAndAnimations();
    }
    if (FtwView* ftw = ftwLayer()) {
        ftw->stopTimersAndAnimations();
    }
}
