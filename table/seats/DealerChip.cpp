// The dealer button of one table view.
#include "table/seats/DealerChip.h"

#include "platform/scene/Node.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "table/scene/CtrUiCondition.h"
#include "table/scene/GameView.h"
#include "table/scene/TableSlot.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/seats/PlayView.h"
#include "table/seats/PlayerArea.h"
#include "table/seats/SeatParts.h"
#include "table/seats/inc_position.h"

#include <algorithm>

namespace {

constexpr engine::Color kButtonColour = engine::Color::fromBytes(0xF4, 0xF1, 0xE8);
constexpr engine::Color kLetterColour = engine::Color::fromBytes(0x1A, 0x1A, 0x1A);

} // namespace

// The letter is a child of the button, so it moves and scales with it. Hiding is done by disabling
// the image and the text; the node itself stays active.
DealerChip* DealerChip::build(engine::Node* parent)
{
    engine::Image* button = seatparts::addImage(parent, kName, kSize, kButtonColour);
    engine::Text* letter = seatparts::addText(button->node(), "Letter", kSize, 0.22F, kLetterColour);
    letter->setText("D");
    letter->setFontStyle(engine::FontStyle::Bold);
    button->setEnabled(false);
    letter->setEnabled(false);
    return button->node()->addComponent<DealerChip>();
}

void DealerChip::awake()
{
    TableSlot::listen(*this, channel);
    setWantsUpdate(true);
}

int32_t DealerChip::getId() const
{
    return TableSlot::of(*this, channel);
}

void DealerChip::onChannel(int32_t slot)
{
    channel = slot;
}

// The chip has to be a direct child of the node that carries the PlayView. Elsewhere this gives
// null, and setDealer then does nothing.
PlayView* DealerChip::playView() const
{
    return node()->parent() != nullptr ? node()->parent()->getComponent<PlayView>() : nullptr;
}

// The image alone answers for the whole chip, which holds because setDealerHidden switches image
// and letter together.
bool DealerChip::isShown() const
{
    const auto* image = node()->getComponent<engine::Image>();
    return image != nullptr && image->enabled();
}

void DealerChip::setDealerHidden(bool isHidden)
{
    if (auto* image = node()->getComponent<engine::Image>()) {
        image->setEnabled(!isHidden);
    }
    if (engine::Node* letter = node()->find("Letter", engine::Lookup::IncludeInactive)) {
        if (auto* text = letter->getComponent<engine::Text>()) {
            text->setEnabled(!isHidden);
        }
    }
}

void DealerChip::setJackpotUiDealerChip()
{
    if (auto* image = node()->getComponent<engine::Image>()) {
        image->setSprite(JackpotUiDealerChipSprite);
    }
    node()->transform().scale = {kJackpotScale, kJackpotScale};
}

void DealerChip::setDealer(int32_t seatNumber)
{
    PlayView* seats = playView();
    PlayerArea* seat = seats != nullptr ? seats->player(seatNumber) : nullptr;
    const int32_t slot = getId();
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    // Leaving before isFirstSet is cleared means a call that finds no seat or view does not use up
    // the first placement.
    if (seat == nullptr || view == nullptr) {
        return;
    }
    const bool isJackpot = CtrUiCondition::ctrUiCondition != nullptr && CtrUiCondition::ctrUiCondition->isJackpotUi(slot);
    // The jackpot look is applied at the first successful placement alone. Later calls still
    // choose the position by isJackpot but leave sprite and scale as they are.
    if (isFirstSet && isJackpot) {
        setJackpotUiDealerChip();
    }
    isFirstSet = false;
    const gameModel* model = view->model();
    // The centre case needs the user's own seat shown at position 0. The mySeat >= 0 test keeps a
    // negative seat number from ever matching.
    const bool isCentre = seat->positionNum == 0 && model != nullptr && model->mySeat >= 0 && seat->playerNum == model->mySeat;
    setDealerHidden(false);
    engine::Vec2 reference;
    bool hasCards = false;
    if (isJackpot) {
        const engine::Node* box = seat->node()->find(PlayerArea::kPlayerBox, engine::Lookup::IncludeInactive);
        reference = box != nullptr ? box->worldPosition() : seat->node()->worldPosition();
        // The cards that matter are those of the seat shown at position 0, which need not be the
        // dealer's. The search stops at the first such seat; if there is none, hasCards stays
        // false.
        for (int32_t number = 0; number < PlayView::kMaxSeatCount; ++number) {
            const PlayerArea* row = seats->player(number);
            if (row != nullptr && row->positionNum == 0) {
                hasCards = row->cardCount > 0;
                break;
            }
        }
    } else {
        const engine::Node* avatar = seat->node()->find(PlayerArea::kAvatarBox, engine::Lookup::IncludeInactive);
        reference = avatar != nullptr ? avatar->worldPosition() : seat->node()->worldPosition();
    }
    target = inc_position::getDealerChipPosition(slot, reference, seat->directionPosition, isCentre, hasCards);
    const engine::Vec2 parent = node()->parent() != nullptr ? node()->parent()->worldPosition() : engine::Vec2{};
    // The target is a world position, so the parent's is subtracted: target (3, 1) under a parent
    // at (1, 1) gives (2, 0). This holds as long as the parent is neither scaled nor rotated.
    node()->transform().localPosition = target - parent;
}

// Both fields must be reset, since updateNeedsFrames keeps asking for frames while either one is
// set.
void DealerChip::stopDealerChipScalingAnimation()
{
    isScalingAnimationRunning = false;
    scalingIndex = 0;
}

// Runs the pulse as four legs counted by scalingIndex: even legs grow to 1.4, odd ones shrink to
// 1.0, which makes two pulses. From 1.0, a leg covers 0.4 at a rate of 0.7, so about 0.57 in the
// unit of deltaTime.
void DealerChip::update(double deltaTime)
{
    // The last leg leaves the index at 4 with the running flag still set, so one more update
    // arrives and ends the pulse here.
    if (scalingIndex >= 4) {
        stopDealerChipScalingAnimation();
        return;
    }
    if (!isScalingAnimationRunning) {
        return;
    }
    const float step = scalingGap * static_cast<float>(deltaTime);
    engine::Vec2& scale = node()->transform().scale;
    if (scalingIndex % 2 == 0) {
        scale = {scale.x + step, scale.y + step};
        if (scale.x >= targetToScaleUp) {
            // Snapping to the limit stops a long frame from overshooting, and the next leg starts
            // from an exact value.
            scale = {targetToScaleUp, targetToScaleUp};
            ++scalingIndex;
        }
    } else {
        scale = {scale.x - step, scale.y - step};
        if (scale.x <= targetToScaleDown) {
            scale = {targetToScaleDown, targetToScaleDown};
            ++scalingIndex;
        }
    }
}
