// The knock-out animation at a seat of a mystery-bounty tournament.
#include "table/seats/MysteryBountyKoVillainController.h"

#include "core/inc_mode.h"
#include "core/lib_sound.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "table/seats/MysteryBountyView.h"

#include <algorithm>

namespace {

// Plays a knock-out at a seat as a chain of timed stages that share one controller's state.
// Routines handle the waits and sprite frames: the villain's frames start the prize box, and the
// box's last frame starts the hold before the bounce. From there flags hand over to update, which
// fades the label, bounces the holder away, then creates and bounces the sparkle. The sparkle's
// end calls clearObjects, which hands the cleanup to the parent's view or, without one, removes
// the node itself.
constexpr engine::Vec2 kVillainSize{1.6F, 1.6F};
constexpr engine::Vec2 kBoxSize{1.6F, 0.6F};
constexpr engine::Vec2 kBoxOffset{0, -0.45F};
constexpr engine::Color kVillainColour = engine::Color::fromBytes(0x6A, 0x2C, 0x8E).withAlpha(0.85F);
constexpr engine::Color kBoxColour = engine::Color::fromBytes(0x3A, 0x1E, 0x5C);
constexpr engine::Color kPrizeColour = engine::Color::fromBytes(0xF5, 0xC8, 0x4C);
constexpr engine::Color kSparkleColour = engine::Color::fromBytes(0xFF, 0xF1, 0xB0);

std::string frameName(std::string_view prefix, int32_t frame)
{
    return std::string(prefix) + std::to_string(frame);
}

} // namespace

MysteryBountyKoVillainController* MysteryBountyKoVillainController::build(engine::Node* parent, const std::string& name)
{
    engine::Node* node = engine::UiBuilder::node(parent, name, kVillainSize);
    // The villain and box hang under this inner holder, so one scale change bounces both. The
    // sparkle goes on the outer node and stays visible when the holder is switched off.
    engine::UiBuilder::node(node, std::string(kKoVillainNode), kVillainSize);
    auto* controller = node->addComponent<MysteryBountyKoVillainController>();
    // A node just shown carries no knock-out yet.
    controller->fromSeat = -1;
    controller->displayBounty.clear();
    return controller;
}

// Inactive nodes are included because update deactivates the holder once its bounce is done.
engine::Node* MysteryBountyKoVillainController::koVillaninNode() const
{
    return node()->find(kKoVillainNode, engine::Lookup::IncludeInactive);
}

// The name selects the look: the prize box gets its own smaller size and colour. Parts start at
// scale 0.7 and ignore raycasts, so they do not take pointer input.
engine::Node* MysteryBountyKoVillainController::makePart(engine::Node* parent, std::string_view name, const std::string& sprite)
{
    const engine::Color colour = name == kSparkleName ? kSparkleColour : name == kPrizeBoxName ? kBoxColour : kVillainColour;
    engine::Image* image = engine::UiBuilder::panel(parent, std::string(name), name == kPrizeBoxName ? kBoxSize : kVillainSize,
        {}, colour, sprite);
    image->setRaycastTarget(false);
    image->node()->transform().scale = {kPartScale, kPartScale};
    return image->node();
}

void MysteryBountyKoVillainController::runAnimation(int32_t slot, const std::string& bounty, int32_t seat, engine::Vec2 seatPosition)
{
    m_slot = slot;
    channel = slot;
    displayBounty = bounty;
    fromSeat = seat;
    fromSeatPos = seatPosition;
    node()->setActive(true);
    node()->transform().localPosition = seatPosition;
    setWantsUpdate(true);
    engine::Node* holder = koVillaninNode();
    // A villain left from an earlier run is reused; destroyAllObjects nulls the pointer, so the
    // next run builds a new one.
    if (m_villain == nullptr) {
        m_villain = makePart(holder, kVillainName, frameName(kVillainSprite, 0));
    }
    m_villain->transform().localPosition = {};
    m_villain->setActive(true);
    if (lib_sound* sound = lib_sound::sound) {
        // Stopping before playing keeps a knock-out that follows closely from layering this sound
        // over itself.
        sound->stopSound(inc_mode::SOUND_MYSTERY_BOUNTY_PLAYER_MB);
        sound->playSound(slot, inc_mode::SOUND_MYSTERY_BOUNTY_PLAYER_MB);
    }
    currentFrameForPlayerSprites = 0;
    // The frame counter is a member, so an earlier routine must stop first or two loops would
    // advance the same counter.
    playerKoVillainRoutine.stop();
    playerKoVillainRoutine = startRoutine(villainFrames());
}

