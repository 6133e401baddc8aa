// The board of one table view: its pots, the presentation of a hand's result and the all-in
// impact effects.
#include "table/scene/BoardCardLayer.h"

#include "core/Format.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/lib_sound.h"
#include "platform/animation/Animator.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "session/PreferenceDocument.h"
#include "table/scene/Card.h"
#include "table/scene/ChipAmount.h"
#include "table/scene/CtrUI.h"
#include "table/scene/CtrUiCondition.h"
#include "table/scene/GameView.h"
#include "table/scene/RabbitCard.h"
#include "table/scene/Tessary.h"
#include "table/scene/WorldPlacement.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/AnimationView.h"
#include "table/seats/AnimationReceiver.h"
#include "table/seats/MysteryBountyView.h"
#include "table/seats/PlayView.h"
#include "table/seats/PlayerArea.h"
#include "table/seats/inc_position.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <stdexcept>
#include <tuple>

namespace {

using AnimationType = inc_mode::AnimationType;

// Compared with the byte length of the formatted amount: "1,000.00" has 8 and takes the wide
// background, "100.00" has 6 and keeps the narrow one.
constexpr std::size_t kWideTotalPotText = 8;
constexpr engine::Vec2 kTotalPotBgScale{0.55F, 0.6F};
// On the 2.6 wide background this draws 1.82 instead of the narrow 1.43; the height scale is the
// same in both.
constexpr engine::Vec2 kWideTotalPotBgScale{0.7F, 0.6F};
constexpr float kSmallFlashScale = 0.57F;
constexpr float kGlowScale = 0.64F;
constexpr float kSmallFlashDrop = 0.1F;
constexpr float kFlashRise = 0.4F;
constexpr float kCrackDrop = 1;
// The length of a clip is also the moment of its end notice, so a longer effect delays its removal
// by the same amount.
constexpr double kFlashSeconds = 0.5;
constexpr double kCrackSeconds = 0.6;
// The small and the big flash share this trigger name; each has its own animator, so firing one
// does not start the other.
constexpr std::string_view kFlashRun = "Flash_Run";
constexpr std::string_view kCrackInRun = "CrackIn_Run";
constexpr std::string_view kCrackOutRun = "CrackOut_Run";
constexpr engine::Color kFlashColour = engine::Color::fromBytes(0xFF, 0xFF, 0xFF, 0x99);
constexpr engine::Color kGlowColour = engine::Color::fromBytes(0xFF, 0xE0, 0x82);
constexpr engine::Color kCrackColour = engine::Color::fromBytes(0x10, 0x10, 0x10, 0x80);

constexpr std::string_view kJackpotLineColour = "#998a74";
// The last two digits are the alpha.
constexpr std::string_view kJackpotSidePotBg = "#00000089";
constexpr std::string_view kJackpotSidePotText = "#827c74";

// Null when there is no Tessary, so callers check the result before they reach for a model or a
// seat.
GameView* viewOfSlot(int32_t slot)
{
    return Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
}

bool isJackpotSkin(int32_t slot)
{
    return CtrUiCondition::ctrUiCondition != nullptr && CtrUiCondition::ctrUiCondition->isJackpotUi(slot);
}

// Accepts null so that layout code can pass the result of a lookup straight in; a part that is not
// there is skipped.
void setLocal(engine::Node* node, engine::Vec2 position)
{
    if (node != nullptr) {
        node->transform().localPosition = position;
    }
}

// A win entry's amount; an exponential text is read as a decimal number, and one beyond the
// 64-bit range counts as none.
int64_t winChipOf(const engine::Json& entry)
{
    const engine::Json value = entry["winChip"];
    if (value.isString() && Format::IsExponentialFormat(value.asString())) {
        try {
            const double decimal = Format::ToDecimal(value);
            // The bound lies just under 2^63 (about 9.22e18), because converting a double outside
            // the 64-bit range is undefined. Infinity and NaN are refused by the same test. A text
            // "1.5e6" becomes 1500000, and a fraction is cut off.
            if (std::isfinite(decimal) && std::abs(decimal) < 9.2e18) {
                return static_cast<int64_t>(decimal);
            }
        } catch (const std::exception&) {
        }
        // Reached both by a number out of range and by a text whose conversion threw.
        engine::log::warn("board: a win chip beyond the amounts a table shows was ignored");
        return 0;
    }
    return PacketFields::longOr(value, 0);
}

} // namespace

// ---- Parts ----

engine::Node* BoardCardLayer::partNode(std::string_view path) const
{
    // Inactive parts have to be found too: the pot groups are hidden between hands and are filled
    // before or while they are shown.
    return node()->find(path, engine::Lookup::IncludeInactive);
}

engine::Text* BoardCardLayer::textAt(std::string_view path) const
{
    engine::Node* found = partNode(path);
    return found != nullptr ? found->getComponent<engine::Text>() : nullptr;
}

engine::Node* BoardCardLayer::totalPotGroup() const
{
    return partNode(kTotalPotGroup);
}

engine::Text* BoardCardLayer::totalPotText() const
{
    return textAt(kTotalPotText);
}

