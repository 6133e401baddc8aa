// The play-it-safe offer of a table's action pad.
#include "table/controls/PlayItSafeView.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/device/BrowserOpener.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "table/scene/CtrUI.h"
#include "table/scene/TableSlot.h"
#include "table/scene/Tessary.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Builds and runs the panel that offers one player a fixed amount and shows a waiting message when
// there is no offer. showPlayItSafeIt picks the panel, fills in the accept caption and starts the
// countdown; update then slides "Move" in or out and tidies up when it arrives. Three flags carry
// the state: isOpened chooses the slide's target, isMoving keeps update working, and m_isAnswerDue
// lets one press or the time-out send an answer. Both routes end in answer, which passes the
// choice to CtrUI. The node tree from build must keep its names, since parts are looked up by
// path.
constexpr std::string_view kCountdownKey = "playItSafeCountdown";
constexpr std::string_view kGlowTrigger = "Glow_Run";
constexpr std::string_view kGlowIdle = "Idle";
constexpr std::string_view kGlowClip = "Glow";
constexpr std::string_view kInfoIconCaption = "?";
constexpr float kArrival = 0.001F;

constexpr engine::Color kPanel = engine::Color::fromBytes(0x14, 0x1B, 0x24);
constexpr engine::Color kText = engine::Color::kWhite;
constexpr engine::Color kAccept = engine::Color::fromBytes(0x2F, 0xA8, 0x4F);
constexpr engine::Color kDecline = engine::Color::fromBytes(0x5A, 0x63, 0x6E);
constexpr engine::Color kGlow = engine::Color::fromBytes(0xF5, 0xC8, 0x4C);

// Gives an empty string when Global is not there yet or the key is missing, so callers can set a
// caption without checking first.
std::string viewText(std::string_view section, std::string_view key)
{
    return LanguageText::find(Global::global != nullptr ? Global::global->langGameView : engine::Json(), section, key)
        .value_or(std::string());
}

} // namespace

