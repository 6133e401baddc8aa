// The prize table of a mystery-bounty tournament: for each prize level the bounties at the start,
// those left and the amount, in one or two columns of prize boxes.
#pragma once

#include "platform/json/Json.h"
#include "popups/PopupComponent.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

class MysteryBountyTableInfoBoxController;

// The boxes are made at the first opening and reused. A later list of another length still shows
// one box per entry: missing boxes are made, boxes without an entry are hidden, and no box is
// ever filled from beyond the end of the list.
class CommonUiMysteryBountyTableInfoPopup : public PopupComponent {
public:
    static CommonUiMysteryBountyTableInfoPopup* mysteryBountyTableInfoPopup;

    static constexpr float SPACING_POS_Y = -34;
    static constexpr float NODE_FIRST_POS_Y = -560;
    static constexpr float OFFSET_NODE_POS_Y = 34;
    static constexpr float kContainerX = -13;
    static constexpr std::string_view PREFIX_PRIZE_INFO_BOX_NAME = "Bounty Table Info Box";
    static constexpr std::string_view kBackgroundName = "MysteryBountyTableInfoPopup";
    static constexpr int32_t kMaxBoxes = 20;
    // Messages the popup answers (their argument the prize list as an engine::Json): show it, hide
    // it, and refresh it with a new list while it is open.
    static constexpr std::string_view kShowMessage = "showBountyTableInfoPopup";
    static constexpr std::string_view kHideMessage = "hideBountyTableInfoPopup";
    static constexpr std::string_view kUpdateMessage = "updateBountyTableInfo";

    // The prize entries shown ("entries", "remainedEntries", "displayBounty").
    engine::Json bountyPrizes;
    // The number of boxes shown: the number of entries, at most 20.
    int32_t maxCnt = 0;

    static void buildPanel(engine::Node* root);

    void showBountyTableInfoPopup(const engine::Json& bountyPrizes);
    // Refreshes the boxes with a new list of the same levels.
    void updateBountyTableInfo(const engine::Json& bountyPrizes);
    void hideBountyTableInfoPopup();
    void closeBountyTableInfoPopup();
    bool isOpenedSnapshotPopup() const;
    void clearObjects();
    void DestroyBountyPrizeList();
    // A tap on the popup's background closes it.
    void OnPointerClick();

    // The sizes of the two columns for n boxes and the column (1 or 2) of box idx (from 1).
    static std::pair<std::pair<int32_t, int32_t>, int32_t> getLineWithIdx(int32_t idx, int32_t count);

    engine::Node* mysteryBountyTableInfoPopupPanel() const;
    engine::Node* smallTitleBar() const;
    engine::Node* bigTitleBar() const;
    engine::Node* bountyTableInfoNode() const;
    const std::vector<engine::WeakRef<MysteryBountyTableInfoBoxController>>& prizeInfoBoxList() const
    {
        return m_prizeInfoBoxList;
    }

protected:
    void awake() override;

private:
    // Makes the missing boxes for `count` entries, places every box and shows those in use.
    void layoutBoxes(int32_t count);
    void createPrizeInfoBox(int32_t idx, int32_t count);
    void placeBox(MysteryBountyTableInfoBoxController& box, int32_t idx, int32_t count);
    void fillBoxes();
    void setHeader(int32_t count);
    static int32_t countOf(const engine::Json& list);

    std::vector<engine::WeakRef<MysteryBountyTableInfoBoxController>> m_prizeInfoBoxList;
};
