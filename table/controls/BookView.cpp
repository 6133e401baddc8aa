// The sit-out book under a table's action pad.
#include "table/controls/BookView.h"

#include "core/Global.h"
#include "core/PacketFields.h"
#include "core/inc_mode.h"
#include "core/lib_pokerrule.h"
#include "platform/scene/Node.h"
#include "popups/CommonUi.h"
#include "table/controls/PreCheckButton.h"
#include "table/scene/GameView.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/scene/TableSlot.h"

#include <string>

namespace {

// Lays out three check boxes and decides which of them are shown, pressable and ticked. The boxes
// are found by name at each use, and the state of the table is read afresh from the models of the
// surrounding table view, so the book itself stores little more than its slot. setBButton() sets
// visibility from the table's rules, while the tick and disable methods work on the boxes whether
// they are shown or hidden.
constexpr engine::Vec2 kBoxSize{2.3F, 0.36F};

engine::Vec2 boxPosition(std::string_view box)
{
    if (box == BookView::kSitOutNextHand) {
        return {0, 0.2F};
    }
    if (box == BookView::kSitOutNextBB) {
        return {0, -0.2F};
    }
    // The right-hand column: 2.3 + 0.1 = 2.4, from which build() takes half a width, giving a
    // centre of 1.25. The box then spans 0.1 to 2.4, beside the sit-out boxes at -2.3 to 0.
    return {kBoxSize.x + 0.1F, 0.2F};
}

} // namespace

BookView* BookView::build(engine::Node* parent, engine::Vec2 position)
{
    engine::Node* book = parent->createChild("BookView");
    book->transform().size = {2 * kBoxSize.x, 2 * kBoxSize.y};
    book->transform().localPosition = position;
    for (std::string_view name : kBoxes) {
        PreCheckButton::build(book, name, name, kBoxSize, boxPosition(name) - engine::Vec2{kBoxSize.x / 2, 0});
    }
    // Run it twice shows only where the table offers it.
    book->find(kRunItTwice)->setActive(false);
    return book->addComponent<BookView>();
}

void BookView::awake()
{
    TableSlot::listen(*this, channel);
}

int32_t BookView::getId() const
{
    return TableSlot::of(*this, channel);
}

void BookView::onChannel(int32_t slot)
{
    channel = slot;
}

PreCheckButton* BookView::box(std::string_view name) const
{
    // Hidden boxes must be found too, since setBButton() hides all of them before it shows some
    // again.
    const engine::Node* row = node()->find(name, engine::Lookup::IncludeInactive);
    return row != nullptr ? row->getComponent<PreCheckButton>() : nullptr;
}

bool BookView::isBoxShown(std::string_view name) const
{
    const PreCheckButton* shown = box(name);
    // Reads the box's own flag, so a box counts as shown even while a parent node is hidden.
    return shown != nullptr && shown->node()->activeSelf();
}

bool BookView::isBoxDisabled(std::string_view name) const
{
    const PreCheckButton* shown = box(name);
    return shown != nullptr && !shown->isInteractable();
}

void BookView::setChecked(std::string_view name, bool isCheck) const
{
    if (PreCheckButton* checked = box(name)) {
        checked->setButtonChecked(isCheck);
    }
}

bool BookView::getButtonChecked(std::string_view name) const
{
    // Only the three known names are looked up, so another child node of the book is not asked for
    // a tick.
    for (std::string_view known : kBoxes) {
        if (known == name) {
            const PreCheckButton* checked = box(name);
            return checked != nullptr && checked->isChecked;
        }
    }
    return false;
}

void BookView::setButtonChecked(std::string_view name, bool isCheck)
{
    if (name == kSitOutNextHand || name == kSitOutNextBB) {
        setChecked(name, isCheck);
        if (isCheck) {
            // Goes through setChecked() and not this method, so the pair does not call back and
            // forth. Unticking one box leaves the other alone; both may be off.
            setChecked(name == kSitOutNextHand ? kSitOutNextBB : kSitOutNextHand, false);
        }
    } else if (name == kRunItTwice) {
        setChecked(name, isCheck);
    }
}