engine::Routine MysteryBountyKoVillainController::villainFrames()
{
    for (currentFrameForPlayerSprites = 0; currentFrameForPlayerSprites < kVillainFrames; ++currentFrameForPlayerSprites) {
        co_await engine::WaitSeconds(frameDelayForPlayerSprites);
        if (auto* image = m_villain != nullptr ? m_villain->getComponent<engine::Image>() : nullptr) {
            image->setSprite(frameName(kVillainSprite, currentFrameForPlayerSprites));
        }
        if (currentFrameForPlayerSprites == kBoxFromVillainFrame) {
            startPrizeBox();
        }
    }
}

void MysteryBountyKoVillainController::startPrizeBox()
{
    if (m_box == nullptr) {
        m_box = makePart(koVillaninNode(), kPrizeBoxName, frameName(kBoxSprite, 0));
        engine::Text* label = engine::UiBuilder::label(m_box, std::string(MysteryBountyKoVillainPrizeBoxController::kPrize),
            kBoxSize, {}, std::string(MysteryBountyKoVillainPrizeBoxController::kTemplateText), 0.3F, kPrizeColour);
        label->setRaycastTarget(false);
        m_box->addComponent<MysteryBountyKoVillainPrizeBoxController>();
    }
    m_box->transform().localPosition = kBoxOffset;
    // Sets the text and hides the label; labelDelay shows it again 0.2 s later, while the box
    // frames are still running.
    m_box->getComponent<MysteryBountyKoVillainPrizeBoxController>()->initPrizeBox(displayBounty);
    m_box->setActive(true);
    currentFrameForBoxSprites = 0;
    playerKoVillainPrizeBoxRoutine.stop();
    playerKoVillainPrizeBoxRoutine = startRoutine(boxFrames());
    playerKoVillainPrizeLabelRoutine.stop();
    playerKoVillainPrizeLabelRoutine = startRoutine(labelDelay());
}

// Twelve waits of 0.08 s take about 0.96 s. The bounce is requested only after the last frame, so
// its 4.2 s hold counts from the fully played box.
engine::Routine MysteryBountyKoVillainController::boxFrames()
{
    for (currentFrameForBoxSprites = 0; currentFrameForBoxSprites < kBoxFrames; ++currentFrameForBoxSprites) {
        co_await engine::WaitSeconds(frameDelayForBoxSprites);
        if (auto* image = m_box != nullptr ? m_box->getComponent<engine::Image>() : nullptr) {
            image->setSprite(frameName(kBoxSprite, currentFrameForBoxSprites));
        }
    }
    runBounceAnimation();
}

engine::Routine MysteryBountyKoVillainController::labelDelay()
{
    co_await engine::WaitSeconds(opacityDelayForBoxLabel);
    // The alpha goes to 0 before the label is activated, so it cannot flash at full strength
    // before the fade.
    setLabelAlpha(0);
    if (engine::Node* label = m_box != nullptr ? m_box->find(MysteryBountyKoVillainPrizeBoxController::kPrize, engine::Lookup::IncludeInactive) : nullptr) {
        label->setActive(true);
    }
    m_isFadingLabel = true;
}

// The value is remembered even when the box or label is gone, since update computes the next fade
// step from it.
void MysteryBountyKoVillainController::setLabelAlpha(float alpha)
{
    m_labelAlpha = alpha;
    engine::Node* label = m_box != nullptr ? m_box->find(MysteryBountyKoVillainPrizeBoxController::kPrize, engine::Lookup::IncludeInactive) : nullptr;
    if (auto* text = label != nullptr ? label->getComponent<engine::Text>() : nullptr) {
        text->setColor(text->color().withAlpha(alpha));
    }
}

void MysteryBountyKoVillainController::runBounceAnimation()
{
    playerKoVillainBounceRoutine.stop();
    playerKoVillainBounceRoutine = startRoutine(holdBeforeBounce());
}

engine::Routine MysteryBountyKoVillainController::holdBeforeBounce()
{
    co_await engine::WaitSeconds(bounceDelay);
    // The type is reset before the flag is raised, because update begins stepping as soon as it
    // sees the flag.
    bounceAniType = 0;
    isBounceAni = true;
}

bool MysteryBountyKoVillainController::bounce(engine::Node* target, int32_t& type, double deltaTime)
{
    engine::Vec2& scale = target->transform().scale;
    const auto step = static_cast<float>(deltaTime);
    if (type == 0) {
        const float next = scale.x + scalingUpGap * step;
        scale = next >= targetToScaleUp ? engine::Vec2{targetToScaleUp, targetToScaleUp} : engine::Vec2{next, next};
        type = next >= targetToScaleUp ? 1 : 0;
        return false;
    }
    const float next = scale.x - scalingDownGap * step;
    if (next <= targetToScaleDown) {
        scale = {targetToScaleDown, targetToScaleDown};
        type = 2;
        return true;
    }
    scale = {next, next};
    return false;
}

