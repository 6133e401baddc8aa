// The prize table of a mystery-bounty tournament.
#include "popups/CommonUiMysteryBountyTableInfoPopup.h"

#include "core/LanguageText.h"
#include "core/Format.h"
#include "core/Global.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "popups/PopupNodes.h"
#include "popups/PopupTapArea.h"
#include "table/seats/MysteryBountyTableInfoBoxController.h"
#include "table/seats/inc_position.h"

#include <any>
#include <algorithm>
#include <string>

// Shows a tournament's prizes as boxes in one or two columns over a full-screen background that
// closes the table on a tap. Messages registered in awake open, refresh or hide it. Opening stores
// the list, lays out and fills the boxes, then sets the header and sizes the frame; a refresh just
// fills the existing boxes again. Box numbers (idx) start at 1, while m_prizeInfoBoxList and
// bountyPrizes are indexed from 0. Boxes are kept between openings until clearObjects destroys
// them.
CommonUiMysteryBountyTableInfoPopup* CommonUiMysteryBountyTableInfoPopup::mysteryBountyTableInfoPopup = nullptr;

namespace {

constexpr std::string_view kPanel = "MysteryBountyTableInfoPopupPanel";
constexpr std::string_view kBackground = "MysteryBountyTableInfoPopupPanel/MysteryBountyTableInfoPopup";
// The table's area: the container's stated positions are relative to it, so that the column grows
// upwards from the lower part of the screen.
constexpr std::string_view kContent = "MysteryBountyTableInfoPopupPanel/Content";
constexpr std::string_view kContainer = "MysteryBountyTableInfoPopupPanel/Content/BountyTableInfoNode";
constexpr std::string_view kFrame = "MysteryBountyTableInfoPopupPanel/Content/BountyTableInfoNode/Frame";
constexpr std::string_view kSmallTitleBar = "MysteryBountyTableInfoPopupPanel/Content/BountyTableInfoNode/SmallTitleBar";
constexpr std::string_view kBigTitleBar = "MysteryBountyTableInfoPopupPanel/Content/BountyTableInfoNode/BigTitleBar";
constexpr float kContentY = 500;
constexpr float kTitleBarY = 40;

// Path endings of one header's labels; the leading slash joins them to a bar's path.
struct HeaderLabels {
    std::string_view entries;
    std::string_view remaining;
    std::string_view bounty;
};

// The three labels of the one-column header and of each column of the two-column header.
constexpr HeaderLabels kSmallLabels{"/Entries", "/Remaining", "/Bounty"};
constexpr HeaderLabels kBigLabels1{"/Entries_1", "/Remaining_1", "/Bounty_1"};
constexpr HeaderLabels kBigLabels2{"/Entries_2", "/Remaining_2", "/Bounty_2"};

// x is the column's position within the bar. The small bar already stands at its column, so it
// passes 0 and gets labels at -58, -6 and 62; the big bar stands at 0 and passes each column's x.
void makeHeaderLabels(engine::Node* root, std::string_view bar, const HeaderLabels& labels, float x)
{
    using namespace popup_nodes;
    const engine::Color color = Format::ParseColor("#C9D3E0");
    makeLabel(root, std::string(bar) + std::string(labels.entries), {56, 30}, {x - 58, 0}, 18, color);
    makeLabel(root, std::string(bar) + std::string(labels.remaining), {56, 30}, {x - 6, 0}, 18, color);
    makeLabel(root, std::string(bar) + std::string(labels.bounty), {86, 30}, {x + 62, 0}, 18, color);
}

} // namespace

void CommonUiMysteryBountyTableInfoPopup::buildPanel(engine::Node* root)
{
    using namespace popup_nodes;
    makeScreenPanel(root, kPanel);
    makeImage(root, kBackground, kScreenSize, {}, Format::ParseColor("#000000A0"))->node()->addComponent<PopupTapArea>();
    makeNode(root, kContent, {480, 720}, {0, kContentY});
    makeNode(root, kContainer, {450, 34}, {kContainerX, NODE_FIRST_POS_Y});
    // Behind the headers and boxes; sized to the rows at each opening.
    makeImage(root, kFrame, {480, 80}, {}, Format::ParseColor("#102544F0"));
    // The same table gives placeBox its column positions, which keeps the headers in line with
    // their boxes.
    const float columnX1 = inc_position::POS_MYSTERY_BOUNTY_TABLE_INFO_PRIZE[0].x;
    const float columnX2 = inc_position::POS_MYSTERY_BOUNTY_TABLE_INFO_PRIZE[1].x;
    makeImage(root, kSmallTitleBar, {220, 32}, {columnX1, kTitleBarY}, Format::ParseColor("#1C2B3A"));
    makeHeaderLabels(root, kSmallTitleBar, kSmallLabels, 0);
    makeImage(root, kBigTitleBar, {450, 32}, {0, kTitleBarY}, Format::ParseColor("#1C2B3A"));
    makeHeaderLabels(root, kBigTitleBar, kBigLabels1, columnX1);
    makeHeaderLabels(root, kBigTitleBar, kBigLabels2, columnX2);
}

