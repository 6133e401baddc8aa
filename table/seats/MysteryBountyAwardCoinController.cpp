// The award coin and the player coins of the long mystery-bounty announcement.
#include "table/seats/MysteryBountyAwardCoinController.h"

#include "core/inc_mode.h"
#include "core/lib_sound.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"
#include "table/scene/GameView.h"
#include "table/scene/TableSlot.h"
#include "table/scene/Tessary.h"
#include "table/scene/WorldPlacement.h"
#include "table/seats/PlayView.h"
#include "table/seats/PlayerArea.h"

#include <cmath>
#include <exception>
#include <string>

namespace {

// Plays the award coin's frames, then gives each seated player a coin that spins, flies to the
// avatar and shrinks away. startCoinAnimation starts the award routine, which at its end calls
// startPlayerCoinAnimation; that makes the coins, one frame routine per coin, and starts the
// seats' fire frames. update carries out the flight and the shrinking while isMoving and
// isShrinking are set. m_playerCoins and positions run in parallel: coin i flies to positions[i],
// so they must be filled and cleared together.
constexpr engine::Color kCoinColour = engine::Color::fromBytes(0xF2, 0xB7, 0x2E);
constexpr float kCloseEnough = 0.001F;
constexpr int32_t kMostSeats = 9;

std::string frameName(std::string_view prefix, int32_t frame)
{
    return std::string(prefix) + std::to_string(frame);
}

void setFrame(engine::Node* coin, const std::string& sprite)
{
    if (auto* image = coin != nullptr ? coin->getComponent<engine::Image>() : nullptr) {
        image->setSprite(sprite);
    }
}

// Blanks the coin but keeps its node; the destroy methods remove it later.
void clearPicture(engine::Node* coin)
{
    if (auto* image = coin != nullptr ? coin->getComponent<engine::Image>() : nullptr) {
        image->setSprite("");
        image->setAlpha(0);
    }
}

} // namespace

void MysteryBountyAwardCoinController::awake()
{
    TableSlot::listen(*this, channel);
    setWantsUpdate(true);
}

int32_t MysteryBountyAwardCoinController::getId() const
{
    return TableSlot::of(*this, channel);
}

void MysteryBountyAwardCoinController::startCoinAnimation(int32_t slot)
{
    // A negative slot means the current game channel; without a Tessary it stays negative.
    m_slot = slot < 0 && Tessary::tessary != nullptr ? Tessary::tessary->gameChannel : slot;
    destroyAwardCoin();
    engine::Image* image = engine::UiBuilder::panel(node(), std::string(kAwardCoinName), kAwardCoinSize, {},
        kCoinColour, frameName(kAwardCoinSprite, 0));
    image->setRaycastTarget(false);
    m_awardCoin = image->node();
    if (lib_sound* sound = lib_sound::sound) {
        sound->playSound(m_slot, inc_mode::SOUND_MYSTERY_BOUNTY_SPIN_COIN);
    }
    // Stops the frames of an earlier run, which would otherwise write to the new coin through
    // m_awardCoin and start the player coins early.
    awardCoinRoutine.stop();
    awardCoinRoutine = startRoutine(awardCoinFrames());
}

engine::Routine MysteryBountyAwardCoinController::awardCoinFrames()
{
    for (int32_t frame = 0; frame < kAwardCoinFrames; ++frame) {
        // The member is read again for every frame, so once destroyAwardCoin() has set it to null
        // the frame is skipped.
        setFrame(m_awardCoin, frameName(kAwardCoinSprite, frame));
        co_await engine::WaitSeconds(kAwardCoinFrameSeconds);
    }
    clearPicture(m_awardCoin);
    awardCoinRoutine = {};
    startPlayerCoinAnimation();
}

void MysteryBountyAwardCoinController::startPlayerCoinAnimation()
{
    if (lib_sound* sound = lib_sound::sound) {
        sound->playSound(m_slot, inc_mode::SOUND_MYSTERY_BOUNTY_PLAYER_COIN);
    }
    GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(getId()) : nullptr;
    PlayView* seats = view != nullptr ? view->playerView() : nullptr;
    // Without a table view there are no player coins and no fire frames; the sound has already
    // been started.
    if (seats == nullptr) {
        return;
    }
    std::vector<PlayerArea*> participants;
    destroyPlayerCoins();
    positions.clear();
    // Player coins are 0.2 smaller than this node's own scale: 1 gives 0.8.
    const float scale = node()->transform().scale.x - 0.2F;
    for (int32_t seat = 0; seat < kMostSeats; ++seat) {
        PlayerArea* area = seats->player(seat);
        // Empty seats are skipped, so an index in the coin list is not a seat number: with seats 2
        // and 5 taken, coin 1 belongs to seat 5.
        if (area == nullptr || !area->model_isSeat) {
            continue;
        }
        participants.push_back(area);
        const engine::Node* avatar = area->node()->find(PlayerArea::kAvatarBox, engine::Lookup::IncludeInactive);
        // A seat without an avatar box uses the centre of its area's node as target.
        positions.push_back(avatar != nullptr ? avatar->worldPosition() : area->node()->worldPosition());
        engine::Image* image = engine::UiBuilder::panel(node(), std::string(name__playerAwardCoin), kPlayerCoinSize, {},
            kCoinColour, frameName(kPlayerCoinSprite, 0));
        image->setRaycastTarget(false);
        engine::Node* coin = image->node();
        coin->transform().scale = {scale, scale};
        m_playerCoins.push_back(coin);
        // The handle keeps the routine started last; the earlier ones run on without one, which is
        // why stopAllAnimations() also calls stopAllRoutines().
        playerCoinRoutine = startRoutine(playerCoinFrames(coin));
    }
    seats->runMysteryBountyFireFrameAnimation(m_slot, participants);
}

