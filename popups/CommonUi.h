// The root controller of a view's popups, and the lookups that find a view's popup components.
#pragma once

#include "platform/scene/Component.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"

#include <cstdint>

class CommonUiLoading;
class CommonUiPopup;

// Every view that shows popups owns one common UI root: the lobby has one and every table view
// has its own. The popup components sit side by side on the root node and reach each other
// there; lobby code uses each component's static instance (the one created last), table code
// asks for the instance of its own slot.
class CommonUi : public engine::Component {
public:
    // Builds a common UI root with its spinner, dim, message box and password box under the
    // parent (the lobby's canvas or a table view) and returns the root node.
    static engine::Node* build(engine::Node* parent);

    // The table's data set has arrived: in the table scene only the focused table's root shows.
    void onChannel(int32_t channel);
    // In the table scene, hides this root when its table is not the focused one.
    void checkCommonUiForActiveChannel();

    // The table view that contains the node, or null (the lobby's root).
    static GameView* tableViewOf(const engine::Node* node);
    // The slot of the table whose view contains the node, from the view's game model; -1 in the
    // lobby or before the table's data set has given the model its slot.
    static int32_t tableChannelOf(const engine::Node* node);

    // The popup component of a table slot, looked up among the slot's table view; null when the
    // table scene has no view in that slot.
    template <class T>
    static T* ofChannel(int32_t slot)
    {
        const Tessary* root = Tessary::tessary;
        const GameView* view = root != nullptr ? root->viewAt(slot) : nullptr;
        if (view == nullptr || view->node() == nullptr) {
            return nullptr;
        }
        return view->node()->getComponentInChildren<T>(engine::Lookup::IncludeInactive);
    }

    // The popup component of the focused table; null outside the table scene or without a view
    // in the focused slot.
    template <class T>
    static T* ofFocusedTable()
    {
        const GameView* view = Tessary::focusedTable();
        return view != nullptr && view->node() != nullptr
            ? view->node()->getComponentInChildren<T>(engine::Lookup::IncludeInactive)
            : nullptr;
    }

    // The message box and the spinner of the view in front: the focused table's in the table
    // scene, the shared (lobby) instance elsewhere or when the focused table has none.
    static CommonUiPopup* frontPopup(const engine::Engine& engine);
    static CommonUiLoading* frontSpinner(const engine::Engine& engine);

    // A popup component on the same root as `component`, or null.
    template <class T>
    static T* sibling(const engine::Component* component)
    {
        return component != nullptr && component->node() != nullptr ? component->node()->getComponent<T>() : nullptr;
    }

protected:
    void awake() override;
};
