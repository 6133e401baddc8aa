// The tournament page's information panels: the container's slide and outside tap, and each
// panel's rows from fixed data (more information with its links, prize pool and all prizes,
// qualifiers, ranking, structure, tables and players with observing a table).
#include "tests/tournaments/TournamentPageFixture.h"

#include "core/Format.h"
#include "core/LanguageText.h"
#include "lobby/HeaderController.h"
#include "platform/device/RecordingBrowserOpener.h"
#include "platform/scene/Node.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tournaments/lists/PanelRows.h"
#include "tournaments/page/TournamentDetailPanel.h"

#include <gtest/gtest.h>

namespace testtournaments {
namespace {

using engine::Json;

std::string tournamentText(std::string_view key)
{
    return LanguageText::websiteView2("tournament", key);
}
// The same lookup for the wording shared between pages.
std::string commonText(std::string_view key)
{
    return LanguageText::websiteView2("global-common", key);
}

// Takes one column out of a panel's rows for comparison. A row too short for it gives an empty
// text, so the result keeps one entry per row and a missing cell shows up as a difference.
std::vector<std::string> cells(const std::vector<PanelRowTexts>& rows, std::size_t column)
{
    std::vector<std::string> found;
    for (const PanelRowTexts& row : rows) {
        found.push_back(column < row.cells.size() ? row.cells[column] : "");
    }
    return found;
}

// The page is open on a scheduled tournament when a test starts, with its panels still closed. A
// test binds data to a panel or goes through the page's handlers, opens it and reads the public
// rows and labels.
class TournamentPanelsTest : public TournamentPageFixture {
protected:
    void SetUp() override
    {
        enterConnectedLobby();
        answerBalance(250000, 0);
        openPage();
        answerGame(scheduled(kGame));
    }