engine::Routine MysteryBountyAwardCoinController::playerCoinFrames(engine::Node* coin)
{
    for (int32_t frame = 0; frame < kPlayerCoinFrames; ++frame) {
        setFrame(coin, frameName(kPlayerCoinSprite, frame));
        if (frame == kMoveFromFrame) {
            // Every coin's routine gets here, so 6 coins ask for the move 6 times, and likewise
            // for the shrinking at the end.
            startMoveCoinAnimation();
        }
        co_await engine::WaitSeconds(kPlayerCoinFrameSeconds);
    }
    shrinkAwardCoinAnimation();
}

void MysteryBountyAwardCoinController::update(double deltaTime)
{
    if (isMoving) {
        stepMove(deltaTime);
    }
    if (isShrinking) {
        stepShrink(deltaTime);
    }
}

void MysteryBountyAwardCoinController::stepMove(double deltaTime)
{
    try {
        // front() needs a coin, and positions[i] needs a partner for every coin, so an empty or
        // uneven pair of lists ends the flight.
        if (m_playerCoins.empty() || m_playerCoins.size() != positions.size()) {
            isMoving = false;
            return;
        }
        const engine::Vec2 first = m_playerCoins.front()->worldPosition() - positions.front();
        // The first coin decides for all: once it has arrived and is small enough, the others are
        // put on their targets, however far they still are. Both conditions count, so the flight
        // goes on while the first coin is at its target but still too big.
        if (std::hypot(first.x, first.y) <= kCloseEnough && m_playerCoins.front()->transform().scale.y <= kSmallestFlyingScale) {
            isMoving = false;
            for (std::size_t i = 0; i < m_playerCoins.size(); ++i) {
                WorldPlacement::setWorldPosition(m_playerCoins[i], positions[i]);
            }
            return;
        }
        const float reach = kMoveUnitsPerSecond * static_cast<float>(deltaTime);
        for (std::size_t i = 0; i < m_playerCoins.size(); ++i) {
            engine::Node* coin = m_playerCoins[i];
            const engine::Vec2 from = coin->worldPosition();
            const engine::Vec2 way = positions[i] - from;
            const float length = std::hypot(way.x, way.y);
            // A coin within reach lands exactly on its target. This also covers length 0, which
            // would otherwise be a division by zero. With 5 units left and a reach of 0.5, the
            // coin moves a tenth of the way.
            WorldPlacement::setWorldPosition(coin, length <= reach ? positions[i] : from + way * (reach / length));
            engine::Vec2& scale = coin->transform().scale;
            if (scale.y > kSmallestFlyingScale) {
                const float shrink = kFlyingShrinkPerSecond * static_cast<float>(deltaTime);
                scale = {scale.x - shrink, scale.y - shrink};
            }
        }
    } catch (const std::exception& error) {
        engine::log::warn(std::string("mystery bounty: the player coins stop where they are: ") + error.what());
        // An exception ends the flight instead of leaving update(); coins already moved in this
        // step keep their new place.
        isMoving = false;
    }
}

void MysteryBountyAwardCoinController::stepShrink(double deltaTime)
{
    const float shrink = kShrinkPerSecond * static_cast<float>(deltaTime);
    for (engine::Node* coin : m_playerCoins) {
        engine::Vec2& scale = coin->transform().scale;
        scale = {scale.x - shrink, scale.y - shrink};
        if (scale.y < 0) {
            // The first coin to fall below 0 ends the shrinking for all, but the loop goes on so
            // that the rest take the same step. All pictures are then blanked together.
            isShrinking = false;
        }
    }
    if (!isShrinking || m_playerCoins.empty()) {
        isShrinking = false;
        for (engine::Node* coin : m_playerCoins) {
            clearPicture(coin);
        }
    }
}

bool MysteryBountyAwardCoinController::isAnimationPlaying() const
{
    // The award coin's node outlives its frames, so this stays true after the last animation until
    // the coin is destroyed.
    return isMoving || isShrinking || m_awardCoin != nullptr || awardCoinRoutine.isRunning() || playerCoinRoutine.isRunning();
}

void MysteryBountyAwardCoinController::stopAllAnimations()
{
    awardCoinRoutine.stop();
    playerCoinRoutine.stop();
    awardCoinRoutine = {};
    playerCoinRoutine = {};
    // The other coins' frame routines go too.
    stopAllRoutines();
    isMoving = false;
    isShrinking = false;
}

void MysteryBountyAwardCoinController::destroyAwardCoin()
{
    if (m_awardCoin != nullptr) {
        m_awardCoin->destroy();
        m_awardCoin = nullptr;
    }
}

// Leaves positions as it is; callers clear it themselves, and stepMove() stops when the coin list
// is empty.
void MysteryBountyAwardCoinController::destroyPlayerCoins()
{
    for (engine::Node* coin : m_playerCoins) {
        coin->destroy();
    }
    m_playerCoins.clear();
}

void MysteryBountyAwardCoinController::destroyAllObjects()
{
    destroyAwardCoin();
    destroyPlayerCoins();
}

void MysteryBountyAwardCoinController::clearObjectsNotParentClearCall()
{
    // Routines stop first because playerCoinFrames() holds a plain pointer to its coin, and its
    // null check cannot tell that the node has been destroyed.
    stopAllAnimations();
    destroyAllObjects();
    positions.clear();
}