engine::Text* BoardCardLayer::totalPotMLTxt() const
{
    return textAt(kTotalPotMLTxt);
}

engine::Text* BoardCardLayer::mainPotText() const
{
    return textAt(kMainPotText);
}

engine::Node* BoardCardLayer::sidePotGroup() const
{
    return partNode(kSidePotGroup);
}

engine::Text* BoardCardLayer::sidePotMLText() const
{
    return textAt(kSidePotMLText);
}

// Labels count from 0 and are looked up inside the side-pot group. An index of kSidePotLabelCount
// or more finds nothing and gives null.
ChipAmount* BoardCardLayer::sidePotLabel(std::size_t label) const
{
    engine::Node* group = sidePotGroup();
    engine::Node* found = group != nullptr ? group->find(sidePotName(label), engine::Lookup::IncludeInactive) : nullptr;
    return found != nullptr ? found->getComponent<ChipAmount>() : nullptr;
}

// Gives only the chip in flight. The reference is weak, so it turns null once the chip is gone,
// and a chip placed without animation is not kept here at all.
engine::Node* BoardCardLayer::winChipNode() const
{
    ChipAmount* chip = m_winChip.get();
    return chip != nullptr ? chip->node() : nullptr;
}

std::string BoardCardLayer::amountText(int64_t amount) const
{
    return ChipAmount::amountText(getId(), amount);
}

// ---- Pots ----

void BoardCardLayer::setTotalPot(int64_t potAmount)
{
    // The amount is stored even when it is zero or negative, but then neither the group nor its
    // text changes; hiding the group is the work of resetPots.
    totalPotAmount = potAmount;
    if (potAmount > 0) {
        if (engine::Node* group = totalPotGroup()) {
            group->setActive(true);
        }
    }
    setTotalPotAmountWithShowChipsModel();
}

// Formats the stored amount again and takes no new one, so it can be called whenever the way
// amounts are displayed changes.
void BoardCardLayer::setTotalPotAmountWithShowChipsModel()
{
    if (totalPotAmount <= 0) {
        return;
    }
    const std::string shown = amountText(totalPotAmount);
    if (engine::Text* text = totalPotText()) {
        text->setText(shown);
    }
    if (engine::Node* bg = partNode(kTotalPotBg)) {
        // The jackpot skin keeps the narrow scale for an amount of any length; otherwise the
        // length of the text decides.
        const bool isNarrow = isJackpotSkin(getId()) || shown.size() < kWideTotalPotText;
        bg->transform().scale = isNarrow ? kTotalPotBgScale : kWideTotalPotBgScale;
    }
}

void BoardCardLayer::showMainPotView(bool isShow, int64_t mainPotValue)
{
    if (!isShow) {
        // Hiding only empties the text; mainPotAmount keeps its last value.
        if (engine::Text* line = mainPotText()) {
            line->setText("");
        }
        return;
    }
    mainPotAmount = mainPotValue;
    setMainPosAmountWithShowChipsModel();
}

void BoardCardLayer::setMainPot(int64_t mainPotValue)
{
    mainPotAmount = mainPotValue;
    setMainPosAmountWithShowChipsModel();
}

void BoardCardLayer::setMainPosAmountWithShowChipsModel()
{
    engine::Text* line = mainPotText();
    if (line == nullptr) {
        return;
    }
    // The reset value -1 means that there is no main pot to show. Zero counts as an amount and
    // gets a line.
    if (mainPotAmount < 0) {
        line->setText("");
        return;
    }
    const std::string title = isJackpotSkin(getId()) ? LanguageText::websiteView2("jackpot", "main-pot")
                                                     : LanguageText::websiteView2("hand", "pot");
    line->setText(title + ": " + amountText(mainPotAmount));
}

void BoardCardLayer::setSidePot(const std::vector<int64_t>& potArray)
{
    // An empty list changes nothing, and a list with one entry updates only the main pot. Side
    // pots are touched from two entries on.
    if (potArray.empty()) {
        return;
    }
    mainPotAmount = potArray.front();
    setMainPosAmountWithShowChipsModel();
    if (potArray.size() < 2) {
        return;
    }
    exposeSidePots(potArray);
}

void BoardCardLayer::exposeSidePots(const std::vector<int64_t>& potArray)
{
    engine::Node* group = sidePotGroup();
    // Hidden first and shown again by the first positive side pot, so a list with nothing but
    // zeros behind the main pot leaves the group off.
    if (group != nullptr) {
        group->setActive(false);
    }
    // Entry j goes to label j - 1, as entry 0 is the main pot. With {900, 300, 0} label 0 gets
    // 300, label 1 gets 0 and the group is shown. Entries beyond the sixth side pot have no label
    // and are dropped.
    for (std::size_t j = 1; j < potArray.size() && j <= kSidePotLabelCount; ++j) {
        const int64_t amount = potArray[j] > 0 ? potArray[j] : 0;
        if (ChipAmount* label = sidePotLabel(j - 1)) {
            label->setSidePot(amount);
        }
        if (amount > 0 && group != nullptr) {
            group->setActive(true);
        }
    }
    // Has to follow the loop, because the jackpot positions depend on whether the second label is
    // now active.
    if (isJackpotSkin(getId())) {
        adjustSidePotPositionsForJackpotUi();
    }
}

