// One row of the mystery-bounty prize table: the bounties of one prize level.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Node;
class Text;
} // namespace engine

// Shows "entries" (bounties of the level at the start) and "remainedEntries" (those left), each
// followed by "x", and the "displayBounty" amount; a level that has lost bounties shows its start
// count greyed with a mark.
class MysteryBountyTableInfoBoxController : public engine::Component {
public:
    static constexpr std::string_view entriesDefaultColor = "#ffffff";
    static constexpr std::string_view entriesCheckedColor = "#999999";
    static constexpr float kWidth = 210;
    static constexpr float kHeight = 30;

    // The prize entry shown.
    engine::Json bountyPrizesData;

    // Makes a row's nodes and controller as a child of the parent.
    static MysteryBountyTableInfoBoxController* build(engine::Node* parent, const std::string& name);

    // Stores the entry and shows it.
    void initPrizeBox(const engine::Json& bountyPrizesData);
    // Stores the entry without showing it.
    void updateBountyTableInfo(const engine::Json& bountyPrizesData);
    void updateData();
    void setEntryLabel(int32_t entries, int32_t remainedEntries);

    engine::Text* entriesLabel() const;
    engine::Node* icon() const;
    engine::Node* remainedEntriesTransform() const;
    engine::Text* remainedEntriesLabel() const;
    engine::Text* prizeLabel() const;
};
