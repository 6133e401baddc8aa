// The overlay over a rabbit card on the board.
#include "table/scene/RabbitCard.h"

#include "platform/animation/Animator.h"
#include "platform/scene/Node.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "table/scene/BoardCardLayer.h"
#include "table/scene/Card.h"
#include "table/scene/TableSlot.h"
#include "table/seats/AnimationReceiver.h"

namespace {

// Builds and runs the overlay with two animation nodes, of which the jumping one gives way to the
// opening one. startOpenRabbitCardAnimation only raises a flag; the next update hides the jumping
// node, shows the opening node and sets the animator's trigger once. The state lies in two public
// flags and m_isOpenTriggered, and updateNeedsFrames must mirror what update does with them.
// InitCard puts it all back, and has to run before the same overlay can open again.
constexpr std::string_view kIdle = "Idle";
constexpr std::string_view kJumpClip = "Jumping";
constexpr std::string_view kLastOpenFrame = "rabbit_card_open_last";
constexpr engine::Color kJumpTint = engine::Color::fromBytes(0xFF, 0xD5, 0x4F, 0x50);
constexpr engine::Color kOpenTint = engine::Color::fromBytes(0xFF, 0xFF, 0xFF, 0x30);

// Both animation nodes start inactive, so nothing shows until a flag or a start method asks for
// it. Their pictures take no touches, which leaves the card below reachable.
engine::Node* makeAnimation(engine::Node* overlay, std::string_view name, engine::Color tint)
{
    engine::Node* animation = overlay->createChild(std::string(name));
    animation->transform().size = Card::kSize;
    auto* image = animation->addComponent<engine::Image>();
    image->setColor(tint);
    image->setRaycastTarget(false);
    animation->setActive(false);
    return animation;
}

} // namespace

RabbitCard* RabbitCard::makeRabbitCard(engine::Node* board, const std::string& name)
{
    engine::Node* overlay = board->createChild(name);
    overlay->transform().size = Card::kSize;

    engine::Node* jumping = makeAnimation(overlay, kJumping, kJumpTint);
    auto* jumper = jumping->addComponent<engine::Animator>();
    engine::AnimationClip jump(std::string(kJumpClip), 0.8, true);
    jumper->addClip(std::move(jump));
    jumper->setDefaultClip(std::string(kJumpClip));

    engine::Node* opening = makeAnimation(overlay, kOpening, kOpenTint);
    auto* opener = opening->addComponent<engine::Animator>();
    // The zero-length idle clip is the default state, so activating the opening node plays nothing
    // until the trigger arrives.
    opener->addClip(engine::AnimationClip(std::string(kIdle), 0, false));
    engine::AnimationClip open(std::string(kOpenTrigger), kOpeningSeconds, false);
    // The sprite key sits at the clip's very end, 0.6 seconds in, the same moment as the event.
    open.addSprite(kOpeningSeconds, std::string(kLastOpenFrame));
    // The relay hands the end to the board.
    open.addEvent(kOpeningSeconds, std::string(kOpenTrigger));
    opener->addClip(std::move(open));
    opener->setDefaultClip(std::string(kIdle));
    // One name serves as the clip, the trigger and the event. Leaving from any state means the
    // trigger works whatever the animator is playing.
    opener->addTransition(std::string(engine::Animator::kAnyState), std::string(kOpenTrigger), std::string(kOpenTrigger));
    opening->addComponent<AnimationReceiver>();

    overlay->setActive(false);
    return overlay->addComponent<RabbitCard>();
}

void RabbitCard::awake()
{
    TableSlot::listen(*this, channel);
    setWantsUpdate(true);
}

void RabbitCard::start()
{
    if (channel < 0) {
        channel = getId();
    }
    engine::Node* opening = openRabbitCardAnimation();
    auto* relay = opening != nullptr ? opening->getComponent<AnimationReceiver>() : nullptr;
    // A relay that already has its board keeps it. The lookup expects the BoardCardLayer on the
    // overlay's direct parent.
    if (relay != nullptr && relay->boardCardLayer.get() == nullptr && node()->parent() != nullptr) {
        if (BoardCardLayer* board = node()->parent()->getComponent<BoardCardLayer>()) {
            relay->boardCardLayer = board->weakRef(board);
        }
    }
}

int32_t RabbitCard::getId() const
{
    return TableSlot::of(*this, channel);
}

void RabbitCard::onChannel(int32_t _channel)
{
    channel = _channel;
}

engine::Node* RabbitCard::jumpingRabbitCardAnimation() const
{
    // The lookup must include inactive nodes, because makeAnimation creates the node hidden.
    return node()->find(kJumping, engine::Lookup::IncludeInactive);
}