void BoardCardLayer::adjustSidePotPositionsForJackpotUi()
{
    const ChipAmount* second = sidePotLabel(1);
    // activeSelf asks for the label's own switch, so the answer does not depend on the group
    // around it being hidden.
    const bool isSecondShown = second != nullptr && second->node()->activeSelf();
    engine::Node* title = partNode(kSidePotMLText);
    ChipAmount* first = sidePotLabel(0);
    // With one side pot the title and label sit at -0.4 and 0.4, centred as a pair. With two, the
    // title moves out to -0.75 and the first label to 0, which leaves room for the second at 0.65.
    setLocal(title, isSecondShown ? engine::Vec2{-0.75F, 0.01F} : engine::Vec2{-0.4F, 0.01F});
    setLocal(first != nullptr ? first->node() : nullptr, isSecondShown ? engine::Vec2{0, 0} : engine::Vec2{0.4F, 0});
}

void BoardCardLayer::setAllAmountWithShowChipsModel()
{
    const int32_t slot = getId();
    // A board without a valid slot or a view for it is left as it is.
    if (slot < 0 || viewOfSlot(slot) == nullptr) {
        return;
    }
    setTotalPotAmountWithShowChipsModel();
    setSidePotsAmountWithShowChipsModel();
    setMainPosAmountWithShowChipsModel();
}

void BoardCardLayer::setSidePotsAmountWithShowChipsModel()
{
    for (std::size_t label = 0; label < kSidePotLabelCount; ++label) {
        if (ChipAmount* pot = sidePotLabel(label)) {
            pot->setChipsWithShowChipsModel();
        }
    }
}

void BoardCardLayer::resetPots()
{
    // The -1 values keep a later refresh from writing the amounts of the previous hand again.
    totalPotAmount = -1;
    mainPotAmount = -1;
    if (engine::Node* group = totalPotGroup()) {
        group->setActive(false);
    }
    if (engine::Text* text = totalPotText()) {
        text->setText("");
    }
    if (engine::Text* line = mainPotText()) {
        line->setText("");
    }
    if (engine::Node* group = sidePotGroup()) {
        group->setActive(false);
    }
    for (std::size_t label = 0; label < kSidePotLabelCount; ++label) {
        if (ChipAmount* pot = sidePotLabel(label)) {
            pot->setSidePot(0);
        }
    }
    // The builder leaves the titles blank, so they are written here; each reset also picks up the
    // current language.
    if (engine::Text* title = totalPotMLTxt()) {
        title->setText(Format::ToUpperAscii(LanguageText::gameViewCommon("total")) + " "
            + Format::ToUpperAscii(LanguageText::websiteView2("hand", "pot")));
    }
    if (engine::Text* title = sidePotMLText()) {
        title->setText(Format::ToUpperAscii(LanguageText::gameViewCommon("sidePot-mobile")));
    }
    // Done last, since the layout reads the active state of the labels that were just set to zero.
    if (isJackpotSkin(getId())) {
        applyJackpotPotLayout();
    }
}

// Replaces the builder's positions, sizes and colours with those of the jackpot skin. The values
// are absolute and not offsets, so repeating it on each reset gives the same layout.
void BoardCardLayer::applyJackpotPotLayout()
{
    if (auto* bg = partNode(kTotalPotBg) != nullptr ? partNode(kTotalPotBg)->getComponent<engine::Image>() : nullptr) {
        bg->setSprite(std::string(kJackpotTotalPotBgSprite));
    }
    // The group moves from 2.55 above the board's origin to 1.45 below it, so it stands under the
    // cards instead of over them.
    setLocal(totalPotGroup(), {0, -1.45F});
    setLocal(partNode(kTotalPotMLTxt), {0.46F, -0.35F});
    setLocal(partNode(kTotalPotText), {0, -0.6F});
    setLocal(partNode(kTotalPotChipImg), {-0.45F, -0.34F});
    setLocal(partNode(kMainPotText), {0, -2.4F});
    setLocal(sidePotGroup(), {0, -2.62F});
    setLocal(partNode(kSidePotMLText), {-0.7F, 0});
    // The skin's typefaces are its bold style.
    for (engine::Text* text : {totalPotMLTxt(), totalPotText(), sidePotMLText()}) {
        if (text != nullptr) {
            text->setFontStyle(engine::FontStyle::Bold);
        }
    }
    if (engine::Text* title = totalPotMLTxt()) {
        title->setFontSize(kJackpotTotalPotTitleSize);
    }
    if (engine::Text* amount = totalPotText()) {
        // The amount shrinks or grows to fit between 0.14 and 0.25, which suits this skin because
        // its background does not widen for long amounts.
        amount->setAutoSize(kJackpotTotalPotTitleSize, kJackpotTotalPotTextMaxSize);
    }
    for (engine::Text* line : {mainPotText(), sidePotMLText()}) {
        if (line != nullptr) {
            line->setColor(Format::ParseColor(kJackpotLineColour));
        }
    }
    if (engine::Node* chip = partNode(kTotalPotChipImg)) {
        chip->transform().scale = {0.3F, 0.4F};
    }
    for (std::size_t index = 0; index < kSidePotLabelCount; ++index) {
        ChipAmount* label = sidePotLabel(index);
        if (label == nullptr) {
            continue;
        }
        if (engine::Node* bg = label->node()->find(ChipAmount::kBg, engine::Lookup::IncludeInactive)) {
            bg->transform().scale = {1, 0.6F};
            bg->getComponent<engine::Image>()->setColor(Format::ParseColor(kJackpotSidePotBg));
        }
        if (engine::Text* text = label->text()) {
            text->setFontStyle(engine::FontStyle::Bold);
            text->setColor(Format::ParseColor(kJackpotSidePotText));
        }
    }
    adjustSidePotPositionsForJackpotUi();
    // The second label's place is fixed, as adjustSidePotPositionsForJackpotUi moves only the
    // title and the first label.
    if (ChipAmount* second = sidePotLabel(1)) {
        setLocal(second->node(), {0.65F, 0});
    }
}