// Creates the whole tree hidden, with "Move" at the same offset as the "HidePos" marker, so that
// the first opening slides in from the side. Texts stay empty here; awake and showPlayItSafeIt
// fill them.
PlayItSafeView* PlayItSafeView::build(engine::Node* parent, engine::Vec2 size, engine::Vec2 position)
{
    engine::Node* panel = engine::UiBuilder::node(parent, "PlayItSafeView", size, position);
    engine::Node* move = engine::UiBuilder::node(panel, "Move", size);
    // The glow is a coloured halo behind the panel; its resting picture is none.
    engine::Image* glow = engine::UiBuilder::panel(move, "Glow", size + engine::Vec2{0.16F, 0.16F}, {}, kGlow.withAlpha(0.5F));
    // The halo is larger than the panel by 0.08 on each side and must not catch presses meant for
    // what lies there.
    glow->setRaycastTarget(false);
    auto* animator = glow->node()->addComponent<engine::Animator>();
    animator->addClip(engine::AnimationClip(std::string(kGlowIdle), 0, false));
    animator->setDefaultClip(std::string(kGlowIdle));
    animator->addClip(engine::AnimationClip(std::string(kGlowClip), 1.2, true));
    // From whatever state the animator is in, the trigger leads to the glow clip. Until
    // startGlowAnimation sets it, the animator rests in the idle clip.
    animator->addTransition(std::string(engine::Animator::kAnyState), std::string(kGlowTrigger), std::string(kGlowClip));
    glow->node()->setActive(false);

    engine::Node* player = engine::UiBuilder::panel(move, "PlayerPanel", size, {}, kPanel)->node();
    engine::UiBuilder::label(player, "InfoLabel", {size.x - 0.9F, 0.4F}, {-0.3F, size.y / 2 - 0.28F}, "", 0.19F, kText)
        ->setAutoSize(0.1F, 0.19F);
    engine::UiBuilder::label(player, "TimeLabel", {0.5F, 0.4F}, {size.x / 2 - 0.35F, size.y / 2 - 0.28F}, "", 0.22F, kGlow);
    // The two buttons mirror each other. With a width of 4 each is 1.75 wide and centred at -0.95
    // and 0.95, which leaves 0.15 between them and 0.175 to the panel's edges.
    const engine::Vec2 buttonSize{size.x / 2 - 0.25F, 0.5F};
    engine::UiBuilder::button(player, "NoBtn", buttonSize, {-size.x / 4 + 0.05F, -size.y / 2 + 0.4F}, kDecline, "", 0.18F, kText);
    engine::UiBuilder::button(player, "RunBtn", buttonSize, {size.x / 4 - 0.05F, -size.y / 2 + 0.4F}, kAccept, "", 0.18F, kText);
    // The captions are found with inactive nodes included and shrink from 0.18 to 0.1 at the
    // least, so long translations still fit.
    for (std::string_view name : {"NoBtn/Text", "RunBtn/Text"}) {
        if (auto* caption = player->find(name, engine::Lookup::IncludeInactive)->getComponent<engine::Text>()) {
            caption->setAutoSize(0.1F, 0.18F);
        }
    }
    engine::UiBuilder::button(player, "InfoIcon", {0.3F, 0.3F}, {-size.x / 2 + 0.25F, size.y / 2 - 0.28F}, kDecline,
        std::string(kInfoIconCaption), 0.18F, kText);
    player->setActive(false);

    engine::Node* observer = engine::UiBuilder::panel(move, "ObserverPanel", {size.x, size.y * 0.6F}, {}, kPanel)->node();
    engine::UiBuilder::label(observer, "WaitingLabel", {size.x - 0.2F, size.y * 0.6F - 0.1F}, {}, "", 0.18F, kText)
        ->setAutoSize(0.1F, 0.18F);
    observer->setActive(false);

    engine::UiBuilder::node(panel, "CenterPos", {0, 0}, {});
    // Off the felt's right edge.
    engine::UiBuilder::node(panel, "HidePos", {0, 0}, {7, 0});
    // This must equal the "HidePos" offset above, or the first slide would start somewhere other
    // than where closing ends.
    move->transform().localPosition = {7, 0};
    panel->setActive(false);
    // The component is added last, because awake reads the markers and connects the buttons and so
    // needs the finished tree.
    return panel->addComponent<PlayItSafeView>();
}

// Reads the slide's two end positions from the markers and keeps the glow's resting picture for
// stopGlowAnimation. A missing marker leaves that position at its default of zero.
void PlayItSafeView::awake()
{
    TableSlot::listen(*this, channel);
    SetLocalizableString();
    if (const engine::Node* marker = part("HidePos")) {
        closedPosition = marker->transform().localPosition;
    }
    if (const engine::Node* marker = part("CenterPos")) {
        openedPosition = marker->transform().localPosition;
    }
    if (const engine::Node* glow = part("Move/Glow")) {
        if (const auto* image = glow->getComponent<engine::Image>()) {
            m_glowDefaultImg = image->sprite();
        }
    }
    // A path without a node or without a Button is passed over, so a tree lacking one button still
    // works with the others.
    const auto connect = [this](std::string_view path, void (PlayItSafeView::*press)()) {
        engine::Node* found = part(path);
        if (auto* button = found != nullptr ? found->getComponent<engine::Button>() : nullptr) {
            button->onClick.connect([this, press] { (this->*press)(); });
        }
    };
    connect("Move/PlayerPanel/RunBtn", &PlayItSafeView::OnClickRunButton);
    connect("Move/PlayerPanel/NoBtn", &PlayItSafeView::OnClickNoButton);
    connect("Move/PlayerPanel/InfoIcon", &PlayItSafeView::OnClickInfoIcon);
}

int32_t PlayItSafeView::getId() const
{
    return TableSlot::of(*this, channel);
}