engine::Node* RabbitCard::openRabbitCardAnimation() const
{
    return node()->find(kOpening, engine::Lookup::IncludeInactive);
}

engine::Animator* RabbitCard::openRabbitCardAnimator() const
{
    engine::Node* opening = openRabbitCardAnimation();
    return opening != nullptr ? opening->getComponent<engine::Animator>() : nullptr;
}

void RabbitCard::update(double /*deltaTime*/)
{
    engine::Node* jumping = jumpingRabbitCardAnimation();
    if (isJumpingRabbitCardAnimation && jumping != nullptr) {
        jumping->setActive(true);
    }
    if (!isOpenRabbitCardAnimation) {
        return;
    }
    // Opening wins over jumping: with both flags set, the node shown a few lines above is hidden
    // again in the same frame.
    if (jumping != nullptr && jumping->activeSelf()) {
        jumping->setActive(false);
        isJumpingRabbitCardAnimation = false;
    }
    if (engine::Node* opening = openRabbitCardAnimation()) {
        opening->setActive(true);
    }
    // The opening plays once: its trigger is set the first frame it shows.
    if (engine::Animator* opener = openRabbitCardAnimator(); opener != nullptr && !m_isOpenTriggered) {
        opener->setTrigger(std::string(kOpenTrigger));
        m_isOpenTriggered = true;
    }
}

// Returns true only while update would still change something. Jumping alone needs one frame,
// until its node is active; opening needs frames until jumping is off, the opening node is active
// and the trigger is set. A new step in update needs its condition here too, or it may never run.
bool RabbitCard::updateNeedsFrames() const
{
    const engine::Node* jumping = jumpingRabbitCardAnimation();
    if (isJumpingRabbitCardAnimation && !isOpenRabbitCardAnimation) {
        return jumping != nullptr && !jumping->activeSelf();
    }
    if (!isOpenRabbitCardAnimation) {
        return false;
    }
    const engine::Node* opening = openRabbitCardAnimation();
    return (jumping != nullptr && (jumping->activeSelf() || isJumpingRabbitCardAnimation))
        || (opening != nullptr && !opening->activeSelf())
        || (!m_isOpenTriggered && openRabbitCardAnimator() != nullptr);
}

void RabbitCard::startJumpingRabbitCardAnimation()
{
    engine::Node* jumping = jumpingRabbitCardAnimation();
    if (jumping != nullptr && !jumping->activeSelf()) {
        jumping->setActive(true);
    }
}

// With isUnfinished the last opening frame appears at once: the animator is disabled so that it
// cannot replace the sprite, and the open flag stays as it was, so this path sets no trigger.
// Otherwise the flag leaves the work to update. A call while the opening node is already active
// does nothing.
void RabbitCard::startOpenRabbitCardAnimation(bool isUnfinished)
{
    engine::Node* opening = openRabbitCardAnimation();
    if (opening == nullptr || opening->activeSelf()) {
        return;
    }
    engine::Animator* opener = openRabbitCardAnimator();
    if (isUnfinished) {
        if (engine::Node* jumping = jumpingRabbitCardAnimation(); jumping != nullptr && jumping->activeSelf()) {
            jumping->setActive(false);
        }
        if (opener != nullptr) {
            opener->setEnabled(false);
        }
        opening->setActive(true);
        if (auto* image = opening->getComponent<engine::Image>()) {
            image->setSprite(std::string(kLastOpenFrame));
        }
        return;
    }
    if (opener != nullptr) {
        opener->setEnabled(true);
    }
    isOpenRabbitCardAnimation = true;
}

// Drops a trigger the animator has not used yet. m_isOpenTriggered stays set, so update does not
// fire it again.
void RabbitCard::ResetOpenRabbitCardAni()
{
    if (engine::Animator* opener = openRabbitCardAnimator()) {
        opener->resetTrigger(kOpenTrigger);
    }
}

void RabbitCard::InitCard()
{
    if (engine::Node* jumping = jumpingRabbitCardAnimation()) {
        jumping->setActive(false);
    }
    if (engine::Node* opening = openRabbitCardAnimation()) {
        opening->setActive(false);
        if (auto* image = opening->getComponent<engine::Image>()) {
            image->setSprite("");
        }
    }
    // The animator stays disabled until startOpenRabbitCardAnimation enables it for a played
    // opening.
    if (engine::Animator* opener = openRabbitCardAnimator()) {
        opener->setEnabled(false);
        opener->resetTrigger(kOpenTrigger);
    }
    // Left set, this flag would make update show the opening node again on its next run.
    isOpenRabbitCardAnimation = false;
    m_isOpenTriggered = false;
}