    template <class Panel>
    Panel* panelOf(engine::Node* node) const
    {
        return node->getComponent<Panel>();
    }
    TournamentRankingPanelController* ranking() const { return panelOf<TournamentRankingPanelController>(page()->rankingTransform); }
    TournamentStructurePanelController* structure() const { return panelOf<TournamentStructurePanelController>(page()->structurePanelTransform); }
    TournamentPrizePoolPanelController* prizePool() const { return panelOf<TournamentPrizePoolPanelController>(page()->prizePoolPanelTransform); }
    TournamentTablesAndPlayersPanelController* tables() const
    {
        return panelOf<TournamentTablesAndPlayersPanelController>(page()->tablesAndPlayersPanelTransform);
    }
    // A panel has two layers: the container, its node's parent, is shown and hidden as a whole and
    // receives the outside taps, while the body is the sheet that slides inside it.
    static engine::Node* containerOf(const TournamentDetailPanel* panel) { return panel->node()->parent(); }
    // Returns whether something took the tap. With a position the tap lands at that point, which
    // is what tells the sheet from the area around it.
    bool press(engine::Node* node, std::optional<engine::Vec2> at = std::nullopt)
    {
        return at ? engine.services().events().press(node, *at) : engine.services().events().press(node);
    }
    engine::Node* pageButton(const char* name) const { return page()->panelButtonsTransform->find(name); }
};

TEST_F(TournamentPanelsTest, APanelSlidesInOverItsDimAndAnOutsideTapSlidesItOut)
{
    auto* header = lobby->headerView->getComponent<HeaderController>();
    TournamentRankingPanelController* panel = ranking();
    ASSERT_FALSE(containerOf(panel)->activeSelf());
    // Goes through the real button and the event system, so the button's wiring is tested along
    // with the slide.
    ASSERT_TRUE(press(pageButton("Ranking")));
    EXPECT_TRUE(containerOf(panel)->activeSelf());
    EXPECT_TRUE(panel->isMoving);
    EXPECT_TRUE(header->dim->node()->activeSelf());
    // The sheet rises from below the bottom edge to the same distance above it.
    EXPECT_FLOAT_EQ(panel->openedPosition.y, -panel->closedPosition.y);
    EXPECT_LT(panel->closedPosition.y, 0);
    runner.frames(1);
    // One frame is a sixtieth of a second and the dim gains 2.8 per second, so it stands at about
    // 0.047. At that rate the limit of 0.35 is reached after 0.125 s.
    EXPECT_NEAR(panel->dimAlpha(), 2.8F / 60, 1e-4);
    // The sheet covers 220 units in its first frame, counted from the closed position.
    EXPECT_NEAR(panel->bodyPosition().y, panel->closedPosition.y + 220.0F, 1e-2);
    runner.advance(1);
    EXPECT_FALSE(panel->isMoving);
    EXPECT_EQ(panel->bodyPosition().y, panel->openedPosition.y);
    EXPECT_FLOAT_EQ(panel->dimAlpha(), 0.35F);
    // The header carries a dim of its own, which has to reach the same strength or the top of the
    // screen would look lighter than the rest.
    EXPECT_FLOAT_EQ(header->dim->color().a, 0.35F);

    // A tap on the sheet (or on a row in it) closes nothing; one above it starts the slide-out.
    const engine::Vec2 sheet = panel->body->worldPosition();
    // The tap may well be taken by something in the sheet, so its result alone proves nothing;
    // what must not happen is that a slide begins.
    EXPECT_FALSE(press(containerOf(panel), sheet) && panel->isMoving);
    EXPECT_TRUE(panel->isOpened);
    // World y grows upwards, so half the height above the centre is the sheet's top edge, and 20
    // more units lie outside it.
    const float above = sheet.y + panel->body->transform().size.y / 2 + 20;
    ASSERT_TRUE(press(containerOf(panel), engine::Vec2{sheet.x, above}));
    EXPECT_FALSE(panel->isOpened);
    EXPECT_TRUE(panel->isMoving);
    // The header's dim goes as soon as closing starts, while the container stays until the sheet
    // has left the screen.
    EXPECT_FALSE(header->dim->node()->activeSelf());
    EXPECT_TRUE(containerOf(panel)->activeSelf());
    runner.advance(1);
    EXPECT_FALSE(panel->isMoving);
    EXPECT_FALSE(panel->body->activeSelf());
    EXPECT_FALSE(containerOf(panel)->activeSelf());
    // The sheet is parked at the closed position, which is where the next opening starts from.
    EXPECT_EQ(panel->bodyPosition().y, panel->closedPosition.y);
    // A tap while it is hidden does nothing.
    EXPECT_FALSE(press(containerOf(panel), engine::Vec2{sheet.x, above}));

    // Opening a panel already at its open place ends the slide in the first frame.
    panel->openPanel();
    // The body is moved to its target after openPanel, because opening is what starts the slide.
    // The next frame finds nothing left to cover and also sets the dim to its full strength.
    panel->placeBody(panel->openedPosition);
    runner.frames(1);
    EXPECT_FALSE(panel->isMoving);
    EXPECT_FLOAT_EQ(panel->dimAlpha(), 0.35F);

    // The header's back button lets an open panel slide out before it leaves the page.
    panel->closePanel(true);
    // The immediate close above leaves the panel ready to be opened again through the page's own
    // handler.
    page()->OnClickRankingBtn();
    runner.advance(1);
    header->OnClickBackButton();
    EXPECT_FALSE(panel->isOpened);
    runner.advance(1);
    EXPECT_FALSE(containerOf(panel)->activeSelf());
    // One press of the back button was used up by the panel, so the page itself is still there.
    EXPECT_TRUE(page()->node()->activeInHierarchy());
    page()->OnClickRankingBtn();

    // Leaving the page closes every panel at once.
    leavePage();
    // No time has passed since the panel was opened again, so leaving has to close it in the
    // middle of its slide, without any animation.
    EXPECT_FALSE(containerOf(panel)->activeSelf());
    EXPECT_FALSE(panel->body->activeSelf());
}

TEST_F(TournamentPanelsTest, ClosesHideTheirContainersAsEachPanelDoes)
{
    // The structure panel's animated close hides its container at once; an immediate close
    // leaves it shown. The prize pool's waits for the end of the slide.
    TournamentStructurePanelController* panel = structure();
    // Opened directly on the panel, not through the page, since the container's visibility alone
    // is under test.
    panel->openPanel();
    runner.advance(1);
    panel->closePanel(false);
    EXPECT_FALSE(containerOf(panel)->activeSelf());
    panel->openPanel();
    // Closed in the same moment as it was opened, with no frame in between, so the immediate close
    // also has to cope with a slide that has just begun.
    panel->closePanel(true);
    EXPECT_TRUE(containerOf(panel)->activeSelf());
    EXPECT_FALSE(panel->body->activeSelf());

    TournamentPrizePoolPanelController* pool = prizePool();
    page()->OnClickPrizePoolBtn();
    runner.advance(1);
    pool->closePanel(false);
    // The container still has to be visible here, or the prize pool's slide-out could not be seen.
    EXPECT_TRUE(containerOf(pool)->activeSelf());
    runner.advance(1);
    EXPECT_FALSE(containerOf(pool)->activeSelf());
}

TEST_F(TournamentPanelsTest, MoreInformationTurnsSpanTagsIntoLinksAndOpensOnlyWebAddresses)
{
    // The memos are raw strings, so \n and \t are a backslash and a letter, as they arrive in the
    // text. The first becomes a line break and the second disappears, as do quotes and a lone
    // backslash, which leaves two spaces before "ok".
    const struct {
        const char* memo;
        // An empty optional means that the text could not be turned into links, as with a span
        // that has no data-href.
        std::optional<std::string> shown;
    } cases[] = {
        {R"(Say "hi"\nthere\tnow \ ok)", "Say hi<br>therenow  ok"},
        {R"(See <span class="a" data-href="https://example.org/x?a=1">rules</span> now)",
            R"(See <link="https://example.org/x?a=1"><color=#00B3ED><u>rules</u></color></link> now)"},
        {R"(<span class="nothing">rules</span>)", std::nullopt},
        // The memo binding's links keep the one form the rich text reads.
        {R"(<link="https://example.org/r"><color=#00B3ED><u>R</u></color></link>)",
            R"(<link="https://example.org/r"><color=#00B3ED><u>R</u></color></link>)"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(TournamentMoreInfoPanelController::MigrateMsg(each.memo), each.shown) << each.memo;
    }

    auto* panel = panelOf<TournamentMoreInfoPanelController>(page()->moreInfoPanelTransform);
    panel->bindText(R"(Read the <link="https://example.org/rules"><color=#00B3ED><u>Rules</u></color></link>)");
    const std::string kept = panel->boundText();
    panel->bindText(R"(<span class="x">broken</span>)");
    // A text that cannot be converted leaves the one before in place instead of emptying the
    // panel.
    EXPECT_EQ(panel->boundText(), kept);
    // The link is read from the parsed text, which shows that the markup was understood and not
    // merely stored.
    ASSERT_EQ(panel->text->content().links().size(), 1u);
    EXPECT_EQ(panel->text->content().links()[0].id, "https://example.org/rules");

    EXPECT_FALSE(panel->openLink("javascript:alert(1)"));
    EXPECT_FALSE(panel->openLink("file:///etc/passwd"));
    EXPECT_TRUE(panel->openLink("https://example.org/rules"));
    EXPECT_TRUE(panel->openLink("www.example.org"));
    EXPECT_EQ(browser->openedUrls(), (std::vector<std::string>{"https://example.org/rules", "https://www.example.org"}));
}

TEST_F(TournamentPanelsTest, PrizePoolLinesPlacesPaidAndRows)
{
    TournamentPrizePoolPanelController* panel = prizePool();
    // The prizes are out of order on purpose, and place 2 has no displayAward, so its text has to
    // come from the name inside its prizes.
    std::vector<Json> prizes{Json::parse(R"({"place": 4, "places": "4 - 9", "displayPlace": "4-9", "displayAward": "$10"})"),
        Json::parse(R"({"place": 1, "places": "1", "displayPlace": "1", "displayAward": "$100"})"),
        Json::parse(R"({"place": 2, "places": "2 - 3", "displayPlace": "2-3", "prizes": [{"value": {"name": {"@contents": {"eng": "Seat"}}}}]})")};
    const Json game = Json::parse(R"({"bountyEnable": true, "state": "Running"})");
    const Json detail = Json::parse(R"({"displayPrizePool": "$500", "displayRegularPrizePool": "$400", "displayBountyPrizePool": "$100"})");
    const std::string paid = Format::ToUpperAscii(commonText("PlacesPaid"));
    // Binding hands the data over and opening builds the texts from it, so each case below binds
    // first and then opens again.
    panel->bindDataSets(game, detail, &prizes, false, false, false, false, "", "", "", false);
    panel->openPanel();
    // With bounties enabled there are three lines, for the total, regular and bounty pools, and
    // the fourth label is hidden.
    EXPECT_EQ(panel->textLineCount, 3);
    EXPECT_EQ(panel->firstPrizePoolLabel->text(), Format::ToUpperAscii(tournamentText("TotalPrizePool")) + ": $500");
    EXPECT_FALSE(panel->fourthPrizePoolLabel->node()->activeSelf());
    // The number of paid places is the end of the last range: "4 - 9" gives 9.
    EXPECT_EQ(panel->paidBoxText->text(), paid + "  : 9");
    EXPECT_EQ(cells(panel->rows, 0), (std::vector<std::string>{"1", "2-3", "4-9"}));
    EXPECT_EQ(cells(panel->rows, 1), (std::vector<std::string>{"$100", "Seat", "$10"}));
    // The list is passed by pointer and sorted in place, so the caller sees the new order too.
    EXPECT_EQ(prizes.front()["place"].asInt(), 1) << "the page's own list is sorted";
    // Three lines: 650/700 of the full height.
    EXPECT_FLOAT_EQ(panel->body->transform().size.y, panel->originalSize.y * 650 / 700);

    // Time-based and live events show no amounts.
    panel->bindDataSets(Json::object(), detail, &prizes, false, false, false, true, "", "", "", false);
    panel->openPanel();
    EXPECT_EQ(panel->firstPrizePoolLabel->text(), Format::ToUpperAscii(tournamentText("PrizePool")) + ": ");
    // No number and no colon follow the heading here, whereas the other flag tested below keeps
    // the colon.
    EXPECT_EQ(panel->paidBoxText->text(), paid + " ");
    panel->bindDataSets(Json::object(), detail, &prizes, false, false, true, false, "", "", "", false);
    panel->openPanel();
    EXPECT_EQ(panel->paidBoxText->text(), paid + "  : ");

    // A day-1 flight with cash back shows its multi-day view and no rows.
    const Json flight = Json::parse(R"({"displayGroup": ["MultiDay"], "upperTournamentNumber": 7, "state": "Running"})");
    // The flight is known by its "MultiDay" group together with an upper tournament number. The
    // three texts are passed in ready for display.
    panel->bindDataSets(flight, detail, &prizes, false, true, false, false, "Chip leader $50", "1-10", "$20", false);
    panel->openPanel();
    EXPECT_TRUE(panel->multidayContainer->activeSelf());
    // The prizes were bound as before, but this view leaves them out of the rows.
    EXPECT_TRUE(panel->rows.empty());
    EXPECT_EQ(panel->multiDay1PrizeText->text(), "$20");

    std::vector<Json> none;
    panel->bindDataSets(game, detail, &none, false, false, false, false, "", "", "", false);
    panel->openPanel();
    // An empty list is a known result and reads 0, unlike the cases above where the number is left
    // out.
    EXPECT_EQ(panel->paidBoxText->text(), paid + ": 0");

    auto* all = panelOf<TournamentAllPrizesPanelController>(page()->allPrizesPanelTransform);
    all->bindDataSets({Json::parse(R"({"place": 1, "displayAward": "$100"})"), Json::parse(R"({"place": 2, "displayAward": "$50"})"),
        Json::parse(R"({"place": 3, "displayAward": "$25"})")});
    all->openPanel();
    const std::string place = tournamentText("Place");
    // All prizes form one text with breaks between the entries and none after the last.
    EXPECT_EQ(all->prizesText->text(), place + " 1: $100<br>" + place + " 2: $50<br>" + place + " 3: $25");
}

TEST_F(TournamentPanelsTest, QualifiersListTheOpenOnesAndOpenTheirPage)
{
    auto* panel = panelOf<TournamentQualifiersPanelController>(page()->qualifiersPanelTransform);
    std::map<std::string, Json> records;
    // Builds a qualifier on a scheduled tournament. The state and buy-in are set after the extra
    // fields, so they win over anything given there.
    const auto qualifier = [](int game, const char* state, const char* extra = "{}") {
        Json record = scheduled(game, extra);
        record.set("state", state);
        record.set("buyInMethods", Json::parse(R"({"buyIn": 1000, "buyInFee": 100})"));
        return record;
    };
    records["a"] = qualifier(11, "Registering");
    records["b"] = qualifier(12, "Cancelled");
    records["c"] = qualifier(13, "Finished");
    records["d"] = qualifier(14, "Registering", R"({"displayGroup": ["Zone"]})");
    records["e"] = qualifier(15, "Announced", R"({"gameType": "7Stud"})");
    records["f"] = qualifier(16, "Hidden");
    // The key list sets the order, so "e" comes before "a". The cancelled, finished and hidden
    // ones drop out, which leaves games 15, 11 and 14.
    panel->bindDataSets({"e", "a", "b", "c", "d", "f"}, records);
    panel->openPanel();
    ASSERT_EQ(panel->rows.size(), 3u);
    EXPECT_EQ(panel->rows[0]["gameNumber"].asInt(), 15);
    EXPECT_EQ(panel->rows[1]["gameNumber"].asInt(), 11);
    // Amounts are in hundredths, 1000 and 100, and are written here with two decimals.
    EXPECT_EQ(TournamentQualifiersPanelController::buyInText(panel->rows[1]), "$10.00 + $1.00");
    // A fast-fold qualifier, and stud for a player outside the next phase, open nothing.
    panel->OnClickRow(2);
    // Row 2 is game 14 in the "Zone" group and row 0 is game 15, a stud game. The page has to stay
    // on its own tournament after both clicks.
    panel->OnClickRow(0);
    EXPECT_EQ(page()->gameNumber, kGame);
    panel->OnClickRow(1);
    EXPECT_EQ(page()->gameNumber, 11);
    // The choice is also stored in the shared state, not just in the page.
    EXPECT_EQ(state->selectedBigLobbyGameNumber, 11);
    EXPECT_TRUE(panel->rows.empty()) << "opening another page closes the panel";
}

TEST_F(TournamentPanelsTest, RankingRowsInOrderWithBountiesFlightsDealsAndFinishedPlayers)
{
    TournamentRankingPanelController* panel = ranking();
    std::map<std::string, Json> ranks;
    ranks["x"] = Json::parse(R"({"displayName": "cat", "displayRank": 3, "orderRank": "00003-300002", "rank": 3,
        "displayChip": "Finished", "displayAward": "$5", "displayBounty": "$1", "dealt": true})");
    // The map's keys run against the ranking: x is third and y is first. A panel that followed the
    // map's order would fail the checks on rows 0 and 2.
    ranks["y"] = Json::parse(R"({"displayName": "ann", "displayRank": 1, "orderRank": "00001-300000", "displayChip": "5,000",
        "displayBounty": "$2", "displayFlight": "$7", "dealt": true})");
    ranks["z"] = Json::parse(R"({"displayName": "bob", "displayRank": 2, "orderRank": "00002-300001", "displayChip": "4,000",
        "displayBounty": "$3"})");
    panel->bindDataSets(ranks, {}, false, true, true, true);
    // Set by hand after binding and before opening, since opening is what builds the rows and the
    // deal view.
    panel->dealMakingDealt = true;
    panel->openPanel();
    ASSERT_EQ(panel->rows.size(), 3u);
    EXPECT_EQ(panel->rows[0].player, "ann");
    // A finished player has no chips, so the chips column shows the award instead, in a text
    // colour of its own.
    EXPECT_EQ(panel->rows[2].chips, "$5");
    EXPECT_EQ(panel->rows[2].textColour, engine::Color::fromHtml("#008400"));
    EXPECT_EQ(panel->rows[0].background, engine::Color::fromHtml("#103300"));
    EXPECT_EQ(panel->rows[2].background, engine::Color::fromHtml("#103300"));
    // The deal background belongs to the rows marked as dealt, ann and cat. Bob is not part of the
    // deal and keeps no special background.
    EXPECT_FALSE(panel->rows[1].background.has_value());
    EXPECT_TRUE(panel->dealMaking->activeSelf());
    // The switch appears because both bounties and flights were bound; with flights alone, further
    // down, it is hidden.
    EXPECT_TRUE(panel->bountyToggleBtn->activeSelf());
    // The switch shows the flights, and again the bounties.
    EXPECT_EQ(panel->bountyLabel->text(), panel->bountyML);
    panel->onBountyToggleBtnClicked();
    EXPECT_EQ(panel->bountyLabel->text(), panel->flightML);
    // The switch has to rebuild the rows as well as the heading, or the column would show bounties
    // under the flights' title.
    EXPECT_TRUE(panel->rows[0].showsFlight);
    panel->onBountyToggleBtnClicked();
    EXPECT_EQ(panel->bountyLabel->text(), panel->bountyML);
    EXPECT_FALSE(panel->rows[0].showsFlight);
    panel->closePanel(true);

    // Flights without bounties: the heading without "$", the flight in place of the bounty.
    panel->bindDataSets(ranks, {}, false, false, true, false);
    panel->openPanel();
    EXPECT_FALSE(panel->bountyToggleBtn->activeSelf());
    EXPECT_TRUE(panel->rows[0].showsFlight);
    // Bob has no flight amount, so his row has nothing to show in that column.
    EXPECT_FALSE(panel->rows[1].showsFlight);
    EXPECT_EQ(panel->bountyLabel->text().find('$'), std::string::npos);
    panel->closePanel(true);

    // During registration only the names, and without bounty or flight the rank column moves
    // right while the panel is open and back when it closes.
    const float rankAt = panel->rankLabel->node()->transform().localPosition.x;
    panel->bindDataSets(ranks, {}, true, false, false, false);
    panel->openPanel();
    // The ranks hold real numbers, but during registration they are left blank.
    EXPECT_EQ(panel->rows[0].rank, "");
    // The rows have to move by the same amount as the heading, or the numbers would no longer
    // stand below it.
    EXPECT_FLOAT_EQ(panel->rows[0].rankShift, static_cast<float>(panel->RANK_PUSH_POS_X_AMOUNT));
    EXPECT_FLOAT_EQ(panel->rankLabel->node()->transform().localPosition.x, rankAt + static_cast<float>(panel->RANK_PUSH_POS_X_AMOUNT));
    panel->closePanel(false);
    // Checked straight after an animated close, without a frame in between: the heading returns to
    // its place as soon as closing starts. If it did not, each opening would push it further to
    // the right.
    EXPECT_FLOAT_EQ(panel->rankLabel->node()->transform().localPosition.x, rankAt);
}

TEST_F(TournamentPanelsTest, ALongRankingBindsOnlyTheRowsInView)
{
    std::map<std::string, Json> ranks;
    // Names count from 0 and ranks from 1, so the last row is "player 9999" with rank 10000.
    for (int index = 0; index < 10000; ++index) {
        Json row = Json::object();
        row.set("displayName", "player " + std::to_string(index));
        row.set("rank", index + 1);
        row.set("displayRank", index + 1);
        row.set("displayChip", "100");
        ranks[std::to_string(index)] = row;
    }
    TournamentRankingPanelController* panel = ranking();
    panel->bindDataSets(ranks, {}, false, false, false, false);
    panel->openPanel();
    ASSERT_EQ(panel->rows.size(), 10000u);
    const auto bound = panel->rowList->boundRows();
    // All 10000 rows exist as data, but nodes are made just for those in view; building one for
    // each would make a long ranking slow to open.
    EXPECT_LT(bound.size(), 30u);
    ASSERT_FALSE(bound.empty());
    EXPECT_EQ(bound.front().index, 0u);
    // Scrolled to the end, the last rows are bound into the same few nodes.
    panel->rowList->scroll()->setVerticalNormalizedPosition(0);
    // The bound rows are read again after scrolling, because the first list describes what was in
    // view at the top.
    const auto last = panel->rowList->boundRows();
    EXPECT_EQ(last.back().index, 9999u);
    EXPECT_EQ(last.back().row->find("Cell0")->getComponent<engine::Text>()->text(), "player 9999");
    // No more nodes than at the top, so scrolling reuses them and does not add to them.
    EXPECT_LE(last.size(), bound.size());
}

TEST_F(TournamentPanelsTest, StructureValuesLevelsAndThePrizeStructureChoice)
{
    TournamentStructurePanelController* panel = structure();
    // With 12 registered players and bounties off, the bounty line and its divider have to stay
    // hidden. The texts are ready for display and the panel only joins them.
    const Json game = Json::parse(R"({"displayGameType": "Hold'em", "displayLimitType": "No Limit", "displayBuyIn": "$100",
        "buyInToPayout": "RealToReal", "displayBuyInFee": "$9", "registeredPlayers": 12, "minRegistrationPlayers": 2,
        "betLimitType": "No Betting", "bountyEnable": false})");
    std::vector<Json> levels{Json::parse(R"({"displayLevel": "1", "displaySmallBlind": "10", "displayBigBlind": "20", "ante": 0,
                                 "displayAnte": "0", "interval": 10})"),
        Json::parse(R"({"displayLevel": "2", "displaySmallBlind": "20", "displayBigBlind": "40", "ante": 5, "displayAnte": "5", "interval": 10})")};
    std::map<std::string, Json> choices;
    // The ranges overlap on purpose: 12 lies in "10 - 999999" and in "5 - 20" but not in "2 - 9".
    choices["a"] = Json::parse(R"({"start": 2, "end": 9, "key": "2 - 9", "displayKey": "2 - 9"})");
    choices["b"] = Json::parse(R"({"start": 10, "end": 999999, "key": "10 - 999999", "displayKey": "10 - Unlimited"})");
    choices["c"] = Json::parse(R"({"start": 5, "end": 20, "key": "5 - 20", "displayKey": "5 - 20"})");
    // The rates are looked up by a choice's key. Those of the open-ended range are listed
    // backwards, with an order that is not a number, to test the sorting.
    const Json rates = Json::parse(R"({"2 - 9": [{"order": "1", "rate": "100%"}],
        "10 - 999999": [{"order": "x", "rate": "?"}, {"order": "6 - 9", "rate": "5%"}, {"order": "3 - 5", "rate": "10%"},
            {"order": "2", "rate": "20%"}, {"order": "1", "rate": "40%", "isGuaranteed": true, "prizePool": "$1,000"}],
        "5 - 20": [{"order": "1", "rate": "70%"}, {"order": "2", "rate": "30%"}]})");
    panel->bindDataSets(levels, game, Json::object(), std::vector<std::string>{"a", "b", "c"}, choices, rates, 12);
    panel->openPanel();
    EXPECT_EQ(panel->limitType->text(), "Hold'em No Limit");
    // The heading and the buy-in are put in upper case first, and the fee is added after that.
    EXPECT_EQ(panel->buyInBoxText->text(), Format::ToUpperAscii(commonText("Buy-In") + ": $100") + " + $9");
    EXPECT_FALSE(panel->bountyPerPlayerTransform->activeSelf());
    EXPECT_FALSE(panel->divideLine1->activeSelf());
    // The details bound here are empty, so no number follows the colon.
    EXPECT_EQ(panel->startingChips->text(), tournamentText("StartingChips") + ": ");
    EXPECT_EQ(cells(panel->levelRows, 1), (std::vector<std::string>{"10/20", "20/40"}));
    // The ante has a column of its own, and a level without one shows 0.
    EXPECT_EQ(cells(panel->levelRows, 2), (std::vector<std::string>{"0", "5"}));
    // 12 entrants fall in two ranges: the later one holds.
    EXPECT_EQ(panel->prizeStructureDropdown->value(), 2);
    EXPECT_EQ(panel->prizeStructureDropdownLabel->text(), "5 - 20");
    EXPECT_EQ(cells(panel->prizeRows, 1), (std::vector<std::string>{"70%", "30%"}));

    // The unlimited choice, picked by the player, shows the rates kept under 999999.
    panel->prizeStructureDropdown->setValue(1);
    // The rows are sorted by the first number of their order, so "3 - 5" comes before "6 - 9", and
    // "x", which has no number, goes last.
    EXPECT_EQ(cells(panel->prizeRows, 0), (std::vector<std::string>{"1", "2", "3 - 5", "6 - 9", "x"}));
    // A guaranteed prize shows its share and the amount, joined by the word for "or".
    EXPECT_EQ(panel->prizeRows[0].cells[1], "40% " + commonText("OR") + " $1,000");

    // Entrants in no range take the first choice; a choice without rates leaves no rows and no
    // caption.
    panel->bindDataSets(levels, game, Json::object(), std::vector<std::string>{"a", "b"}, choices, rates, 1);
    panel->openPanel();
    // One entrant is below the lowest start of 2, so no range matches and index 0 is taken.
    EXPECT_EQ(panel->prizeStructureDropdown->value(), 0);
    EXPECT_EQ(cells(panel->prizeRows, 1), (std::vector<std::string>{"100%"}));
    // One entrant does lie in the range 1 to 2, but no rates are kept under the key "none". The
    // rows and caption of the earlier binding have to be cleared, not left standing.
    choices["d"] = Json::parse(R"({"start": 1, "end": 2, "key": "none", "displayKey": "none"})");
    panel->bindDataSets(levels, game, Json::object(), std::vector<std::string>{"d"}, choices, rates, 1);
    panel->openPanel();
    EXPECT_TRUE(panel->prizeRows.empty());
    EXPECT_EQ(panel->prizeStructureDropdownLabel->text(), "");
}

