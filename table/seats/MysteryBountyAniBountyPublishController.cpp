// The publish of a mystery-bounty tournament's prizes on the table.
#include "table/seats/MysteryBountyAniBountyPublishController.h"

#include "platform/animation/Animator.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "table/seats/AnimationReceiver.h"
#include "table/seats/inc_position.h"

#include <algorithm>
#include <string>

namespace {

// Plays a prize list as a timed sequence on one node. runAnimation keeps the list and callback and
// raises isBountyTitleAni; the next update fires the title's trigger, and two events in the title
// clip, passed on by an AnimationReceiver, lead to the boxes and then to the hold. The hold raises
// isBounceAni, after which update scales the whole node and endBounce hides it and runs the
// callback. A snapshot builds a still title and finished boxes within the call instead. Boxes are
// placed by maxCnt, so runAnimation sets it before they are made.
constexpr engine::Vec2 kTitleSize{3.6F, 0.7F};
constexpr engine::Color kTitleColour = engine::Color::fromBytes(0xF5, 0xC8, 0x4C);
constexpr engine::Color kBoxColour = engine::Color::fromBytes(0x3A, 0x1E, 0x5C);
constexpr engine::Color kLabelColour = engine::Color::kWhite;
constexpr engine::Color kPrizeColour = engine::Color::fromBytes(0xF5, 0xC8, 0x4C);
constexpr std::string_view kTitleSprite = "MysteryBountyTitle";
constexpr std::string_view kTitleFinalSprite = "MysteryBountyTitleFinal";
constexpr std::string_view kTitleClip = "BountyTitle";

// Anything that is not an array counts as 0 prizes, and a long list is cut: 25 entries give 20.
// Loops index the list by this count, so it must never exceed the real size.
int32_t countOf(const engine::Json& prizes)
{
    const int32_t size = prizes.isArray() ? static_cast<int32_t>(prizes.size()) : 0;
    return std::min(size, MysteryBountyAniBountyPublishController::kMaxPrizes);
}

void setScale(engine::Node* node, float scale)
{
    node->transform().scale = {scale, scale};
}

} // namespace

void MysteryBountyAniBountyPublishController::awake()
{
    setWantsUpdate(true);
}

void MysteryBountyAniBountyPublishController::runAnimation(
    const engine::Json& prizes, bool isSnapShotRun, CallbackAnimationFinished callback)
{
    // Returns before anything is stored: the callback passed with an empty list is dropped, and
    // the previous list, count and callback stay.
    if (countOf(prizes) == 0) {
        return;
    }
    // An empty callback does not replace one that is already waiting, so a snapshot request, which
    // passes {}, leaves the earlier caller's callback in place.
    if (callback) {
        m_callback = std::move(callback);
    }
    bountyPrizes = prizes;
    maxCnt = countOf(prizes);
    isSnapShot = isSnapShotRun;
    node()->setActive(true);
    if (isSnapShotRun) {
        if (m_title == nullptr) {
            m_title = makeTitle(true);
        }
        runPrizeBoxAnimation(prizes, true);
        return;
    }
    runTitleAnimation(false);
}

engine::Node* MysteryBountyAniBountyPublishController::makeTitle(bool isStill)
{
    engine::Image* image = engine::UiBuilder::panel(node(), std::string(kTitleName), kTitleSize, kTitlePosition,
        kTitleColour, std::string(isStill ? kTitleFinalSprite : kTitleSprite));
    image->setRaycastTarget(false);
    engine::Node* title = image->node();
    setScale(title, kTitleScale);
    engine::UiBuilder::label(title, "Text", kTitleSize, {}, "MYSTERY BOUNTY", 0.3F, kBoxColour)->setRaycastTarget(false);
    // A still title gets no Animator; update() looks the component up and skips the trigger when
    // there is none.
    if (!isStill) {
        auto* animator = title->addComponent<engine::Animator>();
        animator->addClip(engine::AnimationClip("Idle", 0, false));
        animator->setDefaultClip("Idle");
        engine::AnimationClip clip(std::string(kTitleClip), kTitleSeconds, false);
        // The timings overlap. With 20 boxes the last one appears at 0.4 + 19 * 0.1 = 2.3 s, after
        // the hold has begun at 1.6 s. Its labels need about 1.5 s more, to 3.8 s, well before the
        // bounce at 1.6 + 5 = 6.6 s. Check this sum when changing any of these durations.
        clip.addEvent(kBoxesStartSeconds, std::string(AnimationReceiver::kOnAniMysteryBounty),
            std::string(AnimationReceiver::kStartBountyPrizeBoxAni));
        clip.addEvent(kTitleSeconds, std::string(AnimationReceiver::kOnAniComplete),
            std::string(AnimationReceiver::kBountySafeTitleAni));
        animator->addClip(std::move(clip));
        animator->addTransition(std::string(engine::Animator::kAnyState), std::string(kTitleTrigger), std::string(kTitleClip));
        auto* relay = title->addComponent<AnimationReceiver>();
        // The relay refers back weakly, so it does not keep this controller alive. animationView
        // is handed over here and nowhere else, so it has to be set before the title is made.
        relay->mysteryBountyPublic = weakRef(this);
        relay->animationView = animationView;
    }
    title->setActive(true);
    return title;
}

