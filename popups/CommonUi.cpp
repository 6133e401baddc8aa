// The root controller of a view's popups.
#include "popups/CommonUi.h"

#include "core/Broadcasts.h"
#include "core/SceneNames.h"
#include "platform/engine/Engine.h"
#include "popups/CommonUiBuilder.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "table/scene/gameModel.h"

#include <any>

namespace {

// Picks the popup and spinner instance that callers should use, and switches popup roots on or off
// as tables gain or lose focus. In the table scene the focused table's component wins and the
// shared static instance is the fallback; elsewhere the static one is used directly. A channel
// broadcast is compared with the focused slot in Tessary. A node's own slot comes from climbing to
// its GameView and reading that view's model.
bool isTableScene(const engine::Engine& owner)
{
    return owner.scenes().activeSceneName() == SceneNames::kTableScene;
}

} // namespace

CommonUiPopup* CommonUi::frontPopup(const engine::Engine& engine)
{
    if (isTableScene(engine)) {
        if (CommonUiPopup* box = ofFocusedTable<CommonUiPopup>()) {
            return box;
        }
    }
    return CommonUiPopup::popup;
}

CommonUiLoading* CommonUi::frontSpinner(const engine::Engine& engine)
{
    if (isTableScene(engine)) {
        if (CommonUiLoading* spinner = ofFocusedTable<CommonUiLoading>()) {
            return spinner;
        }
    }
    return CommonUiLoading::loading;
}

engine::Node* CommonUi::build(engine::Node* parent)
{
    return CommonUiBuilder::build(parent);
}

void CommonUi::awake()
{
    onMessage(std::string(Broadcasts::kOnChannel), [this](const std::any& argument) {
        // any_cast on a pointer matches only the exact stored type, so 32-bit and 64-bit slots are
        // tried in turn; any other payload is ignored.
        if (const auto* slot = std::any_cast<int32_t>(&argument)) {
            onChannel(*slot);
        } else if (const auto* wide = std::any_cast<int64_t>(&argument)) {
            onChannel(static_cast<int32_t>(*wide));
        }
    });
}

void CommonUi::onChannel(int32_t channel)
{
    if (!isTableScene(engine()) || Tessary::tessary == nullptr) {
        return;
    }
    node()->setActive(channel == Tessary::tessary->gameChannel);
}

// Only hides: the root of the focused table is left as it is, and onChannel is what can switch a
// root on.
void CommonUi::checkCommonUiForActiveChannel()
{
    if (!isTableScene(engine()) || Tessary::tessary == nullptr) {
        return;
    }
    const int32_t channel = tableChannelOf(node());
    const GameView* view = Tessary::tessary->viewAt(channel);
    if (channel < 0 || view == nullptr) {
        return;
    }
    if (channel != Tessary::tessary->gameChannel) {
        if (engine::Node* panel = view->commonUiRootPanel()) {
            panel->setActive(false);
        }
    }
}

GameView* CommonUi::tableViewOf(const engine::Node* node)
{
    // The search starts at the node itself, so the nearest GameView wins, including one on that
    // very node.
    for (const engine::Node* current = node; current != nullptr; current = current->parent()) {
        if (GameView* view = current->getComponent<GameView>()) {
            return view;
        }
    }
    return nullptr;
}

int32_t CommonUi::tableChannelOf(const engine::Node* node)
{
    const GameView* view = tableViewOf(node);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    return model != nullptr ? model->channel : -1;
}