TEST_F(TournamentPanelsTest, TablesInOrderWithTheirPlayersAndObservingATable)
{
    // The player's own name has to be known, because it is looked for in the ranks later to decide
    // between observing and sitting down.
    state->profile.set("externalName", "me");
    TournamentTablesAndPlayersPanelController* panel = tables();
    // Six records give three rows: the second table 7 is a duplicate, and a number of -1 or none
    // at all is not a table. The rest is sorted by number, 3, 7 and 12.
    std::vector<Json> tableList{Json::parse(R"({"tableNumber": 12, "sitters": 6})"), Json::parse(R"({"tableNumber": 3, "sitters": 5})"),
        Json::parse(R"({"tableNumber": 7, "sitters": 4, "displayLargestStack": "9,000", "displaySmallestStack": "1,000"})"),
        Json::parse(R"({"tableNumber": 7, "sitters": 4})"), Json::parse(R"({"tableNumber": -1})"), Json::parse(R"({"sitters": 1})")};
    std::map<std::string, Json> ranks;
    ranks["a"] = Json::parse(R"({"displayName": "ann", "displayChip": "5,000", "isFinished": false, "tableNumber": 7})");
    ranks["b"] = Json::parse(R"({"displayName": "bob", "displayChip": "Finished", "isFinished": true, "tableNumber": 7})");
    ranks["c"] = Json::parse(R"({"displayName": "cat", "displayChip": "3,000", "isFinished": false, "tableNumber": 3})");
    panel->bindDataSets(&tableList, {"a", "b", "c"}, ranks, false);
    panel->openPanel();
    ASSERT_EQ(panel->rows.size(), 3u);
    EXPECT_EQ(panel->rows[0].tableNumber, 3);
    EXPECT_EQ(panel->rows[1].tableNumber, 7);
    EXPECT_EQ(panel->rows[2].tableNumber, 12);
    // The first of the two records for table 7 is the one kept, since the second has no stacks.
    EXPECT_EQ(panel->rows[1].mostChips, "9,000");

    // The argument is a row's index and not a table number: row 1 is table 7.
    panel->openTablePanel(1);
    TournamentPlayersPanelController* players = panel->playersPanel;
    EXPECT_TRUE(players->playersPanel->activeSelf());
    // Bob sat at table 7 too but has finished, and cat plays at table 3, so ann is the only one
    // listed.
    EXPECT_EQ(cells(players->rows, 0), std::vector<std::string>{"ann"});
    EXPECT_EQ(players->tableNumberText->text(), "- TABLE 7");

    // Observing table 7 opens it as an observer; at the player's own table it takes the player
    // to the seat.
    state->isObserved = false;
    ASSERT_TRUE(press(players->playersPanel->find("ObserveTableButton")));
    EXPECT_TRUE(state->isObserved);
    EXPECT_EQ(state->tableNumber, 7);
    // Observing leaves the lobby for the table, which shows here as a scene load waiting to start.
    EXPECT_TRUE(engine.scenes().isLoadPending());
    state->isObserved = false;
    // A rank row with the player's own name at table 7 makes this the player's own table. The flag
    // was reset just before, so a value still false shows that the player does not enter as an
    // observer.
    page()->rankDataSetOrigin = Json::parse(R"({"0": {"name": "me", "tableNumber": 7}})");
    players->OnClickObserveTable();
    EXPECT_FALSE(state->isObserved);

    panel->bindDataSets(&tableList, {}, {}, true);
    panel->openPanel();
    // With the last flag set the table list is ignored, although the same six records are passed
    // in.
    EXPECT_TRUE(panel->rows.empty());
}

} // namespace
} // namespace testtournaments