void CommonUiMysteryBountyTableInfoPopup::awake()
{
    keepInstanceIn(mysteryBountyTableInfoPopup);
    // The table's mystery-bounty view asks for the prize list by message, sent down its table view.
    onMessage(std::string(kShowMessage), [this](const std::any& prizes) {
        // The pointer form of any_cast gives null for a payload of another type, so such a message
        // is ignored.
        if (const auto* list = std::any_cast<engine::Json>(&prizes)) {
            showBountyTableInfoPopup(*list);
        }
    });
    onMessage(std::string(kHideMessage), [this](const std::any&) { hideBountyTableInfoPopup(); });
    onMessage(std::string(kUpdateMessage), [this](const std::any& prizes) {
        const auto* list = std::any_cast<engine::Json>(&prizes);
        // A closed table ignores updates; the next show message brings its own list.
        if (list != nullptr && isOpenedSnapshotPopup()) {
            updateBountyTableInfo(*list);
        }
    });
    popup_nodes::onTap(
        node(), kBackground, this, [](CommonUiMysteryBountyTableInfoPopup& table) { table.OnPointerClick(); });
}

int32_t CommonUiMysteryBountyTableInfoPopup::countOf(const engine::Json& list)
{
    // Entries beyond kMaxBoxes are not shown. The result never exceeds the list's size, which
    // keeps the indexing in fillBoxes in range.
    return static_cast<int32_t>(std::min<std::size_t>(list.size(), kMaxBoxes));
}

// Returns the sizes of both columns, then the column (1 or 2) that holds box idx. With 5 entries
// the columns take 3 and 2, so idx 3 is in column 1 and idx 4 in column 2.
std::pair<std::pair<int32_t, int32_t>, int32_t> CommonUiMysteryBountyTableInfoPopup::getLineWithIdx(
    int32_t idx, int32_t count)
{
    const int32_t first = (count + 1) / 2;
    const int32_t second = count / 2;
    return {{first, second}, idx <= first ? 1 : 2};
}

void CommonUiMysteryBountyTableInfoPopup::showBountyTableInfoPopup(const engine::Json& prizes)
{
    bountyPrizes = prizes;
    maxCnt = countOf(prizes);
    // Layout comes first: it creates the boxes that fillBoxes fills and switches on those within
    // the count.
    layoutBoxes(maxCnt);
    fillBoxes();
    setHeader(maxCnt);
    setShown(mysteryBountyTableInfoPopupPanel(), true);
    // Just the first column's size is used here; it is at least as long as the second, so it sets
    // the height.
    const int32_t firstColumn = getLineWithIdx(1, maxCnt).first.first;
    if (engine::Node* container = bountyTableInfoNode()) {
        container->transform().localPosition
            = {kContainerX, NODE_FIRST_POS_Y + OFFSET_NODE_POS_Y * static_cast<float>(firstColumn - 1)};
    }
    if (engine::Node* frame = partNode(kFrame)) {
        // From above the header down to below the first column's last box.
        const float top = kTitleBarY + 32;
        // The max gives an empty list the frame of a single row: top 72 and bottom -32, so a
        // height of 104 centred at 20.
        const float bottom = SPACING_POS_Y * static_cast<float>(std::max(firstColumn - 1, 0)) - 32;
        frame->transform().size = {480, top - bottom};
        frame->transform().localPosition = {0, (top + bottom) / 2};
    }
}

// Columns, header and frame stay as the last opening laid them out.
void CommonUiMysteryBountyTableInfoPopup::updateBountyTableInfo(const engine::Json& prizes)
{
    bountyPrizes = prizes;
    maxCnt = countOf(prizes);
    fillBoxes();
}

void CommonUiMysteryBountyTableInfoPopup::layoutBoxes(int32_t count)
{
    // Destroyed boxes leave empty references; counted in the size, they would make the loop below
    // create too few.
    std::erase_if(m_prizeInfoBoxList, [](const auto& box) { return !box; });
    // With 3 boxes kept and a count of 5, boxes 4 and 5 are made; with a count of 2, none.
    for (auto idx = static_cast<int32_t>(m_prizeInfoBoxList.size()) + 1; idx <= count; ++idx) {
        createPrizeInfoBox(idx, count);
    }
    // Kept boxes are placed again as well, because the column depends on the count: box 3 is in
    // column 2 of 4 entries but in column 1 of 5.
    for (std::size_t index = 0; index < m_prizeInfoBoxList.size(); ++index) {
        if (MysteryBountyTableInfoBoxController* box = m_prizeInfoBoxList[index].get()) {
            placeBox(*box, static_cast<int32_t>(index) + 1, count);
        }
    }
}