void MysteryBountyAniBountyPublishController::runTitleAnimation(bool isSnapShotRun)
{
    // A start is already waiting for the next update, so a second request in between changes
    // nothing.
    if (isBountyTitleAni) {
        return;
    }
    if (m_title == nullptr) {
        m_title = makeTitle(isSnapShotRun);
    }
    // Only a request: update() clears the flag and fires the trigger, and updateNeedsFrames()
    // reports true while it is set.
    isBountyTitleAni = !isSnapShotRun;
}

void MysteryBountyAniBountyPublishController::runPrizeBoxAnimation(const engine::Json& prizes, bool isSnapShotRun)
{
    // Ends a row still being dealt out, so that two routines never add boxes side by side.
    prizeBoxRoutineObj.stop();
    if (isSnapShotRun) {
        for (int32_t idx = 1; idx <= countOf(prizes); ++idx) {
            createPrizeBox(idx, prizes[static_cast<std::size_t>(idx - 1)], true);
        }
        return;
    }
    prizeBoxRoutineObj = startRoutine(prizeBoxSteps(prizes));
}

// The list is taken by value because the coroutine outlives the call: a reference could dangle
// after the first wait. There is no wait after the last box, so 4 boxes take 0.3 s.
engine::Routine MysteryBountyAniBountyPublishController::prizeBoxSteps(engine::Json prizes)
{
    const int32_t count = countOf(prizes);
    for (int32_t idx = 1; idx <= count; ++idx) {
        createPrizeBox(idx, prizes[static_cast<std::size_t>(idx - 1)], false);
        if (idx < count) {
            co_await engine::WaitSeconds(kBoxGapSeconds);
        }
    }
}

// Expects 1 <= idx <= count. For 7 boxes first is 4, so box 4 gives {1, 3} and box 5 gives {2, 0}.
std::pair<int32_t, int32_t> MysteryBountyAniBountyPublishController::getLineWithIdx_(int32_t idx, int32_t count)
{
    // The first column takes the odd box: 7 boxes are 4 and 3.
    const int32_t first = (count + 1) / 2;
    return idx <= first ? std::make_pair(1, idx - 1) : std::make_pair(2, idx - 1 - first);
}

// The column counts from 1 and the origin table from 0. SPACING_POS_Y is negative, so place 3 lies
// 1.02 below its column's origin.
engine::Vec2 MysteryBountyAniBountyPublishController::getBountyPrizePos_(int32_t idx, int32_t count)
{
    const auto [line, place] = getLineWithIdx_(idx, count);
    const engine::Vec2 origin = inc_position::POS_MYSTERY_BOUNTY_PRIZE[static_cast<std::size_t>(line - 1)];
    return {origin.x, origin.y + SPACING_POS_Y * static_cast<float>(place)};
}

void MysteryBountyAniBountyPublishController::createPrizeBox(int32_t idx, const engine::Json& bountyPrize, bool isSnapShotRun)
{
    const std::string name = std::string(PREFIX_PRIZE_BOX_NAME) + "_" + std::to_string(idx);
    MysteryBountyPrizeBoxController* box = MysteryBountyPrizeBoxController::build(node(), name);
    box->initPrizeBox(bountyPrize, isSnapShotRun);
    // The split into columns follows maxCnt, not the list passed to runPrizeBoxAnimation. The max
    // keeps idx within the count when a box is made directly: with maxCnt 0, box 3 is placed as
    // the third of 3, at the top of column 2.
    box->node()->transform().localPosition = getBountyPrizePos_(idx, std::max(maxCnt, idx));
    m_prizeBoxList.push_back(box->node());
}