void MysteryBountyKoVillainController::update(double deltaTime)
{
    if (m_isFadingLabel) {
        const float next = m_labelAlpha + opacityGap * static_cast<float>(deltaTime);
        // At 2 per second the fade takes about half a second. A step that would pass 1 ends it
        // without being applied, so alpha never exceeds 1.
        if (next > 1) {
            m_isFadingLabel = false;
        } else {
            setLabelAlpha(next);
        }
    }
    if (isBounceAni) {
        engine::Node* holder = koVillaninNode();
        if (holder != nullptr && bounce(holder, bounceAniType, deltaTime)) {
            isBounceAni = false;
            holder->setActive(false);
            engine::Image* image = engine::UiBuilder::panel(node(), std::string(kSparkleName), kVillainSize, {}, kSparkleColour,
                std::string(bountySparkleSprite));
            image->setRaycastTarget(false);
            m_sparkle = image->node();
            m_sparkle->transform().scale = {kPartScale, kPartScale};
            bounceSparkleAniType = 0;
            isBounceSparkleAni = true;
        }
    }
    // The sparkle created above takes its first bounce step in this same call, growing from 0.7
    // towards 1.2.
    if (isBounceSparkleAni && m_sparkle != nullptr && bounce(m_sparkle, bounceSparkleAniType, deltaTime)) {
        isBounceSparkleAni = false;
        // Kept as the last action of update, since the cleanup can destroy the parts that the
        // steps above use.
        clearObjects();
    }
}

void MysteryBountyKoVillainController::StopPlayerKoVillainAni()
{
    playerKoVillainRoutine.stop();
    playerKoVillainRoutine = {};
}

void MysteryBountyKoVillainController::StopPlayerBoxAni()
{
    playerKoVillainPrizeBoxRoutine.stop();
    playerKoVillainPrizeBoxRoutine = {};
}

void MysteryBountyKoVillainController::StopPrizeLabelRoutine()
{
    playerKoVillainPrizeLabelRoutine.stop();
    playerKoVillainPrizeLabelRoutine = {};
}

void MysteryBountyKoVillainController::StopBounceRoutine()
{
    playerKoVillainBounceRoutine.stop();
    playerKoVillainBounceRoutine = {};
}

void MysteryBountyKoVillainController::StopSparkleRoutine()
{
    playerKoVillainSparkleRoutine.stop();
    playerKoVillainSparkleRoutine = {};
}

// Lowering the flags matters as much as stopping the routines: update works from the flags alone
// and would go on animating nodes about to be destroyed.
void MysteryBountyKoVillainController::stopAllAnimations()
{
    StopPlayerKoVillainAni();
    StopPlayerBoxAni();
    StopPrizeLabelRoutine();
    StopBounceRoutine();
    StopSparkleRoutine();
    stopAllRoutines();
    isBounceAni = false;
    isBounceSparkleAni = false;
    m_isFadingLabel = false;
}

void MysteryBountyKoVillainController::destroyAllObjects()
{
    // Each pointer is nulled after its node is destroyed, so the null checks elsewhere hold and a
    // second call does nothing.
    for (engine::Node** part : {&m_villain, &m_box, &m_sparkle}) {
        if (*part != nullptr) {
            (*part)->destroy();
            *part = nullptr;
        }
    }
}

void MysteryBountyKoVillainController::clearObjects()
{
    engine::Node* parent = node()->parent();
    auto* view = parent != nullptr ? parent->getComponent<MysteryBountyView>() : nullptr;
    if (view != nullptr) {
        // The view finds what to clear by seat number, so fromSeat must still hold the value given
        // to runAnimation.
        view->clearMysteryBountyKoVillainsObj(fromSeat);
    } else {
        stopAllAnimations();
        destroyAllObjects();
        node()->destroy();
    }
}

void MysteryBountyKoVillainPrizeBoxController::initPrizeBox(const std::string& displayPrize)
{
    engine::Node* label = node()->find(kPrize, engine::Lookup::IncludeInactive);
    auto* text = label != nullptr ? label->getComponent<engine::Text>() : nullptr;
    if (text == nullptr) {
        return;
    }
    // An empty prize leaves the label's current text, which is the template text on a newly built
    // box.
    if (!displayPrize.empty()) {
        text->setText(displayPrize);
    }
    label->setActive(false);
}