void CommonUiMysteryBountyTableInfoPopup::createPrizeInfoBox(int32_t idx, int32_t count)
{
    engine::Node* container = bountyTableInfoNode();
    // The list then stays shorter than count, which the loops over it allow for by using its own
    // size.
    if (container == nullptr) {
        return;
    }
    auto* box = MysteryBountyTableInfoBoxController::build(
        container, std::string(PREFIX_PRIZE_INFO_BOX_NAME) + "_" + std::to_string(idx));
    placeBox(*box, idx, count);
    // A weak reference: the list does not keep a box alive, so each use has to test it for null.
    m_prizeInfoBoxList.push_back(box->weakRef(box));
}

void CommonUiMysteryBountyTableInfoPopup::placeBox(MysteryBountyTableInfoBoxController& box, int32_t idx, int32_t count)
{
    const auto [columns, column] = getLineWithIdx(idx, count);
    // Row within the column, from 0. With 5 entries, box 4 gets 4 - 1 - 3 = 0, the first row of
    // column 2.
    const int32_t place = column == 1 ? idx - 1 : idx - 1 - columns.first;
    const engine::Vec2 origin = inc_position::POS_MYSTERY_BOUNTY_TABLE_INFO_PRIZE[static_cast<std::size_t>(column - 1)];
    engine::Node* boxNode = box.node();
    boxNode->transform().localPosition = {origin.x, origin.y + SPACING_POS_Y * static_cast<float>(place)};
    boxNode->transform().scale = {1, 1};
    // Hides boxes left over from a longer list instead of destroying them, ready for a later one.
    boxNode->setActive(idx <= count);
}

void CommonUiMysteryBountyTableInfoPopup::fillBoxes()
{
    const auto entries = static_cast<std::size_t>(maxCnt);
    for (std::size_t index = 0; index < m_prizeInfoBoxList.size(); ++index) {
        MysteryBountyTableInfoBoxController* box = m_prizeInfoBoxList[index].get();
        if (box == nullptr) {
            continue;
        }
        if (index < entries) {
            box->initPrizeBox(bountyPrizes[index]);
        } else {
            // A shorter list leaves this box without an entry to show.
            box->node()->setActive(false);
        }
    }
}

void CommonUiMysteryBountyTableInfoPopup::setHeader(int32_t count)
{
    // Two entries already make two columns; an empty list gets the two-column header too.
    const bool isOneColumn = count == 1;
    setShown(smallTitleBar(), isOneColumn);
    setShown(bigTitleBar(), !isOneColumn);
    const std::string entries = LanguageText::findGameView("common", "start").value_or("");
    const std::string remaining = LanguageText::findGameView("common", "remaining").value_or("");
    const std::string bounty
        = Global::global != nullptr ? Global::global->langGameView["statistics"]["bounty"]["text"].asString() : "";
    const auto apply = [&](std::string_view bar, const HeaderLabels& labels) {
        setLabel(part<engine::Text>(std::string(bar) + std::string(labels.entries)), entries);
        setLabel(part<engine::Text>(std::string(bar) + std::string(labels.remaining)), remaining);
        setLabel(part<engine::Text>(std::string(bar) + std::string(labels.bounty)), bounty);
    };
    // Just the visible bar is labelled; the other gets its texts when an opening shows it.
    if (isOneColumn) {
        apply(kSmallTitleBar, kSmallLabels);
    } else {
        apply(kBigTitleBar, kBigLabels1);
        apply(kBigTitleBar, kBigLabels2);
    }
}

void CommonUiMysteryBountyTableInfoPopup::hideBountyTableInfoPopup()
{
    setShown(mysteryBountyTableInfoPopupPanel(), false);
}

void CommonUiMysteryBountyTableInfoPopup::closeBountyTableInfoPopup()
{
    hideBountyTableInfoPopup();
}

bool CommonUiMysteryBountyTableInfoPopup::isOpenedSnapshotPopup() const
{
    // The panel itself is the state, so there is no flag to keep in step with it.
    return isShown(mysteryBountyTableInfoPopupPanel());
}

void CommonUiMysteryBountyTableInfoPopup::clearObjects()
{
    for (const auto& box : m_prizeInfoBoxList) {
        if (MysteryBountyTableInfoBoxController* live = box.get()) {
            live->node()->destroy();
        }
    }
    m_prizeInfoBoxList.clear();
    bountyPrizes = engine::Json();
    // Reset together with the prizes, since fillBoxes uses maxCnt as the limit for indexing them.
    maxCnt = 0;
}

void CommonUiMysteryBountyTableInfoPopup::DestroyBountyPrizeList()
{
    clearObjects();
}

void CommonUiMysteryBountyTableInfoPopup::OnPointerClick()
{
    if (isOpenedSnapshotPopup()) {
        hideBountyTableInfoPopup();
    }
}

engine::Node* CommonUiMysteryBountyTableInfoPopup::mysteryBountyTableInfoPopupPanel() const { return partNode(kPanel); }
engine::Node* CommonUiMysteryBountyTableInfoPopup::smallTitleBar() const { return partNode(kSmallTitleBar); }
engine::Node* CommonUiMysteryBountyTableInfoPopup::bigTitleBar() const { return partNode(kBigTitleBar); }
engine::Node* CommonUiMysteryBountyTableInfoPopup::bountyTableInfoNode() const { return partNode(kContainer); }
