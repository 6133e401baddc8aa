// The bomb-pot dealer round: before a bomb-pot hand the dealer button hops from taken seat to
// taken seat, fast at first and then slowing down, and comes to rest on the dealer's seat.
#include "table/seats/PlayView.h"

#include "core/inc_mode.h"
#include "core/lib_sound.h"
#include "table/seats/DealerChip.h"

#include <algorithm>
#include <array>
#include <random>
#include <utility>

namespace {

// The wait after each hop, in seconds.
constexpr std::array<float, 50> kBaseSteps{0.25F, 0.19F, 0.12F, 0.07F, 0.07F, 0.06F, 0.06F, 0.05F, 0.05F, 0.05F,
    0.04F, 0.04F, 0.038F, 0.038F, 0.038F, 0.038F, 0.038F, 0.038F, 0.038F, 0.038F, 0.038F, 0.038F, 0.039F, 0.04F,
    0.05F, 0.06F, 0.07F, 0.08F, 0.08F, 0.08F, 0.09F, 0.09F, 0.1F, 0.11F, 0.12F, 0.12F, 0.13F, 0.13F, 0.14F, 0.15F,
    0.17F, 0.17F, 0.19F, 0.2F, 0.3F, 0.4F, 0.44F, 0.4F, 0.4F, 0.44F};

constexpr int32_t kStartLow = 1;
constexpr int32_t kStartHigh = 99;

// The remainder in 0 .. count - 1, also for a negative value.
int32_t wrap(int32_t value, int32_t count)
{
    const int32_t rest = value % count;
    return rest < 0 ? rest + count : rest;
}

int32_t drawStart()
{
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int32_t>(kStartLow, kStartHigh)(generator);
}

} // namespace

std::vector<float> PlayView::bombPotDealerSteps(int32_t count, int32_t start, int32_t dealerIndex)
{
    std::vector<float> steps(kBaseSteps.begin(), kBaseSteps.end());
    if (count <= 0) {
        return steps;
    }
    const int32_t last = wrap(static_cast<int32_t>(kBaseSteps.size()) + start, count);
    const int32_t extra = wrap(dealerIndex - last, count) + 1;
    steps.insert(steps.begin() + kBombPotExtraStepAt, static_cast<std::size_t>(extra), kBombPotExtraStep);
    return steps;
}

void PlayView::startDealerRoundForBombPot(int32_t dealerSeat, CallbackStartDealerRoundForBombPot onEnd)
{
    engine::Completion done([onEnd = std::move(onEnd)] {
        if (onEnd) {
            onEnd();
        }
    });
    std::vector<int32_t> participants;
    for (PlayerArea* area : seats()) {
        if (area->model_isSeat) {
            participants.push_back(area->playerNum);
        }
    }
    std::sort(participants.begin(), participants.end());
    const auto count = static_cast<int32_t>(participants.size());
    if (count == 0) {
        // Nobody to hop over: the round is over before it starts.
        std::move(done)();
        return;
    }
    int32_t dealerIndex = -1;
    for (int32_t index = 0; index < count; ++index) {
        if (participants[static_cast<std::size_t>(index)] == dealerSeat) {
            dealerIndex = index;
        }
    }
    const int32_t start = wrap(bombPotStartDraw ? bombPotStartDraw() : drawStart(), count);
    bombpotDealerAniObj.stop();
    bombpotDealerAniObj = startRoutine(
        runDealerRoundForBombPot(std::move(participants), start, bombPotDealerSteps(count, start, dealerIndex), std::move(done)));
}

// A stop destroys the routine, and with it drops `done`, which still runs the callback once.
engine::Routine PlayView::runDealerRoundForBombPot(std::vector<int32_t> participants, int32_t start,
    std::vector<float> steps, engine::Completion done)
{
    const auto count = static_cast<int32_t>(participants.size());
    int32_t current = start;
    for (std::size_t step = 0; step < steps.size(); ++step) {
        setDealer(participants[static_cast<std::size_t>(current)]);
        current = wrap(current + 1, count);
        if (lib_sound::sound != nullptr && !lib_sound::sound->isSoundPlaying(inc_mode::SOUND_JACKPOTBEEP2)) {
            lib_sound::sound->playSound(getId(), inc_mode::SOUND_JACKPOTBEEP2);
        }
        if (step + 1 == steps.size()) {
            break;
        }
        co_await engine::WaitSeconds(steps[step]);
    }
    if (DealerChip* chip = dealerChip()) {
        chip->onFinishedFrameAnimation();
    }
    std::move(done)();
}