void BookView::setDisabled(std::string_view name, bool isDisabled) const
{
    if (PreCheckButton* shown = box(name)) {
        shown->setInteractable(!isDisabled);
    }
}

void BookView::SetAllBButtonsDisabled(bool isDisabled)
{
    for (std::string_view name : kBoxes) {
        setDisabled(name, isDisabled);
    }
    if (isDisabled) {
        return;
    }
    const GameView* view = CommonUi::tableViewOf(node());
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    // Has to follow the loop, which has just enabled every box. If the model is missing, the
    // next-big-blind box stays enabled.
    if (model != nullptr && (model->category == inc_mode::CATEGORY_CASH || model->category == inc_mode::CATEGORY_RUSH)
        && !model->isParticipant) {
        setDisabled(kSitOutNextBB, true);
    }
}

void BookView::setBButtonDisabled(int32_t code, bool isDisabled)
{
    if (code == kCodeSitOutNextBB) {
        setDisabled(kSitOutNextBB, isDisabled);
    } else if (code == kCodeSitOutNextHand) {
        setDisabled(kSitOutNextHand, isDisabled);
    } else if (code == kCodeRunItTwice) {
        setDisabled(kRunItTwice, isDisabled);
    }
}

void BookView::setBookButtonAllUnChecked()
{
    const GameView* view = CommonUi::tableViewOf(node());
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model != nullptr && model->isObserved) {
        return;
    }
    // The run-it-twice tick is kept. Without a model the table does not count as watched, and both
    // sit-out ticks are cleared.
    setChecked(kSitOutNextHand, false);
    setChecked(kSitOutNextBB, false);
}

void BookView::showBox(std::string_view name, bool isShown) const
{
    if (PreCheckButton* shown = box(name)) {
        shown->node()->setActive(isShown);
    }
}

void BookView::setBButton()
{
    // Hiding all boxes first keeps one from an earlier state of the table from staying on view; if
    // a model is missing, none is shown.
    for (std::string_view name : kBoxes) {
        showBox(name, false);
    }
    const GameView* view = CommonUi::tableViewOf(node());
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    const tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    if (model == nullptr || tournament == nullptr) {
        return;
    }
    const bool isTournament =
        model->category == inc_mode::CATEGORY_SITNGO || model->category == inc_mode::CATEGORY_SCHEDULED;
    // A tournament or a table with isFleetorSatellite set passes only with isRunItMore. A
    // sit-and-go without it therefore falls through to the last two lines and shows just the
    // next-hand box.
    const bool isRunItTwicePossible = model->limitType != inc_mode::LIMIT_NORMAL
        && !lib_pokerrule::is7Card(model->gameType) && (!isTournament || model->isRunItMore)
        && (!tournament->isFleetorSatellite || model->isRunItMore);
    if (isRunItTwicePossible) {
        showBox(kSitOutNextHand, true);
        showBox(kSitOutNextBB, !tournament->isJackpot && !isTournament);
        // An all-in-or-fold table passes the test above but still gets no run-it-twice box.
        if (model->limitType != inc_mode::LIMIT_ALLINORFOLD) {
            showBox(kRunItTwice, true);
            const bool isAlways = Global::global != nullptr
                && PacketFields::textOf(Global::global->preference["runItTwiceV2"]["cash"]) == "always";
            // Another preference leaves the tick as it is and does not clear it. With "always"
            // stored, each call that gets here ticks the box again.
            if (isAlways) {
                setButtonChecked(kRunItTwice, true);
            }
        }
        return;
    }
    showBox(kSitOutNextHand, true);
    // The seven-card test is needed only here, because the branch above has already ruled those
    // games out.
    showBox(kSitOutNextBB, !tournament->isJackpot && !isTournament && !lib_pokerrule::is7Card(model->gameType));
}

void BookView::SetLocalizableString()
{
    for (std::string_view name : kBoxes) {
        if (PreCheckButton* shown = box(name)) {
            // Each box is set again with the chip value it already holds, so a change of language
            // brings in no new amount.
            shown->setButton(shown->chip);
        }
    }
}