void MysteryBountyAniBountyPublishController::runBounceAnimation()
{
    // A repeated request starts the hold afresh instead of letting two holds run.
    bounceAniRoutine.stop();
    bounceAniRoutine = startRoutine(holdBeforeBounce());
}

void MysteryBountyAniBountyPublishController::runBounceAnimation(bool isSnapShotRun)
{
    if (!isSnapShotRun) {
        runBounceAnimation();
    }
}

engine::Routine MysteryBountyAniBountyPublishController::holdBeforeBounce()
{
    co_await engine::WaitSeconds(kHoldSeconds);
    // bounceAniType is the phase that update() steps through: 0 grows, 1 shrinks, 2 is at rest.
    bounceAniType = 0;
    isBounceAni = true;
}

void MysteryBountyAniBountyPublishController::update(double deltaTime)
{
    if (isBountyTitleAni) {
        isBountyTitleAni = false;
        if (auto* animator = m_title != nullptr ? m_title->getComponent<engine::Animator>() : nullptr) {
            animator->setTrigger(std::string(kTitleTrigger));
        }
    }
    if (!isBounceAni) {
        return;
    }
    // Scales the publish node itself, so title and boxes move as one. From 1 to 1.2 at 3 per
    // second takes about 0.07 s, then down to 0.01 at 5 per second about 0.24 s. Each phase clamps
    // to its target, so a long frame cannot overshoot.
    engine::Vec2& scale = node()->transform().scale;
    const auto step = static_cast<float>(deltaTime);
    if (bounceAniType == 0) {
        scale = {scale.x + scalingUpGap * step, scale.y + scalingUpGap * step};
        if (scale.x >= targetToScaleUp) {
            scale = {targetToScaleUp, targetToScaleUp};
            bounceAniType = 1;
        }
    } else if (bounceAniType == 1) {
        scale = {scale.x - scalingDownGap * step, scale.y - scalingDownGap * step};
        if (scale.x <= targetToScaleDown) {
            scale = {targetToScaleDown, targetToScaleDown};
            endBounce();
        }
    }
}

void MysteryBountyAniBountyPublishController::endBounce()
{
    isBounceAni = false;
    bounceAniType = 2;
    // The callback is taken out of the member first and called last, when the node is hidden and
    // back at full scale. It therefore runs once, and may start a new publish with its own
    // callback without that one being wiped here.
    CallbackAnimationFinished callback = std::exchange(m_callback, {});
    node()->setActive(false);
    setScale(node(), defaultScale);
    SetEnableAnimatorAll(false);
    if (callback) {
        callback();
    }
}

void MysteryBountyAniBountyPublishController::setMysteryBountyPublishSnapshot(const engine::Json& prizes, bool isSnapShotRun)
{
    // maxCnt is above 0 once a non-empty list has run, and clearing the objects does not reset it,
    // so this still works after a clear.
    if (maxCnt > 0) {
        runAnimation(prizes, isSnapShotRun, {});
    }
}

void MysteryBountyAniBountyPublishController::showBountyPublishSnapshot(bool isVisible)
{
    // Destroys the old title first; makeTitle would otherwise add a second one and lose the
    // pointer to the first. Boxes already made stay.
    stopAllAnimation();
    m_title = makeTitle(true);
    node()->setActive(isVisible);
}

// Removes the title but leaves the boxes, the node's scale and the waiting callback;
// clearObjectsNotParentClearCall() deals with those.
void MysteryBountyAniBountyPublishController::stopAllAnimation()
{
    if (m_title != nullptr) {
        m_title->destroy();
        m_title = nullptr;
    }
    isBountyTitleAni = false;
    prizeBoxRoutineObj.stop();
    bounceAniRoutine.stop();
    isBounceAni = false;
}

void MysteryBountyAniBountyPublishController::clearObjectsNotParentClearCall()
{
    node()->setActive(false);
    stopAllAnimation();
    for (engine::Node* box : m_prizeBoxList) {
        box->destroy();
    }
    m_prizeBoxList.clear();
    // Whatever was left of a title or box that another caller made goes too.
    for (engine::Node* child : node()->children()) {
        child->destroy();
    }
    setScale(node(), defaultScale);
    prizeBoxRoutineObj = {};
    bounceAniRoutine = {};
    // Dropped without being called: a cleared publish does not report that it finished.
    m_callback = {};
}