// With no Tessary the view counts as shown; otherwise its slot must be the current game channel.
bool PlayItSafeView::isShownTable() const
{
    return Tessary::tessary == nullptr || Tessary::tessary->gameChannel == getId();
}

// Moving to another slot can hide or reveal the panel. A closed panel stays visible while its
// slide is still under way.
void PlayItSafeView::onChannel(int32_t slot)
{
    channel = slot;
    node()->setActive(isShownTable() && (isOpened || isMoving));
}

// Opens one of two panels and replaces whatever was up before. The old countdown is stopped first
// in both cases, so an earlier offer's ticks cannot run into the new state. An array leads to the
// offer; anything else, null included, leads to the waiting panel, which gets no countdown.
void PlayItSafeView::showPlayItSafeIt(const engine::Json& actions, int32_t seconds)
{
    isOpened = true;
    isMoving = true;
    setWantsUpdate(true);
    stopTimer();
    node()->setActive(isShownTable());
    if (!actions.isArray()) {
        showPart("Move/PlayerPanel", false);
        showPart("Move/ObserverPanel", true);
        return;
    }
    for (std::size_t at = 0; at < actions.size(); ++at) {
        const engine::Json action = actions[at];
        // The first entry with this flag and a given chip value wins, and the loop ends there.
        if (action["flag"].isString() && action["flag"].asString() == "PlayItSafe" && PacketFields::isGiven(action["chip"])) {
            playItSafeAmount = PacketFields::longOr(action["chip"], playItSafeAmount);
            std::string label = viewText("playItSafe", "take-now");
            const std::string amount = Format::CentLongFlexFormatWithCent(playItSafeAmount, true, getId());
            const std::size_t at = label.find("%1");
            // The amount takes the place of "%1", or follows the text when there is no
            // placeholder: "Take %1 now" with 5 gives "Take 5 now", while "Take now" gives "Take
            // now 5". The capitals come afterwards, so the placeholder search sees the text as
            // translated.
            label = at != std::string::npos ? label.replace(at, 2, amount) : label + " " + amount;
            if (engine::Text* caption = text("Move/PlayerPanel/RunBtn/Text")) {
                caption->setText(Format::ToUpperAscii(label));
            }
            break;
        }
    }
    m_isAnswerDue = true;
    runTimer(seconds);
    showPart("Move/PlayerPanel", true);
    showPart("Move/ObserverPanel", false);
}

// Only turns the slide towards the open position. Choosing a panel, starting a countdown and
// activating the node are left to showPlayItSafeIt.
void PlayItSafeView::openLayer()
{
    isOpened = true;
    isMoving = true;
    setWantsUpdate(true);
}

// Starts the slide out; update hides the panels once it has arrived. The player's panel is still
// visible on the way, but with isOpened and m_isAnswerDue cleared its buttons do nothing.
void PlayItSafeView::closeLayer()
{
    isOpened = false;
    isMoving = true;
    setWantsUpdate(true);
    // A closed offer is no longer answered: its countdown must not answer for the player.
    stopTimer();
    m_isAnswerDue = false;
}

// All conditions are needed: the panel is meant to be open, no answer has gone out, and the
// player's panel rather than the waiting one is switched on.
bool PlayItSafeView::isAnswerable() const
{
    const engine::Node* player = part("Move/PlayerPanel");
    return isOpened && m_isAnswerDue && player != nullptr && player->activeSelf();
}

void PlayItSafeView::OnClickRunButton()
{
    if (!isAnswerable()) {
        return;
    }
    // Switching to the waiting panel stops the countdown before the answer goes out. The null
    // actions leave playItSafeAmount untouched, so the next line still sends the amount that was
    // offered.
    showPlayItSafeIt(engine::Json(), kWaitingTimeout);
    answer("PlayItSafe", playItSafeAmount);
}

