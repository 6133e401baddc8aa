// The multi-table bar of the table scene: one mini-table per table slot, the way to add a table,
// and the automatic focus on the table whose turn ends soonest.
#pragma once

#include "platform/scene/Component.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class MultiTable;

namespace engine {
class Node;
}

// The mini-tables are made from the template (MultiTableBuilder) under the bar's container.
// Operations that need a slot's mini-table and table view do nothing when either is missing,
// except where the mini-table is created.
class MultiTableBarView : public engine::Component {
public:
    static constexpr int kSlotCount = 4;
    // A hand-made focus change gives way to the bar once the soonest turn has this few seconds.
    static constexpr int32_t kManualTouchSeconds = 4;
    static constexpr std::string_view kContainer = "MultiTableContainer";

    int32_t activeTable = -1;
    bool isManualTouch = false;
    std::array<MultiTable*, kSlotCount> table{};
    // The mini-table template.
    using MiniTableTemplate = engine::Node* (*)(engine::Node* container, int32_t index);
    MiniTableTemplate multiTablePrefab = nullptr;

    // The container that holds and lays out the mini-tables; null, logged, when missing.
    engine::Node* multiTable() const;
    // The mini-table of a slot, or null.
    MultiTable* miniTable(int32_t slot) const;

    void initTable();
    MultiTable* addMultiTable(int32_t index);
    void moveChannel(int32_t slot, int32_t seconds);
    void setTableColor(int32_t slot);
    void changeChannel(int32_t slot);
    void myTurnAnimationStop(int32_t slot);
    void activeTableToNull();
    void setEmptySlot(int32_t position);
    void setSlotBg(int32_t slot);
    void setTableColorForRemovedTable(int32_t slot);
    void updateGameStatus(int32_t slot, std::string_view status, int32_t seconds);
    void clearTable(int32_t slot);
    void removeMultiTable(int32_t index);
    void initCard(int32_t slot);
    void setCurrentSeat(int32_t slot);
    void setCards(int32_t slot, const std::vector<std::string>& cards);
    void setSitInStatus(int32_t slot, bool isSittingIn);

protected:
    void awake() override;

private:
    // The mini-table of a slot whose table view exists; null otherwise.
    MultiTable* miniTableWithView(int32_t slot) const;
    static bool hasView(int32_t slot);
};