// ---- Result presentation ----

void BoardCardLayer::startWinChipAnimation(const std::vector<engine::Json>& highwinners,
    const std::vector<engine::Json>& lowwinners, bool isAnimation, engine::Completion handBack)
{
    // Kept in a member because the presentation outlives this call; endPresentation passes it on.
    m_resultHandBack = std::move(handBack);
    isExistMySeatInWinArray = false;
    const GameView* view = viewOfSlot(getId());
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    const tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    winArray = {};
    // The stack reverses the order: high winners {A, B} and low winners {C} are presented as C, B,
    // A. The last flight therefore belongs to the first high winner.
    for (const std::vector<engine::Json>* list : {&highwinners, &lowwinners}) {
        for (const engine::Json& entry : *list) {
            winArray.push(entry);
            // The player's own seat is searched over the whole result before the first flight,
            // since it selects the sound for each of them.
            if (model != nullptr && entry.has("seat") && PacketFields::intOr(entry["seat"], -1) == model->mySeat) {
                isExistMySeatInWinArray = true;
            }
        }
    }
    // The losers' knock-out plays once in the hand, with its last winner.
    m_isKnockOutPending = tournament != nullptr && tournament->bountyEnable && !tournament->bountyLoser.empty();
    // Set before the first step, because with no winners that step calls endPresentation at once,
    // and without the flag it would return without finishing the hand.
    m_isPresenting = true;
    startWinAnimation(isAnimation);
}

