// Building the lobby's home view: the balance box, the tiles with their player counts, and the
// intro groups with their counts and chips.
#include "lobby/CategoryButtonController.h"
#include "lobby/IntroViewController.h"
#include "lobby/LobbyBuilder.h"
#include "lobby/LobbyBuilderParts.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyLayout.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

#include <string>
#include <utility>
#include <vector>

namespace layout = lobby_layout;
using namespace lobby_build;
using engine::Color;
using engine::UiBuilder;
using engine::Vec2;

namespace {

// One tile or row of the home view. The name becomes the node's name, the caption is what the
// player reads, and the operation is the LobbyController method that bindTo ties to the press.
struct Entry {
    const char* name;
    const char* caption;
    void (LobbyController::*operation)();
};

// These heights place the parts as well as size them: buildHomeView works out the centres of the
// tile rows, the chip rows and the category column from them, so changing one moves what lies
// below.
constexpr float kTileHeight = 180;
constexpr float kRowHeight = 96;
constexpr float kChipRowHeight = 80;

// A label for a count, empty until the first count arrives.
engine::Text* countLabel(engine::Node* parent, std::string name, Vec2 size, Vec2 position)
{
    return UiBuilder::label(parent, std::move(name), size, position, {}, kSmallFont, kAccent);
}

// A row of tiles side by side, each with its caption above its player count. The count labels
// come back in the order of the entries.
engine::Node* makeTileRow(engine::Node* parent, std::string name, float width, float y, const std::vector<Entry>& entries,
    LobbyController* root, IntroViewController* intro, std::vector<engine::Text*>& counts)
{
    // The row's width is shared evenly, so the entries must not be empty. With a width of 900 and
    // three entries the step is 300, the centres are -300, 0 and 300, and each tile is 284 wide,
    // which leaves gaps of 16.
    engine::Node* row = UiBuilder::node(parent, std::move(name), {width, kTileHeight}, {0, y});
    const float step = width / static_cast<float>(entries.size());
    float x = -width / 2 + step / 2;
    for (const Entry& entry : entries) {
        engine::Button* tile = UiBuilder::button(row, entry.name, {step - 16, kTileHeight - 16}, {x, 0}, kTile,
            entry.caption, kCaptionFont, kText);
        bindTo(tile, root, entry.operation);
        // The caption is lifted to make room for the count. It covers 52 down to -8 around the
        // tile's middle and the count covers -20 down to -60, so the two do not touch.
        if (engine::Text* caption = captionOf(tile)) {
            caption->node()->transform().localPosition.y = 22;
            caption->node()->transform().size.y = 60;
        }
        // The vector is appended to, not cleared, so one vector passed to several rows collects
        // their labels in call order.
        counts.push_back(countLabel(tile->node(), "Players", {step - 30, 40}, {0, -40}));
        // Entry names serve as keys here across all the tile rows, so a name used twice would
        // leave only the later tile in the dictionary.
        intro->categoryItemTransformDic[entry.name] = tile->node();
        x += step;
    }
    return row;
}

// A column of rows, one per entry, each with its caption on the left and a count on the right.
struct RowParts {
    // Stays null when captionOf finds no label on the row's button, so the caption fields filled
    // from it can be null too.
    engine::Text* caption = nullptr;
    engine::Text* count = nullptr;
    // The node around the count label; switching it off hides the count and leaves the row in
    // place.
    engine::Node* countHolder = nullptr;
};

// `top` is the column's upper edge, not its centre. Three entries give a height of 288, so the
// column's centre lies 144 below `top` and the rows sit at 96, 0 and -96 within it.
engine::Node* makeRowColumn(engine::Node* parent, std::string name, float width, float top,
    const std::vector<Entry>& entries, LobbyController* root, std::vector<RowParts>& parts)
{
    const Vec2 size{width, kRowHeight * static_cast<float>(entries.size())};
    engine::Node* column = UiBuilder::node(parent, std::move(name), size, {0, top - size.y / 2});
    float y = size.y / 2 - kRowHeight / 2;
    for (const Entry& entry : entries) {
        engine::Button* row
            = UiBuilder::button(column, entry.name, {width, kRowHeight - 14}, {0, y}, kRow, entry.caption, kCaptionFont, kText);
        bindTo(row, root, entry.operation);
        RowParts made;
        made.caption = captionOf(row);
        if (made.caption != nullptr) {
            made.caption->setAlignment(engine::TextAlignment::MiddleLeft);
            // The caption runs from 10 inside the row's left edge to 210 short of its right edge.
            // The count holder begins 180 short of that edge, so a long caption has 30 units to
            // spare before the count.
            made.caption->node()->transform().size.x = width - 220;
            made.caption->node()->transform().localPosition.x = -100;
        }
        made.countHolder = UiBuilder::node(row->node(), "Players", {160, kRowHeight - 14}, {width / 2 - 100, 0});
        made.count = UiBuilder::label(made.countHolder, "Count", {160, kRowHeight - 14}, {}, {}, kSmallFont, kAccent,
            engine::TextAlignment::MiddleRight);
        parts.push_back(made);
        y -= kRowHeight;
    }
    // The column starts hidden because the intro groups occupy the same area as the tile rows. A
    // caller that wants it visible has to switch it on itself, as the tournament categories do.
    column->setActive(false);
    return column;
}

// A chip of a chip row: its checked and unchecked looks behind its caption.
CategoryButtonController* makeChip(engine::Node* row, const char* key, const char* caption, float x,
    CategoryButtonFilterType filterType)
{
    constexpr Vec2 kChip{150, 56};
    engine::Node* node = UiBuilder::node(row, key, kChip, {x, 0});
    auto* button = node->addComponent<engine::Button>();
    auto* chip = node->addComponent<CategoryButtonController>();
    // The key is both the node's name and the category the chip stands for, while the caption is
    // only shown. Rewording a caption is therefore harmless, but changing a key changes the
    // category.
    chip->categoryType = key;
    chip->filterType = filterType;
    // The two looks are made before the label so that the caption is drawn over them. Both fill
    // the chip, and only the unchecked one is visible at first.
    chip->unCheckedIcon = UiBuilder::panel(node, "UnChecked", kChip, {}, kRow)->node();
    chip->checkedIcon = UiBuilder::panel(node, "Checked", kChip, {}, kAccent)->node();
    chip->checkedIcon->setActive(false);
    chip->nameTxt = UiBuilder::label(node, "Name", kChip, {}, caption, 20, kText);
    // The press goes to the chip's own controller, not to the LobbyController as with tiles and
    // rows.
    bindTo(button, chip, &CategoryButtonController::OnClickButton);
    return chip;
}

// A row of chips in a sideways scroll area.
engine::Node* makeChipRow(engine::Node* parent, std::string name, float width, float y,
    const std::vector<std::pair<const char*, const char*>>& chips, CategoryButtonFilterType filterType,
    std::vector<CategoryButtonController*>& made, engine::ScrollRect*& scroll)
{
    // The scroll component is handed back through the reference parameter and the chips through
    // `made`, in the order of the list, while the group node is the return value.
    engine::Node* group = UiBuilder::node(parent, std::move(name), {width, kChipRowHeight}, {0, y});
    scroll = group->addComponent<engine::ScrollRect>();
    scroll->setVertical(false);
    const float step = 160;
    // The contents are placed so that their left edge meets the group's left edge, whatever the
    // width. Five chips make them 800 wide, and in a group 700 wide their centre is at 400 - 350 =
    // 50, so the row starts at -350 and overflows to the right.
    engine::Node* contents = UiBuilder::node(group, "Contents", {step * static_cast<float>(chips.size()), kChipRowHeight},
        {step * static_cast<float>(chips.size()) / 2 - width / 2, 0});
    // The contents node has to exist under this name and stand in its starting place by now,
    // because the scroll takes that place as offset 0.
    scroll->setContent("Contents");
    scroll->setContentSize(contents->transform().size);
    // Chips are placed from the middle of the contents: five of them stand at -320, -160, 0, 160
    // and 320, each 150 wide with 10 between neighbours.
    float x = -contents->transform().size.x / 2 + step / 2;
    for (const auto& [key, caption] : chips) {
        made.push_back(makeChip(contents, key, caption, x, filterType));
        x += step;
    }
    return group;
}

// Builds the box centred at `y` and hands its labels, images and buttons to the intro controller
// through its fields. The amounts are placeholders until they are filled in.
void buildBalanceBox(engine::Node* view, IntroViewController* intro, LobbyController* root, float width, float y)
{
    engine::Image* box = UiBuilder::panel(view, "InfoBox", {width, 150}, {0, y}, kField);
    intro->infoBox = box;
    engine::Node* at = box->node();
    // The left edge shared by the text lines, 24 inside the box. The lines stand at 44, -4 and
    // -50, within the 75 units the box reaches above and below its middle.
    const float left = -width / 2 + 24;
    const auto leftLabel = [&](const char* name, const char* text, Vec2 position, float fontSize, Color colour) {
        // The amount's line in the title font is taller than the captions'.
        const float height = fontSize >= kTitleFont ? 48.0F : 40.0F;
        engine::Text* label
            = UiBuilder::label(at, name, {300, height}, position, text, fontSize, colour, engine::TextAlignment::MiddleLeft);
        // Measured from its left edge, so the refresh button can follow its text.
        label->node()->transform().pivot = {0, 0.5F};
        return label;
    };
    intro->balanceAvailableText = leftLabel("BalanceAvailableText", "Balance available:", {left, 44}, kSmallFont, kDark);
    intro->balanceAvailableDollarSign = leftLabel("DollarSign", "$", {left, -4}, kTitleFont, kDark);
    // Starts 26 to the right of the dollar sign, which is a label of its own, so the amount's text
    // does not include the sign.
    intro->balanceAvailableAmountText = leftLabel("BalanceAvailableAmount", "0", {left + 26, -4}, kTitleFont, kDark);
    intro->balanceAvailableAmountText->setFontStyle(engine::FontStyle::Bold);
    intro->balanceInPayText = leftLabel("BalanceInPayText", "In play:", {left, -50}, 18, kMuted);
    intro->balanceInPayAmountText = leftLabel("BalanceInPayAmount", "", {left + 120, -50}, 18, kMuted);

    engine::Button* refresh = UiBuilder::button(at, "RefreshButton", {40, 40}, {left + 220, 44}, Color::kClear, {}, 18, kDark);
    // With the pivot on the left edge, the button's position is that edge, and its children are
    // placed from it too. That is why the pictures sit at x = 20, the middle of a button 40 wide.
    refresh->node()->transform().pivot = {0, 0.5F};
    intro->refreshButton = refresh;
    intro->refreshButtonImage = UiBuilder::panel(refresh->node(), "Picture", {36, 36}, {20, 0}, Color::kWhite);
    // Made after the picture and of the same size, so it darkens the picture from above. The
    // radial fill lets a part of the circle be covered, and it takes no raycasts, so presses pass
    // through it to the button.
    intro->refreshFillOverlay = UiBuilder::panel(refresh->node(), "Fill", {36, 36}, {20, 0}, Color(0, 0, 0, 0.35F));
    intro->refreshFillOverlay->setFillMethod(engine::FillMethod::Radial360);
    intro->refreshFillOverlay->setRaycastTarget(false);

    // The button is 200 wide and centred 124 from the box's right edge, which leaves the same
    // margin of 24 as on the left.
    intro->depositBtn = UiBuilder::button(at, "DepositButton", {200, 80}, {width / 2 - 124, 0}, kAccent, "Deposit",
        kCaptionFont, kText);
    bindTo(intro->depositBtn, root, &LobbyController::onClickDeposit);
}

} // namespace