void PlayItSafeView::OnClickNoButton()
{
    if (!isAnswerable()) {
        return;
    }
    showPlayItSafeIt(engine::Json(), kWaitingTimeout);
    // Declining carries no amount, so the chip value is -1, as for the time-out.
    answer("NoPlayItSafe", -1);
}

// Reading the information is not an answer: the countdown goes on and the offer stays open.
void PlayItSafeView::OnClickInfoIcon()
{
    const std::string url = Global::global != nullptr
        ? Format::ToString(Global::global->websiteConfig["siteUrl"]["game"]["playItSafeInfo"])
        : std::string();
    if (url.empty()) {
        engine::log::warn("play it safe: the site names no information page");
        return;
    }
    engine().services().browser().open(url);
}

// Shows the starting value at once and ticks a second later. Stopping first keeps a repeated call
// from leaving two countdowns under the same key.
void PlayItSafeView::runTimer(int32_t seconds)
{
    stopTimer();
    timeout = seconds;
    if (engine::Text* label = text("Move/PlayerPanel/TimeLabel")) {
        label->setText(std::to_string(timeout));
    }
    invokeRepeating(std::string(kCountdownKey), 1, 1, [this] { updateTimer(); });
}

// Zero is displayed for a full second before the offer lapses. Starting from 3, the ticks show 2,
// 1 and 0, and the fourth tick closes the panel and answers.
void PlayItSafeView::updateTimer()
{
    if (timeout > 0) {
        --timeout;
        if (engine::Text* label = text("Move/PlayerPanel/TimeLabel")) {
            label->setText(std::to_string(timeout));
        }
        return;
    }
    stopTimer();
    isOpened = false;
    isMoving = true;
    setWantsUpdate(true);
    // When the answer has already been given or withdrawn, the panel just slides away and nothing
    // is sent.
    if (!m_isAnswerDue) {
        return;
    }
    // The time-out answer is the one the server has always received for an offer left alone.
    answer("NoShowCards", -1);
}

void PlayItSafeView::stopTimer()
{
    cancelInvoke(kCountdownKey);
}

bool PlayItSafeView::isTimerRunning() const
{
    return isInvoking(kCountdownKey);
}

void PlayItSafeView::startGlowAnimation()
{
    engine::Node* glow = part("Move/Glow");
    if (glow == nullptr) {
        return;
    }
    // The node is hidden at rest and has to be active before its animator is triggered.
    glow->setActive(true);
    if (auto* animator = glow->getComponent<engine::Animator>()) {
        animator->setTrigger(std::string(kGlowTrigger));
    }
}

void PlayItSafeView::stopGlowAnimation()
{
    engine::Node* glow = part("Move/Glow");
    if (glow == nullptr) {
        return;
    }
    if (auto* animator = glow->getComponent<engine::Animator>()) {
        // Clearing the trigger before going back to idle keeps an unused one from starting the
        // glow again later.
        animator->resetTrigger(kGlowTrigger);
        animator->play(kGlowIdle);
    }
    if (auto* image = glow->getComponent<engine::Image>()) {
        // The clip may have left another picture on the image, so the one saved in awake is put
        // back.
        image->setSprite(m_glowDefaultImg);
    }
    glow->setActive(false);
}

bool PlayItSafeView::isGlowing() const
{
    const engine::Node* glow = part("Move/Glow");
    return glow != nullptr && glow->activeSelf();
}

// The accept caption is not set here, because it contains the amount and is written with each
// offer. The decline caption is borrowed from the "runittwice" section.
void PlayItSafeView::SetLocalizableString()
{
    if (engine::Text* label = text("Move/PlayerPanel/InfoLabel")) {
        label->setText(viewText("playItSafe", "want-to-play-it-safe"));
    }
    if (engine::Text* label = text("Move/ObserverPanel/WaitingLabel")) {
        label->setText(Format::replaceNewLine(viewText("playItSafe", "waiting-msg")));
    }
    if (engine::Text* label = text("Move/PlayerPanel/NoBtn/Text")) {
        label->setText(Format::ToUpperAscii(viewText("runittwice", "no")));
    }
}

