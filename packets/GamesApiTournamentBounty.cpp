// The bounty packets of a tournament table: bounties won after a hand, and the announcement of a
// mystery-bounty tournament's hidden bounties before it starts.
#include "packets/GamesApiTournament.h"

#include "core/Common.h"
#include "core/Format.h"
#include "core/LanguageText.h"
#include "core/TextReplace.h"
#include "core/PacketFields.h"
#include "core/inc_mode.h"
#include "platform/log/Log.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiPopup.h"
#include "popups/CommonUiSystemWidePopup.h"
#include "table/scene/CtrUIAniCombination.h"
#include "table/scene/GameView.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/AnimationView.h"
#include "table/seats/MysteryBountyView.h"
#include "table/seats/PlayView.h"
#include "table/seats/PlayerArea.h"

#include <string>
#include <utility>

namespace {

// In whole seconds of remainedTime, these bounds split an announcement that can play into four
// bands: above 20 a countdown comes first, 11 to 20 starts the long intro at once, 3 to 10 plays
// the short one, and 1 or 2 plays none.
constexpr int32_t kLongFormFrom = 11;
constexpr int32_t kCountdownAbove = 20;
constexpr int32_t kShortFormAbove = 2;

// Gives null when either the view or its animation view is missing, so callers need just one
// check.
MysteryBountyView* mysteryBountyOf(const GameView* view)
{
    const AnimationView* animations = view != nullptr ? view->animationView() : nullptr;
    return animations != nullptr ? animations->mysteryBountyView() : nullptr;
}

} // namespace

// Each entry is handled on its own: one for the user's seat can add to the total and open a
// message, and one with a "bounty" field can also update that seat's box.
void GamesApiTournament::receiveMessage_Bounties(TableTurn turn, const engine::Json& payload)
{
    tournamentModel* tournament = turn.tournament();
    const gameModel* model = turn.model();
    if (tournament == nullptr || model == nullptr) {
        return;
    }
    // Reset before the loop, so the total covers this packet alone: own Cash prizes of 500 and 250
    // leave 750, whatever stood there before. A packet without own Cash prizes leaves 0.
    tournament->totalBountyAwards = 0;
    PlayView* seats = turn.seats();
    GameView* view = turn.view();
    for (const engine::Json& entry : payload["bounties"].items()) {
        const int32_t seat = PacketFields::intOr(entry["seat"], -1);
        const engine::Json prize = entry["prize"];
        // An entry without a seat reads as -1; the range test keeps it from counting as the user's
        // even if mySeat is -1 too.
        const bool isMine = seat >= 0 && seat == model->mySeat;
        if (isMine && prize["type"].asString() == "Cash") {
            tournament->totalBountyAwards += PacketFields::longOr(prize["value"], 0);
        }
        if (isMine) {
            CommonUiPopup* box = view != nullptr ? view->messagePopup() : nullptr;
            if (box != nullptr) {
                const std::string text
                    = TextReplace::replaceAll(LanguageText::commonMessage("GT-bounty"), "%1", Common::getPrizes(prize, model->mode));
                box->openPopUpWithOneButton(text, inc_mode::ONE_CLOSE);
            }
        }
        // With isPKO set, any seat's box may be shown; otherwise the seat's player must be marked
        // as a bounty target. An entry without "bounty" leaves the box alone.
        if (entry.has("bounty") && seats != nullptr) {
            const PlayerArea* area = seats->player(seat);
            if (tournament->isPKO || (area != nullptr && area->isTargetBountyPlayer)) {
                seats->showPkoBoxWithPlayer(seat, true, PacketFields::longOr(entry["bounty"], 0));
            }
        }
    }
}

void GamesApiTournament::receiveMessage_AnnouncingRandomBounty(TableTurn turn, const engine::Json& payload)
{
    tournamentModel* tournament = turn.tournament();
    if (tournament == nullptr) {
        return;
    }
    // Set before the time check, so an announcement that arrives with no time left still marks the
    // animation as played.
    tournament->isMysteryBountyAniPlayed = true;
    const int32_t remainedTime = PacketFields::intOr(payload["remainedTime"], 0);
    if (remainedTime <= 0) {
        return;
    }
    const int32_t slot = turn.slot();
    const std::string text = LanguageText::findGameView("mysteryBounty", "announcing-popup").value_or("");
    GameView* view = turn.view();
    auto* banner = CommonUi::ofChannel<CommonUiSystemWidePopup>(slot);
    const PlayView* seats = turn.seats();
    // The intro needs a non-empty bounty distribution and at least one seated player. Failing
    // that, the banner alone runs for the full remainedTime.
    const bool canPlay = tournament->isMysteryBounty && tournament->randomBountyDistribution.isArray()
        && tournament->randomBountyDistribution.size() > 0 && seats != nullptr && seats->getSeatPlayerCount() > 0;
    if (!canPlay) {
        if (banner != nullptr) {
            banner->SetAlertMsg(true, text, remainedTime, "", {});
        }
        return;
    }
    CtrUIAniCombination* combination = CtrUIAniCombination::ctrUIAniCombination;
    if (remainedTime > kCountdownAbove) {
        if (banner == nullptr) {
            // Nothing can count down: the intro starts at once.
            if (combination != nullptr) {
                combination->startMysteryBountyAnimation(slot);
            }
            return;
        }
        // The queue stays held through the countdown: the turn goes back when the intro has
        // taken the table's lock, or, should the banner be replaced first, when its callback is
        // dropped (a snapshot's part owns no turn and hands nothing back).
        engine::Completion done = std::move(turn).completion();
        // The callback runs later, so it keeps the slot by value and looks the animation object up
        // again. It is mutable because handing the turn back moves done out of the capture.
        auto afterCountdown = [slot, done = std::move(done)](engine::Completion::Ending ending) mutable {
            CtrUIAniCombination* starter = CtrUIAniCombination::ctrUIAniCombination;
            // Any ending other than Called skips the intro, yet the turn is still handed back
            // below.
            if (ending == engine::Completion::Ending::Called && starter != nullptr) {
                starter->startMysteryBountyAnimation(slot);
            }
            std::move(done)();
        };
        // The banner counts only the part before the intro: with 50 s left it shows 30, and the
        // intro starts with 20 to go.
        banner->SetAlertMsg(true, text, remainedTime - kCountdownAbove, "GT-tournament-entering-time",
            engine::Completion(std::move(afterCountdown)).share<>());
        return;
    }
    if (remainedTime >= kLongFormFrom) {
        if (combination != nullptr) {
            combination->startMysteryBountyAnimation(slot);
        }
        return;
    }
    if (remainedTime > kShortFormAbove && combination != nullptr) {
        combination->startShortMysteryBountyAnimation(slot);
    }
    // Reached only with 10 s or less left, after the short intro or, at 1 or 2 s, without one; the
    // longer cases have returned above. The box is filled with the bounty pool either way.
    if (MysteryBountyView* mystery = mysteryBountyOf(view)) {
        mystery->setMysteryBountyBoxSnapshot(Format::CentFixFormat(tournament->bountyPool, false));
    }
}
