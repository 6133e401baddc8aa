// One row of the mystery-bounty prize table.
#include "table/seats/MysteryBountyTableInfoBoxController.h"

#include "core/Format.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "core/PacketFields.h"

namespace {

// Builds a prize-table row and fills it from a JSON entry. The build step creates named child
// nodes and adds the controller last; the controller keeps no pointers to them and looks them up
// by name on each use, so names and lookups must agree. Data goes through the stored entry to
// updateData, which writes the texts and then lets setEntryLabel choose between the untouched and
// the partly claimed look.
constexpr std::string_view kEntries = "Entries";
constexpr std::string_view kIcon = "Icon";
constexpr std::string_view kRemained = "Remained";
// A path through the Remained node; it must match the child name "Label" given in build.
constexpr std::string_view kRemainedLabel = "Remained/Label";
constexpr std::string_view kPrize = "Prize";
constexpr float kFontSize = 20;

// The label starts white and without text, and is returned so that the caller can override its
// style.
engine::Text* addLabel(engine::Node* parent, std::string_view name, engine::Vec2 position, float width)
{
    engine::Node* node = parent->createChild(std::string(name));
    node->transform().size = {width, MysteryBountyTableInfoBoxController::kHeight};
    node->transform().localPosition = position;
    auto* label = node->addComponent<engine::Text>();
    label->setFontSize(kFontSize);
    label->setAlignment(engine::TextAlignment::MiddleCenter);
    label->setColor(engine::Color::kWhite);
    return label;
}

// The value followed by "x", or nothing when the entry has no such member.
void setCount(engine::Text* label, const engine::Json& entry, std::string_view key)
{
    // A missing member leaves the label's earlier text in place instead of blanking it.
    if (label != nullptr && entry.has(key)) {
        label->setText(Format::ToString(entry[key]) + "x");
    }
}

} // namespace

MysteryBountyTableInfoBoxController* MysteryBountyTableInfoBoxController::build(
    engine::Node* parent, const std::string& name)
{
    engine::Node* box = parent->createChild(name);
    box->transform().size = {kWidth, kHeight};
    engine::Node* icon = box->createChild(std::string(kIcon));
    icon->transform().size = {18, 18};
    icon->transform().localPosition = {-96, 0};
    icon->addComponent<engine::Image>()->setSprite("mystery_bounty_claimed");
    // The mark and the remaining count start hidden; setEntryLabel shows them once the two counts
    // differ.
    icon->setActive(false);
    addLabel(box, kEntries, {-58, 0}, 56);
    engine::Node* remained = box->createChild(std::string(kRemained));
    remained->transform().size = {56, kHeight};
    remained->transform().localPosition = {-6, 0};
    addLabel(remained, "Label", {}, 56)->setColor(Format::ParseColor("#ffd54a"));
    remained->setActive(false);
    addLabel(box, kPrize, {62, 0}, 86)->setFontStyle(engine::FontStyle::Bold);
    return box->addComponent<MysteryBountyTableInfoBoxController>();
}

void MysteryBountyTableInfoBoxController::initPrizeBox(const engine::Json& data)
{
    bountyPrizesData = data;
    updateData();
}

void MysteryBountyTableInfoBoxController::updateBountyTableInfo(const engine::Json& data)
{
    bountyPrizesData = data;
}

void MysteryBountyTableInfoBoxController::updateData()
{
    setCount(entriesLabel(), bountyPrizesData, "entries");
    // This label can be written while its parent is still hidden, because the lookup includes
    // inactive nodes.
    setCount(remainedEntriesLabel(), bountyPrizesData, "remainedEntries");
    if (engine::Text* prize = prizeLabel(); prize != nullptr && bountyPrizesData.has("displayBounty")) {
        prize->setText(Format::ToString(bountyPrizesData["displayBounty"]));
    }
    // A missing count is taken as 0 here, so an entry with neither count compares as equal and
    // gets the untouched look.
    setEntryLabel(PacketFields::intOr(bountyPrizesData["entries"], 0),
        PacketFields::intOr(bountyPrizesData["remainedEntries"], 0));
}

// Equal counts mean nothing has been claimed. With 5 and 3 the row shows a grey "5x", the mark and
// "3x"; with 5 and 0 it keeps the grey count and the mark but hides the remaining count.
void MysteryBountyTableInfoBoxController::setEntryLabel(int32_t entries, int32_t remainedEntries)
{
    engine::Text* label = entriesLabel();
    engine::Node* mark = icon();
    if (entries == remainedEntries) {
        if (label != nullptr) {
            label->setColor(Format::ParseColor(entriesDefaultColor));
        }
        if (mark != nullptr) {
            mark->setActive(false);
        }
        return;
    }
    if (engine::Node* remained = remainedEntriesTransform()) {
        // Toggles the parent node, which hides or shows its label along with it.
        remained->setActive(remainedEntries != 0);
    }
    if (label != nullptr) {
        label->setColor(Format::ParseColor(entriesCheckedColor));
    }
    if (mark != nullptr) {
        mark->setActive(true);
    }
}

// Returns null when either the node or its text component is absent, so callers check before use.
engine::Text* MysteryBountyTableInfoBoxController::entriesLabel() const
{
    const engine::Node* found = node()->find(kEntries, engine::Lookup::IncludeInactive);
    return found != nullptr ? found->getComponent<engine::Text>() : nullptr;
}

engine::Node* MysteryBountyTableInfoBoxController::icon() const
{
    return node()->find(kIcon, engine::Lookup::IncludeInactive);
}

engine::Node* MysteryBountyTableInfoBoxController::remainedEntriesTransform() const
{
    return node()->find(kRemained, engine::Lookup::IncludeInactive);
}

// Its parent is inactive until bounties are claimed, so a lookup limited to active nodes would
// miss the label when updateData first fills it.
engine::Text* MysteryBountyTableInfoBoxController::remainedEntriesLabel() const
{
    const engine::Node* found = node()->find(kRemainedLabel, engine::Lookup::IncludeInactive);
    return found != nullptr ? found->getComponent<engine::Text>() : nullptr;
}

engine::Text* MysteryBountyTableInfoBoxController::prizeLabel() const
{
    const engine::Node* found = node()->find(kPrize, engine::Lookup::IncludeInactive);
    return found != nullptr ? found->getComponent<engine::Text>() : nullptr;
}