int32_t MysteryBountyAniBountyPublishController::GetChildCount() const
{
    int32_t count = 0;
    for (const engine::Node* child : node()->children()) {
        // A destroyed child can still be listed until its removal is carried out, so pending ones
        // are not counted.
        count += child->isDestroyPending() ? 0 : 1;
    }
    return count;
}

// Builds an entry with the two keys that initPrizeBox() reads.
engine::Json MysteryBountyAniBountyPublishController::addBountyPrize(int32_t entries, const std::string& displayBounty)
{
    engine::Json prize = engine::Json::object();
    prize.set("entries", entries);
    prize.set("displayBounty", displayBounty);
    return prize;
}

void MysteryBountyAniBountyPublishController::SetEnableAnimatorAll(bool isEnabled)
{
    for (engine::Node* child : node()->children()) {
        if (auto* animator = child->getComponent<engine::Animator>()) {
            animator->setEnabled(isEnabled);
        }
    }
}

// ---- One prize box ----

MysteryBountyPrizeBoxController* MysteryBountyPrizeBoxController::build(engine::Node* parent, const std::string& name)
{
    engine::Image* image = engine::UiBuilder::panel(parent, name, kSize, {}, kBoxColour, std::string(kSprite));
    image->setRaycastTarget(false);
    engine::Node* box = image->node();
    const float half = kSize.x / 2;
    // The texts start empty, so a key missing from the prize data leaves its label blank. The
    // count sits at x = -0.7 + 0.25 = -0.45, left of the amount.
    engine::UiBuilder::label(box, std::string(kEntries), {0.4F, kSize.y}, {-half + 0.25F, 0}, "", 0.16F, kLabelColour)
        ->setRaycastTarget(false);
    engine::UiBuilder::label(box, std::string(kPrize), {0.9F, kSize.y}, {0.2F, 0}, "", 0.16F, kPrizeColour)
        ->setRaycastTarget(false);
    return box->addComponent<MysteryBountyPrizeBoxController>();
}

void MysteryBountyPrizeBoxController::initPrizeBox(const engine::Json& prizeData, bool isSnapShot)
{
    auto* entries = child<engine::Text>(kEntries);
    auto* prize = child<engine::Text>(kPrize);
    if (entries != nullptr && prizeData.has("entries")) {
        entries->setText(std::to_string(prizeData["entries"].asInt()) + "x");
    }
    if (prize != nullptr && prizeData.has("displayBounty")) {
        prize->setText(prizeData["displayBounty"].asString());
    }
    if (isSnapShot) {
        if (auto* image = node()->getComponent<engine::Image>()) {
            image->setSprite(std::string(prizeBoxFinalSprite));
        }
        m_isFading = false;
        setLabels(true, 1);
        return;
    }
    m_waited = 0;
    m_isFading = true;
    setLabels(false, 0);
    setWantsUpdate(true);
}

void MysteryBountyPrizeBoxController::update(double deltaTime)
{
    if (!m_isFading) {
        return;
    }
    // The frame that completes the delay only switches the labels on at alpha 0; the fade starts a
    // frame later and takes about half a second at 2 per second.
    if (m_waited < kLabelDelaySeconds) {
        m_waited += deltaTime;
        if (m_waited < kLabelDelaySeconds) {
            return;
        }
        setLabels(true, 0);
        return;
    }
    const float next = m_alpha + opacityGap * static_cast<float>(deltaTime);
    if (next > 1) {
        m_isFading = false;
        return;
    }
    setLabels(true, next);
}

void MysteryBountyPrizeBoxController::setLabels(bool isShown, float alpha)
{
    m_alpha = alpha;
    for (std::string_view name : {kEntries, kPrize}) {
        // Hidden labels are inactive, so the lookup must include inactive nodes or they could
        // never be shown again.
        engine::Node* label = node()->find(name, engine::Lookup::IncludeInactive);
        auto* text = label != nullptr ? label->getComponent<engine::Text>() : nullptr;
        if (text == nullptr) {
            continue;
        }
        label->setActive(isShown);
        text->setColor(text->color().withAlpha(alpha));
    }
}

bool MysteryBountyPrizeBoxController::areLabelsShown() const
{
    // Looking at one label is enough, as setLabels() switches both together.
    const engine::Node* label = node()->find(kEntries, engine::Lookup::IncludeInactive);
    return label != nullptr && label->activeSelf();
}
