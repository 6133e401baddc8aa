// The sit-out book under a table's action pad: sit out next hand, sit out next big blind and run
// it twice.
#pragma once

#include "platform/scene/Component.h"

#include <array>
#include <cstdint>
#include <string_view>

class PreCheckButton;

namespace engine {
class Node;
} // namespace engine

// Each box is a child node of the book, named as the box, carrying a pre-action check box of the
// box's kind, which handles its own press. The two sit-out boxes exclude each other.
class BookView : public engine::Component {
public:
    static constexpr std::string_view kSitOutNextHand = "SitOutNextHand";
    static constexpr std::string_view kSitOutNextBB = "SitOutNextBB";
    static constexpr std::string_view kRunItTwice = "RunItTwice";
    static constexpr std::array<std::string_view, 3> kBoxes{kSitOutNextHand, kSitOutNextBB, kRunItTwice};
    // The pre-action codes of the boxes.
    static constexpr int32_t kCodeSitOutNextBB = 2;
    static constexpr int32_t kCodeSitOutNextHand = 3;
    static constexpr int32_t kCodeRunItTwice = 11;

    int32_t channel = -1;

    // Builds the book and its three boxes under a parent.
    static BookView* build(engine::Node* parent, engine::Vec2 position);

    int32_t getId() const;
    void onChannel(int32_t slot);

    // Shows the boxes the table offers (every table snapshot).
    void setBButton();
    // The tick of a box; false for any other name.
    bool getButtonChecked(std::string_view name) const;
    // Ticks or unticks a box; ticking one sit-out box unticks the other; other names are ignored.
    void setButtonChecked(std::string_view name, bool isCheck);
    // All boxes pressable or not; a box being enabled at a cash table whose hand the player is
    // not dealt into keeps the next-big-blind box disabled.
    void SetAllBButtonsDisabled(bool isDisabled);
    // One box by its pre-action code; other codes are ignored.
    void setBButtonDisabled(int32_t code, bool isDisabled);
    // Unticks both sit-out boxes, unless the table is only watched.
    void setBookButtonAllUnChecked();
    void SetLocalizableString();
    void stopTimersAndAnimations() {}

    PreCheckButton* box(std::string_view name) const;
    bool isBoxShown(std::string_view name) const;
    bool isBoxDisabled(std::string_view name) const;

protected:
    void awake() override;

private:
    void setChecked(std::string_view name, bool isCheck) const;
    void setDisabled(std::string_view name, bool isDisabled) const;
    void showBox(std::string_view name, bool isShown) const;
};
