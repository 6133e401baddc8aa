// One mini-table of the multi-table bar.
#include "table/scene/MultiTable.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/lib_pokerrule.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "table/controls/TableInfoViewController.h"
#include "table/scene/CtrUI.h"
#include "table/scene/GameView.h"
#include "table/scene/MultiTableBarView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"

#include <algorithm>

namespace {

// Keeps one mini-table in step with the table in its slot. The methods look the table's model up
// anew through Tessary::tessary and channel, so channel must be set first, and an empty slot is a
// normal case that gives a null model. Focus and turn blink share one outline: setTableColor()
// sets its sprite and colour, while a repeating call changes the colour until it is cancelled.
// Hole cards are placed by cardCount, so initCard() has to run before setCards() can show a new
// hand.
constexpr std::string_view kBlinkCall = "myTurnAnim";
constexpr std::string_view kFocusedStroke = "#ffffff";

} // namespace

engine::Json MultiTable::freshTurnInfo()
{
    engine::Json info = engine::Json::object();
    info.set("status", "");
    info.set("sec", -1);
    return info;
}

void MultiTable::awake()
{
    turnInfo.set("status", "");
    turnInfo.set("sec", -1);
    // The colour configuration may not be loaded yet; this then changes nothing, and
    // setTableColor() tries again.
    UpdateSkinColor();
}

engine::Node* MultiTable::part(std::string_view path) const
{
    // Inactive parts must be found too, or show() could never switch a hidden part back on.
    engine::Node* found = node() != nullptr ? node()->find(path, engine::Lookup::IncludeInactive) : nullptr;
    if (found == nullptr) {
        engine::log::warn("multi-table bar: mini-table " + std::to_string(channel) + " has no part " + std::string(path));
    }
    return found;
}

engine::Image* MultiTable::tableOutline() const
{
    engine::Node* outline = part(kOutline);
    return outline != nullptr ? outline->getComponent<engine::Image>() : nullptr;
}

engine::Text* MultiTable::typeLabelText() const
{
    engine::Node* label = part(kTypeLabelText);
    return label != nullptr ? label->getComponent<engine::Text>() : nullptr;
}

engine::Image* MultiTable::card(int index) const
{
    // Index 0 is the first card; any other index gives the second.
    engine::Node* image = part(index == 0 ? kCard0 : kCard1);
    return image != nullptr ? image->getComponent<engine::Image>() : nullptr;
}

void MultiTable::show(std::string_view path, bool visible) const
{
    if (engine::Node* found = part(path)) {
        found->setActive(visible);
    }
}

gameModel* MultiTable::tableModel() const
{
    // Null either without a scene root or when the slot has no table view; callers treat both as
    // an empty slot.
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(channel) : nullptr;
    return view != nullptr ? view->model() : nullptr;
}

void MultiTable::OnClickTable()
{
    Tessary* root = Tessary::tessary;
    if (root == nullptr) {
        return;
    }
    const bool hasTable = root->viewAt(channel) != nullptr;
    const bool isFocused = channel == root->gameChannel;
    // A tap on an empty slot opens the game list, unless that slot is the focused channel, which
    // falls through to the return below.
    if (!hasTable && !isFocused) {
        if (TableInfoViewController* bar = TableInfoViewController::tableInfoViewController) {
            bar->goGameList();
        }
        return;
    }
    if (!hasTable || isFocused || root->isChannelChanging) {
        return;
    }
    if (CtrUI::ctrUI != nullptr) {
        CtrUI::ctrUI->changeChannel(channel);
    }
    if (MultiTableBarView* bar = root->multiTableBarView) {
        // Marks the focus as chosen by hand: updateGameStatus() then holds back its own move until
        // the soonest turn has kManualTouchSeconds or less. Clearing activeTable makes its next
        // call search afresh.
        bar->isManualTouch = true;
        bar->activeTable = -1;
    }
    myturnAnimStop();
    setTableColor(true);
}

void MultiTable::setTableColor(bool focused)
{
    UpdateSkinColor();
    const bool hasTable = tableModel() != nullptr;
    engine::Image* outline = tableOutline();
    if (hasTable && !focused) {
        if (outline != nullptr && !tableOutSprite.empty()) {
            outline->setSprite(tableOutSprite);
        }
        // Returns before the stop at the end, so an unfocused table that is blinking for the
        // player's turn goes on blinking.
        node()->setActive(true);
        return;
    }
    if (hasTable && outline != nullptr && !tableOnSprite.empty()) {
        outline->setSprite(tableOnSprite);
        // The blink may have left the outline in another colour, so the focused table sets its own
        // again.
        outline->setColor(Format::ParseColor(kFocusedStroke));
    }
    // Reached by the focused table and by a slot whose table is gone; neither may blink.
    myturnAnimStop();
}

void MultiTable::setCurrentSeat()
{
    const gameModel* table = tableModel();
    const bool isFocused = Tessary::tessary != nullptr && Tessary::tessary->gameChannel == channel;
    // The test for >= 0 matters: without it two equal negative seats would count as the player's
    // turn.
    if (table != nullptr && table->currentSeat >= 0 && table->currentSeat == table->mySeat && !isFocused) {
        myturnAnimPlay();
    } else {
        myturnAnimStop();
    }
}