// Withdraws the offer without closing it: no time-out follows and presses are ignored, but the
// panel stays where it is.
void PlayItSafeView::stopTimersAndAnimations()
{
    stopTimer();
    m_isAnswerDue = false;
}

void PlayItSafeView::update(double deltaTime)
{
    if (!isMoving) {
        setWantsUpdate(false);
        return;
    }
    engine::Node* move = part("Move");
    if (move == nullptr) {
        isMoving = false;
        return;
    }
    const engine::Vec2 target = isOpened ? openedPosition : closedPosition;
    const engine::Vec2 from = move->transform().localPosition;
    const float dx = target.x - from.x;
    const float dy = target.y - from.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // A negative frame time counts as zero, so the panel never moves away from its target.
    const float step = kSlideSpeed * static_cast<float>(std::max(deltaTime, 0.0));
    engine::Vec2 next = target;
    if (distance > step && distance > 0) {
        next = {from.x + dx / distance * step, from.y + dy / distance * step};
    }
    move->transform().localPosition = next;
    const float left = std::hypot(target.x - next.x, target.y - next.y);
    if (left >= kArrival) {
        return;
    }
    isMoving = false;
    move->transform().localPosition = target;
    setWantsUpdate(false);
    if (isOpened) {
        // The glow waits until the panel has come to rest.
        startGlowAnimation();
        return;
    }
    stopTimer();
    showPart("Move/PlayerPanel", false);
    showPart("Move/ObserverPanel", false);
    stopGlowAnimation();
    // Hiding the view itself comes last, after its panels and glow have been reset for the next
    // opening.
    node()->setActive(false);
}

// Unlike isAnswerable, this also looks at the parents, so it is false while the view's own node is
// hidden.
bool PlayItSafeView::isPlayerPanelShown() const
{
    const engine::Node* found = part("Move/PlayerPanel");
    return found != nullptr && found->activeInHierarchy();
}

bool PlayItSafeView::isObserverPanelShown() const
{
    const engine::Node* found = part("Move/ObserverPanel");
    return found != nullptr && found->activeInHierarchy();
}

std::string PlayItSafeView::timeText() const
{
    const engine::Text* label = text("Move/PlayerPanel/TimeLabel");
    return label != nullptr ? label->text() : std::string();
}

std::string PlayItSafeView::runButtonText() const
{
    const engine::Text* label = text("Move/PlayerPanel/RunBtn/Text");
    return label != nullptr ? label->text() : std::string();
}

engine::Vec2 PlayItSafeView::slidePosition() const
{
    const engine::Node* move = part("Move");
    return move != nullptr ? move->transform().localPosition : engine::Vec2{};
}

// Inactive nodes are included because both panels and the glow start out hidden and could not be
// switched on otherwise. The path is relative to the view's node.
engine::Node* PlayItSafeView::part(std::string_view path) const
{
    return node()->find(path, engine::Lookup::IncludeInactive);
}

engine::Text* PlayItSafeView::text(std::string_view path) const
{
    engine::Node* found = part(path);
    return found != nullptr ? found->getComponent<engine::Text>() : nullptr;
}

void PlayItSafeView::showPart(std::string_view path, bool isShown) const
{
    if (engine::Node* found = part(path)) {
        found->setActive(isShown);
    }
}

// The flag is cleared before sending, so a further press or a late tick cannot answer the same
// offer again. Without a CtrUI nothing is sent, yet the offer still counts as answered.
void PlayItSafeView::answer(const std::string& flag, int64_t chip)
{
    m_isAnswerDue = false;
    if (CtrUI::ctrUI != nullptr) {
        CtrUI::ctrUI->sendSelection(getId(), flag, chip, "", false);
    }
}