// Presents one entry per call. The landing callback calls it again while entries are left and ends
// the presentation after the last one, so the chips fly one after another.
void BoardCardLayer::startWinAnimation(bool isAnimation)
{
    if (engine::Text* line = mainPotText()) {
        line->setText("");
    }
    if (engine::Node* group = sidePotGroup()) {
        group->setActive(false);
    }
    if (winArray.empty()) {
        endPresentation();
        return;
    }
    const engine::Json entry = winArray.top();
    winArray.pop();
    // An entry without a seat has no target and is skipped; if it was the last one, the
    // presentation ends here so that the hand is still finished.
    if (!entry.has("seat")) {
        if (!winArray.empty()) {
            startWinAnimation(isAnimation);
        } else {
            endPresentation();
        }
        return;
    }
    const int32_t slot = getId();
    const int32_t seat = PacketFields::intOr(entry["seat"], -1);
    if (lib_sound::sound != nullptr) {
        // The choice follows the whole result: if the player's seat is among the winners, the
        // flights to the other winners play the winning sound as well.
        lib_sound::sound->playSound(
            slot, isExistMySeatInWinArray ? inc_mode::SOUND_WINNING_A_POT : inc_mode::SOUND_CHIPSTOPLAYER);
    }
    // Read before the flight starts. With animations off the landing runs inside winChipMove and
    // takes the remaining entries off the stack, so afterwards winArray no longer tells which
    // entry this was.
    const bool isLastEntry = winArray.empty();
    engine::WeakRef<BoardCardLayer> self = weakRef(this);
    // The callback may run more than a second later, when the board can be gone. It therefore
    // holds a weak reference to the board and its own copies of the slot and the entry.
    winChipMove(entry, [self, slot, entry, isAnimation]() {
        BoardCardLayer* board = self.get();
        if (board == nullptr) {
            return;
        }
        if (CtrUI::ctrUI != nullptr) {
            CtrUI::ctrUI->OnStartWinAmount(slot, entry);
        }
        if (!board->winArray.empty()) {
            board->startWinAnimation(isAnimation);
        } else {
            board->endPresentation();
        }
    });

    const GameView* view = viewOfSlot(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    PlayView* seats = view != nullptr ? view->playerView() : nullptr;
    const bool showsWinAnimation = PreferenceDocument::gameOption("show-hand-win-animation");
    // Without run-it-more winners each seat is highlighted. With them the seat must be in that
    // list and the model must also have a winner: seat 3 is highlighted for {3, 5} but not for
    // {5}.
    if (model != nullptr && showsWinAnimation
        && (model->runItMoreWinner.empty()
            || (!model->winner.empty()
                && std::find(model->runItMoreWinner.begin(), model->runItMoreWinner.end(), seat) != model->runItMoreWinner.end()))) {
        highlightWinner(seat);
    }
    if (isLastEntry && m_isKnockOutPending) {
        // Cleared before the effects start, so the knock-out plays once per result.
        m_isKnockOutPending = false;
        const tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
        AnimationView* animations = view != nullptr ? view->animationView() : nullptr;
        MysteryBountyView* mystery = animations != nullptr ? animations->mysteryBountyView() : nullptr;
        // The loop runs over a copy of the list, and a null tournament gives an empty one; inside
        // the loop the tournament is therefore not null.
        for (int32_t loser : tournament != nullptr ? tournament->bountyLoser : std::vector<int32_t>{}) {
            PlayerArea* area = seats != nullptr ? seats->player(loser) : nullptr;
            if (area == nullptr) {
                continue;
            }
            if (tournament->isMysteryBounty) {
                // A bounty that is already down to zero falls back to the previous one: bounty 0
                // with prevBounty 2500 shows 2500, while bounty 1000 shows 1000.
                const int64_t amount = area->bounty <= 0 && area->prevBounty > 0 ? area->prevBounty : area->bounty;
                // This branch does not ask for the win-animation option; only the plain knock-out
                // below depends on it.
                if (amount > 0 && mystery != nullptr) {
                    mystery->runMysteryBountyKoVillainAnimation(Format::CentLongFlexFormatWithCent(amount, true), loser);
                }
            } else if (showsWinAnimation) {
                area->startKnockOutLoserAnimation();
            }
        }
    }
}

void BoardCardLayer::endPresentation()
{
    // Makes the end happen once per presentation, and not at all after stopTimersAndAnimations has
    // cleared the flag.
    if (!m_isPresenting) {
        return;
    }
    // Cleared before the call out, so a second call from inside the hand finish returns at once.
    m_isPresenting = false;
    // From here the hand finish holds the table's turn and hands it back.
    if (CtrUI::ctrUI != nullptr) {
        CtrUI::ctrUI->OnHandFinished(getId(), false, std::move(m_resultHandBack));
    }
    m_resultHandBack = {};
}

// Starts a chip for one winner and reports its landing through the callback: at the end of the
// flight when animations are on, otherwise before this method returns. Callers have to cope with
// both.
void BoardCardLayer::winChipMove(const engine::Json& winData, callbackWinChipMove _callback)
{
    winChipMoveCallback = std::move(_callback);
    const int32_t slot = getId();
    const GameView* view = viewOfSlot(slot);
    PlayView* seats = view != nullptr ? view->playerView() : nullptr;
    PlayerArea* area = seats != nullptr ? seats->player(PacketFields::intOr(winData["seat"], -1)) : nullptr;
    // With no such seat there is nothing to fly to, but the landing is still reported; otherwise
    // the remaining winners and the hand finish would never come.
    if (area == nullptr) {
        landWinChip();
        return;
    }
    const bool isJackpot = isJackpotSkin(slot);
    const ChipAmount* betLabel = area->chipAmountGroup();
    // The jackpot skin aims at where the bet label stands now, and the other skins at the position
    // the seat has stored for its chips.
    targetWinChipPosition = isJackpot && betLabel != nullptr ? betLabel->node()->worldPosition() : area->chipAmountGroupLastPos;

    // The running number keeps names unique. With animations off a chip stays for a second while
    // the next one is already made, and the removal timers are named by the same number.
    engine::Node* chipNode = ChipAmount::build(node(), "WinChip" + std::to_string(++m_winChipCount));
    auto* chip = chipNode->getComponent<ChipAmount>();
    if (isJackpot) {
        chip->setJackpotUiChip();
    }
    WorldPlacement::setWorldPosition(chipNode, inc_position::getPositionWithGameView(slot, kWinChipStart.x, kWinChipStart.y));
    if (winData.has("winChip")) {
        chip->setChips(winChipOf(winData), "Yellow");
    }
    if (PreferenceDocument::gameOption("show-animations")) {
        // Only an animated chip is recorded here, which makes it the one that stepWinChip moves
        // and stopTimersAndAnimations removes.
        m_winChip = chip->weakRef(chip);
        // Also keeps frames coming, since updateNeedsFrames asks for this flag.
        isMovedChip = true;
        timePassed = 0;
        chipElapsed.reset();
        chipAniDuration = static_cast<float>(kWinChipFlightSeconds);
        movePerDistanceChip = (targetWinChipPosition - chipNode->worldPosition()).length() / chipAniDuration;
        return;
    }
    WorldPlacement::setWorldPosition(chipNode, targetWinChipPosition);
    engine::WeakRef<ChipAmount> landed = chip->weakRef(chip);
    // The name is put together before landWinChip is called, because the next winner's chip raises
    // m_winChipCount from inside that call. The weak reference covers a chip that is gone before
    // its second is over.
    invoke("removeWinChip" + std::to_string(m_winChipCount), kWinChipStaySeconds, [landed]() {
        if (ChipAmount* shown = landed.get()) {
            shown->node()->destroy();
        }
    });
    landWinChip();
}

// Runs the stored callback at most once per flight; without one it does nothing.
void BoardCardLayer::landWinChip()
{
    if (!winChipMoveCallback) {
        return;
    }
    callbackWinChipMove landing = std::move(winChipMoveCallback);
    // Emptied before the call, because the landing usually starts the next flight, which stores a
    // new callback in the same member. Clearing it afterwards would lose that one and stop the
    // chain.
    winChipMoveCallback = nullptr;
    landing();
}

void BoardCardLayer::stepWinChip(double deltaTime)
{
    if (!isMovedChip) {
        return;
    }
    engine::Node* chip = winChipNode();
    // The flight ends 0.1 s early, at 1.5 - 0.1 = 1.4 s. A chip that has vanished counts as
    // landed, so the presentation goes on without it.
    if (chip == nullptr || chipElapsed.reached(chipAniDuration - kWinChipLandingLead)) {
        // The flight's state is cleared before landWinChip, which may already set it up for the
        // next chip.
        isMovedChip = false;
        if (chip != nullptr) {
            chip->destroy();
        }
        m_winChip = engine::WeakRef<ChipAmount>();
        landWinChip();
        return;
    }
    // The share applies to the way still left and not to the whole way: at 0.3 s the chip covers
    // 0.3 / 1.5 = 20 % of the remaining distance in that frame. It starts slowly and closes in on
    // the target well before the time is up.
    const float share = std::clamp(timePassed / chipAniDuration, 0.0F, 1.0F);
    const engine::Vec2 position = chip->worldPosition();
    WorldPlacement::setWorldPosition(chip, position + (targetWinChipPosition - position) * share);
    // Time is added after the move, so the first frame has a share of 0 and shows the chip at its
    // start.
    chipElapsed.add(deltaTime);
    timePassed = static_cast<float>(chipElapsed.seconds());
}

// ---- Impact effects ----

bool BoardCardLayer::isRunningAni(AnimationType type) const
{
    const auto found = m_isRunningAni.find(type);
    // A type that was never started has no entry and counts as not running.
    return found != m_isRunningAni.end() && found->second;
}

engine::Node* BoardCardLayer::effectObject(std::string_view name) const
{
    return node()->find(name, engine::Lookup::IncludeInactive);
}

// Places an effect over a board card and reuses the object if one of that name exists. It throws
// when the card is missing; StartAllInAnimation catches that.
engine::Node* BoardCardLayer::makeEffect(std::string_view name, int32_t boardCardIndex, engine::Vec2 offset, float scale)
{
    Card* card = boardCard(boardCardIndex);
    if (card == nullptr) {
        throw std::runtime_error("no board card " + std::to_string(boardCardIndex) + " for the effect");
    }
    engine::Node* effect = effectObject(name);
    if (effect == nullptr) {
        effect = node()->createChild(std::string(name));
        effect->transform().size = Card::kSize;
        auto* image = effect->addComponent<engine::Image>();
        image->setRaycastTarget(false);
        auto* relay = effect->addComponent<AnimationReceiver>();
        // The relay passes the notices of the clips on to the board, where
        // AnimationCompleteHandler removes the effect.
        relay->boardCardLayer = weakRef(this);
    } else {
        // A reused effect may lie below cards dealt since it was made, so it moves to the end of
        // the children to be drawn over them.
        effect->setAsLastSibling();
    }
    effect->transform().scale = {scale, scale};
    WorldPlacement::setWorldPosition(effect, card->worldPosition() + offset);
    effect->setActive(true);
    return effect;
}

void BoardCardLayer::removeEffect(std::string_view name)
{
    if (engine::Node* effect = effectObject(name)) {
        // Renamed at once, so a new effect of the kind is made while this one waits to go.
        effect->setName(std::string(name) + "Removed");
        // Switched off at once, so that it is not seen while it waits to be destroyed.
        effect->setActive(false);
        effect->destroy();
    }
}

void BoardCardLayer::StartAllInAnimation(AnimationType type, int32_t boardCardIndex)
{
    // -1 stands for no card, and no effect is started.
    if (boardCardIndex == -1) {
        return;
    }
    // A type still marked as running is removed first, so the new impact starts from fresh
    // objects.
    if (isRunningAni(type)) {
        StopAllInAnimation(type);
    }
    m_isRunningAni[type] = true;
    try {
        if (type == AnimationType::BigImpact) {
            StartAllInFlashAnimation(boardCardIndex);
            StartAllInCrackInAnimation(boardCardIndex);
        } else if (type == AnimationType::SmallImpact) {
            StartAllInSmallFlashAnimation(boardCardIndex);
            StartAllInGlowAnimation(boardCardIndex);
        }
    } catch (const std::exception& error) {
        // A missing card costs only the effect and not the hand. If the first part of an impact
        // throws, its second part is not tried.
        engine::log::debug(std::string("board: an impact effect did not start: ") + error.what());
    }
}

namespace {

// An effect's animator: an idle state and its clips, each started by its trigger and ending
// with its notice.
engine::Animator* effectAnimator(engine::Node* effect, std::initializer_list<std::tuple<std::string_view, std::string_view, double>> clips)
{
    // An animator that is already there is returned unchanged; the clips passed in matter only
    // when it is created.
    if (auto* existing = effect->getComponent<engine::Animator>()) {
        return existing;
    }
    auto* animator = effect->addComponent<engine::Animator>();
    animator->addClip(engine::AnimationClip("Idle", 0, false));
    // The object rests in the empty idle state until a trigger arrives, so adding the animator
    // does not start anything.
    animator->setDefaultClip("Idle");
    for (const auto& [trigger, notice, seconds] : clips) {
        engine::AnimationClip clip(std::string(notice), seconds, false);
        // The event sits at the very end of the clip and carries the clip's name, which is the
        // text AnimationCompleteHandler compares.
        clip.addEvent(seconds, std::string(notice));
        animator->addClip(std::move(clip));
        // Leaving from any state lets a trigger start its clip whatever is current, so the crack
        // can go out after it has come in.
        animator->addTransition(std::string(engine::Animator::kAnyState), std::string(trigger), std::string(notice));
    }
    return animator;
}

} // namespace

void BoardCardLayer::StartAllInSmallFlashAnimation(int32_t boardCardIndex)
{
    // The flag means that a trigger is still waiting to be fired, not that the flash is playing;
    // fireDueTriggers clears it in the next update.
    if (isSmallFlashAni) {
        return;
    }
    // Has to be asked before makeEffect, which creates the object. A new flash sits 0.1 below the
    // card's centre, a reused one on it.
    const bool isReused = effectObject(kSmallFlash) != nullptr;
    engine::Node* effect = makeEffect(kSmallFlash, boardCardIndex, {0, isReused ? 0 : -kSmallFlashDrop}, kSmallFlashScale);
    effect->getComponent<engine::Image>()->setColor(kFlashColour);
    effectAnimator(effect, {{kFlashRun, "SmallFlash", kFlashSeconds}});
    isSmallFlashAni = true;
}

void BoardCardLayer::StartAllInGlowAnimation(int32_t boardCardIndex)
{
    // A glow that is still fading is left to finish and does not jump to another card.
    if (effectObject(kGlow) != nullptr || isGlowAni) {
        return;
    }
    engine::Node* effect = makeEffect(kGlow, boardCardIndex, {}, kGlowScale);
    // Starts fully transparent, as stepGlow raises the alpha from here.
    effect->getComponent<engine::Image>()->setColor(kGlowColour.withAlpha(0));
    isGlowAni = true;
    isGlowingAni = true;
    glowAniType = "fadeIn";
}

void BoardCardLayer::StartAllInFlashAnimation(int32_t boardCardIndex)
{
    if (isFlashAni) {
        return;
    }
    engine::Node* effect = makeEffect(kFlash, boardCardIndex, {0, kFlashRise}, 1);
    effect->getComponent<engine::Image>()->setColor(kFlashColour);
    effectAnimator(effect, {{kFlashRun, "Flash", kFlashSeconds}});
    isFlashAni = true;
}

void BoardCardLayer::StartAllInCrackInAnimation(int32_t boardCardIndex)
{
    if (isCrackInAni) {
        return;
    }
    engine::Node* effect = makeEffect(kCrack, boardCardIndex, {0, -kCrackDrop}, 1);
    effect->getComponent<engine::Image>()->setColor(kCrackColour);
    // Both clips live on one object: the crack comes in now and stays until
    // StartAllinCrackOutAnimation asks for the second clip.
    effectAnimator(effect, {{kCrackInRun, "CrackIn", kCrackSeconds}, {kCrackOutRun, "CrackOut", kCrackSeconds}});
    isCrackInAni = true;
}

void BoardCardLayer::StartAllinCrackOutAnimation()
{
    // With no crack on the board there is nothing to fade out, and no trigger is left waiting.
    if (effectObject(kCrack) != nullptr) {
        isCrackOutAni = true;
    }
}

void BoardCardLayer::StopAllInAnimation(AnimationType type)
{
    if (type == AnimationType::BigImpact) {
        StopAllInCrackAnimation();
        StopAllInFlashAnimation();
    } else if (type == AnimationType::SmallImpact) {
        StopAllInSmallFlashAnimation();
        StopAllInGlowAnimation();
    }
    m_isRunningAni[type] = false;
}

void BoardCardLayer::ResetAllInAnimation()
{
    StopAllInAnimation(AnimationType::SmallImpact);
    StopAllInAnimation(AnimationType::BigImpact);
}

void BoardCardLayer::StopAllInSmallFlashAnimation()
{
    removeEffect(kSmallFlash);
    isSmallFlashAni = false;
}

// Used both to break a glow off and as its normal end, when stepGlow has faded it out.
void BoardCardLayer::StopAllInGlowAnimation()
{
    removeEffect(kGlow);
    isGlowAni = false;
    isGlowingAni = false;
    glowAniType = "NONE";
}

void BoardCardLayer::StopAllInCrackAnimation()
{
    removeEffect(kCrack);
    // Triggers still waiting are dropped with the object, so they cannot reach a crack made later.
    isCrackInAni = false;
    isCrackOutAni = false;
}

void BoardCardLayer::StopAllInFlashAnimation()
{
    removeEffect(kFlash);
    isFlashAni = false;
}

// Hands the triggers requested by the start methods to their animators, each one once. Clearing
// the flags also lets updateNeedsFrames go quiet while the clips play.
void BoardCardLayer::fireDueTriggers()
{
    auto fire = [this](bool& due, std::string_view name, std::string_view trigger) {
        if (!due) {
            return;
        }
        due = false;
        // If the effect was removed in the meantime, its trigger is simply used up.
        engine::Node* effect = effectObject(name);
        if (auto* animator = effect != nullptr ? effect->getComponent<engine::Animator>() : nullptr) {
            animator->setTrigger(std::string(trigger));
        }
    };
    fire(isSmallFlashAni, kSmallFlash, kFlashRun);
    fire(isFlashAni, kFlash, kFlashRun);
    fire(isCrackInAni, kCrack, kCrackInRun);
    fire(isCrackOutAni, kCrack, kCrackOutRun);
}

// The glow has no clip and is faded here by hand, up and then down, after which it removes itself.
void BoardCardLayer::stepGlow(double deltaTime)
{
    if (!isGlowAni) {
        return;
    }
    engine::Node* glow = effectObject(kGlow);
    auto* image = glow != nullptr ? glow->getComponent<engine::Image>() : nullptr;
    if (image == nullptr) {
        StopAllInGlowAnimation();
        return;
    }
    // At 2.5 per second a fade takes about 0.4 s each way, so the whole glow lasts about 0.8 s.
    const float change = fadeSpeed_ * static_cast<float>(deltaTime);
    if (glowAniType == "fadeIn") {
        image->setAlpha(image->alpha() + change);
        if (image->alpha() > 1) {
            glowAniType = "fadeOut";
        }
    } else if (glowAniType == "fadeOut") {
        image->setAlpha(image->alpha() - change);
        if (image->alpha() < 0) {
            StopAllInGlowAnimation();
        }
    }
}

// Receives the end notices by name. "CrackIn" has no branch, so the crack stays on the board after
// it has come in, until "CrackOut" or a stop removes it.
void BoardCardLayer::AnimationCompleteHandler(const std::string& name)
{
    if (name == "SmallFlash") {
        StopAllInSmallFlashAnimation();
        // The flash's end closes the small impact, although the glow may still be fading; that one
        // ends on its own in stepGlow.
        m_isRunningAni[AnimationType::SmallImpact] = false;
    } else if (name == "CrackOut") {
        StopAllInCrackAnimation();
    } else if (name == "Flash") {
        StopAllInFlashAnimation();
    } else if (name == "OpenRabbitCard") {
        if (gameModel* model = viewOfSlot(getId()) != nullptr ? viewOfSlot(getId())->model() : nullptr) {
            model->isRunningOpenRabbitCardAni = false;
        }
        // The overlays are reset even if the view or its model is gone.
        for (std::size_t i = 0; i < kRabbitCardCount; ++i) {
            if (RabbitCard* overlay = rabbitCardOverlay(i)) {
                overlay->ResetOpenRabbitCardAni();
            }
        }
    }
}

// ---- Frames and stop ----

void BoardCardLayer::update(double deltaTime)
{
    fireDueTriggers();
    stepGlow(deltaTime);
    // Runs last, as a landing can call out to the table, start the next flight or finish the hand.
    stepWinChip(deltaTime);
}

void BoardCardLayer::stopTimersAndAnimations()
{
    winPotAniCoroutineForRunItTwice.stop();
    for (engine::RoutineHandle& reveal : runChangeRunItCardCoroutines) {
        reveal.stop();
    }
    m_revealCompletion.reset();
    // A deal under way ends with its table; its caller's callback goes unheard.
    ++m_dealGeneration;
    reqGetCards.clear();
    getCardCallback = nullptr;
    // Covers both boards, as a run-it-twice hand has cards on each; places without a card are
    // skipped.
    for (const auto* cards : {&boardcards, &boardCardForRunItTwice}) {
        for (const engine::WeakRef<Card>& card : *cards) {
            if (Card* shown = card.get()) {
                shown->stopTimerAndAnimations();
            }
        }
    }
    // The flight ends without its landing; the presentation lets the table's turn go.
    isMovedChip = false;
    if (engine::Node* chip = winChipNode()) {
        chip->destroy();
    }
    m_winChip = engine::WeakRef<ChipAmount>();
    // Dropping the callback together with the remaining winners breaks the chain, so no further
    // chip starts and the hand finish is not called.
    winChipMoveCallback = nullptr;
    winArray = {};
    // From here a late endPresentation does nothing.
    m_isPresenting = false;
    m_resultHandBack = {};
    clearSplashPotHandAnimationObj();
}