void MultiTable::myturnAnimPlay()
{
    // Cancelling first makes a repeated call restart the blink, so that two repeats never run side
    // by side.
    myturnAnimStop();
    invokeRepeating(std::string(kBlinkCall), 0, kBlinkSeconds, [this] { runMyTurnAnim(); }, engine::RepeatOptions{0, true});
}

void MultiTable::myturnAnimStop()
{
    cancelInvoke(kBlinkCall);
}

bool MultiTable::isBlinking() const
{
    return isInvoking(kBlinkCall);
}

void MultiTable::runMyTurnAnim()
{
    if (engine::Image* outline = tableOutline()) {
        // The two colours take turns every 0.5 seconds, so a full blink lasts one second.
        // blinkFlag is not reset on stop; the next blink goes on with whichever colour is due.
        outline->setColor(Format::ParseColor(blinkFlag ? tableGlowStrokeColorStr : tableOffStrokeColorStr));
    }
    blinkFlag = !blinkFlag;
}

void MultiTable::initCard()
{
    for (int index = 0; index < 2; ++index) {
        if (engine::Image* image = card(index)) {
            image->node()->setActive(false);
            image->setSprite("");
        }
    }
    // Zero sends the next card to Card0 again and tells setSlotBg() that there is no hand to show.
    cardCount = 0;
    SetTypeLabel(true);
}

void MultiTable::SetTypeLabel(bool show)
{
    // The parameter hides the method of the same name, so the call needs "this->".
    this->show(kTypeLabel, show);
    const gameModel* table = tableModel();
    if (engine::Text* label = typeLabelText()) {
        label->setText(show && table != nullptr ? table->multitableSlotName : std::string());
    }
}

bool MultiTable::isSupportedCard() const
{
    const gameModel* table = tableModel();
    // A slot without a table counts as unsupported, so setCards() leaves it untouched.
    return table != nullptr && lib_pokerrule::isHoldem(table->gameType) && table->limitType != "no betting";
}

void MultiTable::assignCard(const std::string& card)
{
    // cardCount is the place to fill next: 0 or 1. From 2 on both places are taken and further
    // cards are dropped.
    if (card == "-" || cardCount < 0 || cardCount > 1) {
        return;
    }
    const auto face = m_cardSprite.find(card);
    engine::Image* image = this->card(cardCount);
    if (face == m_cardSprite.end() || image == nullptr) {
        return;
    }
    image->setSprite(face->second);
    image->node()->setActive(true);
}

void MultiTable::setCards(const std::vector<std::string>& cards)
{
    // One face-down card rejects the whole hand before anything changes: {"As", "-"} leaves the
    // label and both places as they were.
    if (!isSupportedCard() || std::find(cards.begin(), cards.end(), "-") != cards.end()) {
        return;
    }
    engine::Node* group = part(kCards);
    if (group != nullptr && !group->activeSelf()) {
        group->setActive(true);
        show(kPlusBtn, false);
    }
    show(kTypeLabel, false);
    for (const std::string& text : cards) {
        assignCard(text);
        // Counts a card even if assignCard() found no face for it, so the next one keeps its own
        // place. After "As" and "Kd" the count is 2, and later cards are ignored until initCard().
        ++cardCount;
    }
}

void MultiTable::setEmptySlot()
{
    node()->setActive(true);
}

void MultiTable::setSlotBg()
{
    const gameModel* table = tableModel();
    if (table == nullptr) {
        show(kObserveBtn, false);
        show(kPlusBtn, false);
        show(kCards, false);
        SetTypeLabel(true);
        return;
    }
    const bool isCash = lib_pokerrule::isCashGame(channel);
    // At a cash table having no seat means watching; other games carry their own flag for it.
    const bool isWatched = isCash ? table->sitState == SitState::NoSeat : table->isObserved;
    if (isWatched) {
        show(kObserveBtn, true);
        show(kPlusBtn, false);
        show(kCards, false);
        show(kTypeLabel, false);
        return;
    }
    show(kObserveBtn, false);
    show(kPlusBtn, false);
    // A hand that has been dealt wins over the game label, so a refresh of the slot doesn't cover
    // the cards.
    if (cardCount != 0) {
        show(kCards, true);
        return;
    }
    show(kCards, false);
    SetTypeLabel(true);
}

void MultiTable::setSitInStatus(bool isSittingIn)
{
    show(kDim, !isSittingIn);
}

void MultiTable::UpdateSkinColor()
{
    const Global* state = Global::global;
    // isUpdated is set only after a configuration object has been read, so calls that come too
    // early are repeated later, and calls after a success stop here.
    if (isUpdated || state == nullptr || !state->colorConfig.isObject()) {
        return;
    }
    const engine::Json colours = state->colorConfig["multiTable"];
    // A colour missing from the configuration keeps its default from the class.
    if (colours.has("tableOnStroke")) {
        tableOnStrokeColorStr = Format::ToString(colours["tableOnStroke"]);
    }
    if (colours.has("tableOffStroke")) {
        tableOffStrokeColorStr = Format::ToString(colours["tableOffStroke"]);
    }
    isUpdated = true;
}
