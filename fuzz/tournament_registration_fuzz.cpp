// The tournament list's registration readers of outside input: the first line is a tournament
// element, the second the balances {"cash", "dollars", "play"}, each further line a lobby packet
// (ticket answers, re-entrance states, join and unjoin results) or an array of registered-game
// entries, handed to the list with the element selected. The buy-in method choice pays one entry
// at most once and the jackpot view's never more entries than asked; nothing throws.
#include "core/Global.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzScenes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Runners.h"
#include "platform/json/Json.h"
#include "platform/scene/Node.h"
#include "tournaments/lists/TournamentGamesController.h"
#include "tournaments/page/BuyInMethodChoice.h"

#include <string>
#include <vector>

namespace {

using engine::Json;
using Choice = BuyInMethodChoice;

// Runs arbitrary lobby packets through one long-lived tournament list and checks the payment
// choices that follow. The scene is built on the first input and kept, so whatever the list does
// not clear itself carries over to later inputs. Each input selects an element, feeds its packets
// to the list, copies the tickets and re-entrance state the list gathered into a choice input,
// then asks for a choice on both screens and for several jackpot entry counts. A last join attempt
// and one frame finish the input.
struct ListScene {
    engine::Engine engine;
    engine::TestRunner runner{engine};
    TournamentGamesController* list = nullptr;

    ListScene()
    {
        fuzz::useRepositoryWithoutNetwork(engine);
        engine::Node* root = engine.scenes().createRoot("Lobby");
        root->addComponent<Global>()->getLangInfo("eng");
        list = root->createChild("TournamentGames")->addComponent<TournamentGamesController>();
        runner.frames(1);
    }
};

ListScene& scene()
{
    static ListScene made;
    return made;
}

// Sums the four ways of paying. One ticket entry plus one cash entry gives 2 and fails; a choice
// of no entries must also have paid nothing.
void checkOneEntry(const Choice::Result& result, const std::string& element)
{
    const int32_t paid = result.ttEntryJoinCnt + result.stEntryJoinCnt + result.cashEntryJoinCnt + result.tdEntryJoinCnt;
    if (paid > 1 || result.entryJoinCnt < 0 || result.entryJoinCnt > 1 || (result.entryJoinCnt == 0 && paid != 0)) {
        fuzz::fail("one entry is paid once at most", element);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLogs();
    ListScene& made = scene();
    const std::vector<std::string_view> parts = fuzz::lines(fuzz::asText(data, size));
    const Json element = Json::parse(parts.size() > 0 ? parts[0] : std::string_view());
    const Json balances = Json::parse(parts.size() > 1 ? parts[1] : std::string_view());

    TournamentGamesController* list = made.list;
    list->selectedItem = element;
    Choice::Input input;
    input.element = element;
    input.cashAmount = balances["cash"].asInt(0);
    input.tournamentDollars = balances["dollars"].asInt(0);
    input.playMoney = balances["play"].asInt(0);
    // A pointer to the list's own map, so details that arrive with later packets are seen without
    // setting it again.
    input.ticketDetails = &list->useableTicketToDetails;
    for (std::size_t index = 2; index < parts.size(); ++index) {
        const Json packet = Json::parse(parts[index]);
        if (packet.isArray()) {
            // An array stands for registered-game entries and goes in as the last argument, with
            // the other six left empty.
            list->OnRegisteredTournamentGames({}, {}, {}, {}, {}, {}, packet.items());
        } else {
            list->onSocketMessage(packet);
        }
        const std::string game = element["gameNumber"].asString();
        // Looked up with find, so the check adds no entry to the list's map. A game without
        // tickets keeps what an earlier packet put into the input.
        if (auto found = list->useableGameToTickets.find(game); found != list->useableGameToTickets.end()) {
            input.usableTickets = found->second;
        }
        if (auto found = list->useableGameToStakingTicketsObj.find(game); found != list->useableGameToStakingTicketsObj.end()) {
            input.stakingTickets = found->second;
        }
        input.isReEnterPossible = element["isReEnterPossible"].asBool();
        input.isReEnterPeriod = true;
        input.reEnterOriginInfo = list->reEnterOriginInfo;
    }
    for (Choice::Screen screen : {Choice::Screen::Page, Choice::Screen::List}) {
        input.screen = screen;
        const Choice::Result one = Choice::choose(input);
        checkOneEntry(one, element.dump());
        // The results of these two calls are dropped; they run only to show that they return for
        // any input.
        Choice::isNothingPayableOnPage(input, one, false, false);
        Choice::ticketOnlyRefusalInList(input, one);
    }
    // The input still has the List screen from the loop above. Asking for 0 may give one entry, as
    // the limit is at least 1; asking for 3 and getting 4 fails.
    for (int32_t entries = 0; entries <= 4; ++entries) {
        const Choice::Result several = Choice::chooseJackpotEntries(input, entries);
        if (several.entryJoinCnt < 0 || several.entryJoinCnt > std::max(entries, 1) || several.cashEntryJoinCnt < 0
            || several.tdEntryJoinCnt < 0) {
            fuzz::fail("the jackpot view pays no more entries than asked", element.dump());
        }
    }
    list->tryJoin();
    made.runner.frames(1);
    return 0;
}