// Builds everything under one view and stores the parts in the IntroViewController's fields. The
// tile rows come first, then three groups laid over the same area and hidden at the start: cash
// games, Omaha and Stud, and tournaments.
void LobbyBuilder::buildHomeView(engine::Node* lobby, LobbyController* root)
{
    const CanvasGeometry geometry = measure(lobby->engine());
    engine::Node* view = makeView(lobby, layout::kIntroView, geometry, "Lobby");
    // The balance box stands where the other views have their caption.
    view->find(layout::kViewTitle, engine::Lookup::IncludeInactive)->setActive(false);
    auto* intro = view->addComponent<IntroViewController>();
    // Leaves a margin of 20 on each side of the view.
    const float width = geometry.width - 40;
    // Positions are measured from the view's middle, so its upper edge is at half the height. The
    // box, 150 high and centred 95 below that edge, leaves 20 above itself.
    const float viewTop = geometry.contentSize().y / 2;
    buildBalanceBox(view, intro, root, width, viewTop - 95);

    const Vec2 area{width, geometry.contentSize().y - 200};
    // The scroll area ends 10 above the view's lower edge and starts 20 below the balance box. For
    // a content height of 1600 the box covers 780 down to 630, and the area, 1400 high and centred
    // at -90, covers 610 down to -790.
    engine::Node* scrolled = UiBuilder::node(view, "Scroll", area, {0, -viewTop + area.y / 2 + 10});
    intro->scrollRect = scrolled->addComponent<engine::ScrollRect>();
    intro->scrollRect->setHorizontal(false);
    engine::Node* contents = UiBuilder::node(scrolled, "Contents", area);
    intro->scrollRect->setContent("Contents");
    // The contents are as large as the viewport to begin with, so there is nothing to scroll until
    // a larger content size is set.
    intro->scrollRect->setContentSize(area);
    intro->contentsPanel = contents;

    // The upper edge of the contents, measured from their middle; each row and group below hangs
    // from it.
    const float top = area.y / 2;
    std::vector<engine::Text*> counts;
    // The three tile rows are centred 90, 280 and 470 below the top, which leaves 10 between rows
    // that are 180 high.
    intro->mainIntroCategory1 = makeTileRow(contents, "MainIntroCategory1", area.x, top - kTileHeight / 2,
        {{"Holdem", "Hold'em", &LobbyController::OnClickCashGames},
            {"OmahaStud", "Omaha & Stud", &LobbyController::OnClickOmahaGames},
            {"Fleetor", "Fleetor", &LobbyController::OnClickFleetorGames}},
        root, intro, counts);
    intro->mainIntroCategory2 = makeTileRow(contents, "MainIntroCategory2", area.x, top - kTileHeight * 1.5F - 10,
        {{"Tourney", "Tourneys", &LobbyController::OnClickTournamentGames},
            {"SitGo", "Sit & Go", &LobbyController::OnClickSngGames},
            {"Jackpots", "Jackpots", &LobbyController::OnClickJackpots}},
        root, intro, counts);
    intro->mainIntroCategory3 = makeTileRow(contents, "MainIntroCategory3", area.x, top - kTileHeight * 2.5F - 20,
        {{"Casino", "Casino", &LobbyController::OnClickCasino}, {"Sports", "Sports", &LobbyController::OnClickSports},
            {"Velocor", "Velocor", &LobbyController::OnClickVelocor},
            {"Cindrel", "Cindrel", &LobbyController::OnClickCindrel}},
        root, intro, counts);
    // The indices follow the order in which the three rows appended their labels: 0 to 2 from the
    // first row, 3 to 5 from the second and 6 to 9 from the third. Adding or moving a tile above
    // shifts them, and the compiler will not notice.
    intro->holdemPlayers = counts[0];
    intro->omahaStudPlayers = counts[1];
    intro->fleetorPlayers = counts[2];
    intro->toruneyPlayers = counts[3];
    intro->sngPlayers = counts[4];
    // The jackpot, casino and sports tiles have no live count.
    for (size_t index = 5; index < counts.size(); ++index) {
        // Index 5 is the Jackpots tile, the last of the second row; 6 to 9 are the whole third
        // row.
        counts[index]->node()->setActive(false);
    }

    std::vector<RowParts> limits;
    intro->cashGamesIntroGroup = makeRowColumn(contents, "CashGamesIntroGroup", area.x, top,
        {{"NoLimit", "No Limit", &LobbyController::OnClickNoLimit},
            {"FixedLimit", "Fixed Limit", &LobbyController::OnClickFixedLimit},
            {"PotLimit", "Pot Limit", &LobbyController::OnClickPotLimit}},
        root, limits);
    // The parts come back in the order of the entries, so this block and the list above must
    // change together. These fields take the holder node of each count, while the Omaha and Stud
    // group below takes the count label itself.
    intro->noLimitText = limits[0].caption;
    intro->noLimitPlayers = limits[0].countHolder;
    intro->fixedLimitText = limits[1].caption;
    intro->fixedLimitPlayers = limits[1].countHolder;
    intro->potLimitText = limits[2].caption;
    intro->potLimitPlayers = limits[2].countHolder;

    std::vector<RowParts> games;
    intro->omahaGamesIntroGroup = makeRowColumn(contents, "OmahaGamesIntroGroup", area.x, top,
        {{"Omaha", "Omaha", &LobbyController::OnClickGameOmaha},
            {"OmahaHL", "Omaha H/L", &LobbyController::OnClickGameOmahaHL},
            {"FiveOmaha", "5 Card Omaha", &LobbyController::OnClickGame5Omaha},
            {"FiveOmahaHL", "5 Card Omaha H/L", &LobbyController::OnClickGame5OmahaHL},
            {"SevenStud", "7 Stud", &LobbyController::OnClickGame7Stud},
            {"SevenStudHL", "7 Stud H/L", &LobbyController::OnClickGame7StudHL}},
        root, games);
    // Here the player fields are the text labels inside the holders. The same pairing by position
    // applies, from 0 for Omaha to 5 for 7 Stud H/L.
    intro->omaha = games[0].caption;
    intro->omahaPlayers = games[0].count;
    intro->omahaHL = games[1].caption;
    intro->omahaHLPlayers = games[1].count;
    intro->fiveOmaha = games[2].caption;
    intro->fiveOmahaPlayers = games[2].count;
    intro->fiveOmahaHL = games[3].caption;
    intro->fiveOmahaHLPlayers = games[3].count;
    intro->sevenStud = games[4].caption;
    intro->sevenStudPlayers = games[4].count;
    intro->sevenStudHL = games[5].caption;
    intro->sevenStudHLPlayers = games[5].count;

    // The tournament group: the state and stakes chips above the category rows.
    engine::Node* tournaments = UiBuilder::node(contents, "TournamentGamesIntroGroup", area);
    // Hiding this node hides the chip rows and the category column with it, so one switch shows or
    // hides the whole group.
    tournaments->setActive(false);
    intro->tournamentGamesIntroGroup = tournaments;
    std::vector<CategoryButtonController*> states;
    // The first chip row covers the top 80 units of the group and the second, centred 120 below
    // the top, the next 80.
    intro->tournamentGamesStateFilterGroup = makeChipRow(tournaments, "StateFilterGroup", area.x, top - kChipRowHeight / 2,
        {{"Late Reg", "Late Reg"}, {"Registering", "Registering"}, {"Announced", "Announced"}, {"Running", "Running"},
            {"Finished", "Finished"}},
        CategoryButtonFilterType::TournamentState, states, intro->tournamentGamesStateFilterContents);
    // The state buttons are matched to the chips by position in the list above, so reordering the
    // chips needs the same change here.
    intro->lateRegisteringStateButton = states[0];
    intro->registeringStateButton = states[1];
    intro->announcedStateButton = states[2];
    intro->runningStateButton = states[3];
    intro->finishedStateButton = states[4];
    std::vector<CategoryButtonController*> stakes;
    // The stakes keys are in lower case and differ from their captions, whereas the state chips
    // use one text for both.
    intro->tournamentGamesStakesFilterGroup = makeChipRow(tournaments, "StakesFilterGroup", area.x,
        top - kChipRowHeight * 1.5F, {{"high", "High"}, {"medium", "Medium"}, {"low", "Low"}, {"micro", "Micro"}, {"play", "Play"}},
        CategoryButtonFilterType::TournamentStakes, stakes, intro->tournamentGamesStakesFilterContents);
    intro->highStakesButton = stakes[0];
    intro->mediumStakesButton = stakes[1];
    intro->lowStakesButton = stakes[2];
    intro->microStakesButton = stakes[3];
    intro->playStakesButton = stakes[4];
    std::vector<RowParts> categories;
    // The column's upper edge is 170 below the top: 160 for the two chip rows and a gap of 10.
    engine::Node* rows = makeRowColumn(tournaments, "Categories", area.x, top - kChipRowHeight * 2 - 10,
        {{"All", "All", &LobbyController::OnClickAll},
            {"Guaranteed", "Guaranteed", &LobbyController::OnClickGuaranteed},
            {"Satellite", "Satellite", &LobbyController::OnClickSatellite},
            {"Krellis", "Krellis", &LobbyController::OnClickKrellis},
            {"Freeroll", "Freeroll", &LobbyController::OnClickFreeroll},
            {"Steps", "Steps", &LobbyController::OnClickSteps},
            {"Private", "Private", &LobbyController::OnClickPrivate}},
        root, categories);
    // makeRowColumn returns its column hidden. Here the surrounding group does the hiding, so
    // without this line the categories would stay invisible when the group is shown.
    rows->setActive(true);
    for (RowParts& row : categories) {
        // The category rows show no player count, so the holders that makeRowColumn made for them
        // are switched off.
        row.countHolder->setActive(false);
    }
    intro->allText = categories[0].caption;
    intro->guranteedText = categories[1].caption;
    intro->satelliteText = categories[2].caption;
    intro->krellisText = categories[3].caption;
    intro->freerollText = categories[4].caption;
    intro->stepsText = categories[5].caption;
    intro->privateText = categories[6].caption;
    // Hands the finished view to the lobby controller.
    root->introView = view;
}
