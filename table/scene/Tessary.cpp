// The table scene's root.
#include "table/scene/Tessary.h"

#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/TextReplace.h"
#include "core/inc_mode.h"
#include "core/lib_path.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/files/PackagedFiles.h"
#include "platform/log/Log.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "popups/CommonUiAvatarWheelPopup.h"
#include "popups/CommonUiBuyInPopup.h"
#include "popups/CommonUiJackpotDealMakingPopup.h"
#include "popups/CommonUiPopup.h"
#include "table/controls/TableInfoViewBuilder.h"
#include "table/controls/TableInfoViewController.h"
#include "table/controls/padViewController.h"
#include "table/scene/CtrUI.h"
#include "table/scene/GameView.h"
#include "table/scene/GameViewBuilder.h"
#include "table/scene/MultiTableBarView.h"
#include "table/scene/MultiTableBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

// Holds one table view per slot, side by side in the world, and moves a single camera between
// them. changeGameTable only sets a target and a clock; update then drives moveCamera, which near
// the end makes the target slot current, blurs the other views and focuses the new one. Until then
// gameChannel is still the old slot, and isChannelChanging holds off changeChannel, swipes and
// closing. The same update watches the screen size, which decides the camera's size and, from
// that, where the bars stand.
Tessary* Tessary::tessary = nullptr;

namespace {

constexpr std::string_view kCloseConfirmation = "GC-confirm-close-window";
// The language text carries escaped carriage returns that the box does not show.
constexpr std::string_view kEscapedReturn = "\\r";

// Finds hidden nodes too, and gives null both when the node is missing and when it lacks the
// component.
template <class T>
T* childComponent(const engine::Node* root, std::string_view name)
{
    const engine::Node* found = root->find(name, engine::Lookup::IncludeInactive);
    return found != nullptr ? found->getComponent<T>() : nullptr;
}

} // namespace

bool Tessary::isOnIosDevice(const engine::Engine& engine)
{
    const engine::DeviceInfo& device = engine.services().device();
    // A model text containing "iPad" counts even when the platform flag says otherwise. The answer
    // selects the tables' height in the world.
    return device.isIOS() || device.model().find("iPad") != std::string::npos;
}

void Tessary::awake()
{
    keepInstanceIn(tessary);
    // A template set before awake is kept; the default builder only fills the gap.
    if (gViewPrefab == nullptr) {
        gViewPrefab = &GameViewBuilder::build;
    }
    gameView = childComponent<GameView>(node(), "GameView");
    tableInfoView = childComponent<TableInfoViewController>(node(), "TableInfoView");
    multiTableBarView = childComponent<MultiTableBarView>(node(), "MultiTableBar");
    // The view that comes with the scene takes slot 0 without passing through addGameView, so its
    // order, top bar link and height are set here.
    gView[0] = gameView;
    if (gameView != nullptr) {
        gameView->setSortingOrder(kFrontSortingOrder);
        if (tableInfoView != nullptr) {
            gameView->tableInfoView = tableInfoView->weakRef(tableInfoView);
        }
        if (isOnIosDevice(engine())) {
            gameView->node()->transform().localPosition.y = kTableYOnIos;
        }
    }
    if (multiTableBarView != nullptr) {
        multiTableBarView->node()->setActive(true);
        multiTableBarView->setTableColor(gameChannel);
    }
    setWantsUpdate(true);
}

void Tessary::start()
{
    UpdateViewWithReferenceResolution();
    UpdateProPlayerList();
}

GameView* Tessary::viewAt(int32_t slot) const
{
    if (slot < 0 || slot >= kSlotCount) {
        return nullptr;
    }
    return gView[static_cast<size_t>(slot)];
}

int32_t Tessary::slotOf(const GameView* view) const
{
    // Free slots hold null, so searching for null would report the first free slot as a match.
    if (view == nullptr) {
        return -1;
    }
    const auto found = std::find(gView.begin(), gView.end(), view);
    return found != gView.end() ? static_cast<int32_t>(found - gView.begin()) : -1;
}

GameView* Tessary::focusedTable()
{
    if (tessary == nullptr) {
        return nullptr;
    }
    GameView* focused = tessary->viewAt(tessary->gameChannel);
    // A table left while the focus moves away from it hands its place to the table ahead.
    if (focused == nullptr && tessary->isChannelChanging) {
        focused = tessary->viewAt(tessary->targetChannel);
    }
    return focused;
}

engine::Camera* Tessary::mainCamera() const
{
    return node() != nullptr ? childComponent<engine::Camera>(node(), "Main Camera") : nullptr;
}

// The box must be visible, opened and marked as a live update all at once. While it is,
// changeChannel and swipes keep the player on the current table.
bool Tessary::isLiveUpdatePopupShown() const
{
    const GameView* shown = viewAt(gameChannel);
    const CommonUiPopup* box = shown != nullptr ? shown->messagePopup() : nullptr;
    return box != nullptr && !box->getHidden() && box->isOpened && box->isLiveUpdatePopupOpenedInGC;
}

float Tessary::viewX(int32_t slot) const
{
    // Slots stand at even steps: slot 0 at kTableOffsetX, slot 2 two spacings further right.
    return static_cast<float>(slot) * kTableSpacing + kTableOffsetX;
}

GameView* Tessary::addGameView(int32_t slot)
{
    if (slot < 0 || slot >= kSlotCount || node() == nullptr || gViewPrefab == nullptr) {
        engine::log::error("table scene: no table view for slot " + std::to_string(slot));
        return nullptr;
    }
    if (gView[static_cast<size_t>(slot)] != nullptr) {
        // A slot holds one table; a view left behind would keep its queue and popups alive.
        engine::log::warn("table scene: slot " + std::to_string(slot) + " already had a view; it is replaced");
        removeGameView(slot);
    }
    engine::Node* viewNode = gViewPrefab(node(), "GameView" + std::to_string(slot));
    GameView* view = viewNode != nullptr ? viewNode->getComponent<GameView>() : nullptr;
    if (view == nullptr) {
        engine::log::error("table scene: the table-view template made no view for slot " + std::to_string(slot));
        return nullptr;
    }
    gView[static_cast<size_t>(slot)] = view;
    viewNode->transform().localPosition = {viewX(slot), isOnIosDevice(engine()) ? kTableYOnIos : kTableY};
    // Slot 3 gets order 4 here; the next changeGameTable gives it 5, or the front order if it is
    // the target.
    view->setSortingOrder(slot + 1);
    if (tableInfoView != nullptr) {
        view->tableInfoView = tableInfoView->weakRef(tableInfoView);
    }
    if (multiTableBarView != nullptr) {
        multiTableBarView->setSlotBg(slot);
        multiTableBarView->setTableColor(gameChannel);
    }
    return view;
}

void Tessary::removeGameView(int32_t slot)
{
    GameView* view = viewAt(slot);
    if (view != nullptr) {
        // Deactivating ends the view's waits, routines and repeated calls now, not at the end of
        // the frame, so none of them acts on a table placed in the same slot meanwhile.
        view->node()->setActive(false);
        view->node()->destroy();
        // The scene's first view is also kept in gameView, which must not go on pointing at a
        // destroyed component.
        if (gameView == view) {
            gameView = nullptr;
        }
        gView[static_cast<size_t>(slot)] = nullptr;
    }
    if (multiTableBarView != nullptr) {
        multiTableBarView->setTableColorForRemovedTable(slot);
    }
}

// Refuses the current slot, an empty slot, a change during a camera move and a change under a
// live-update box. The bar is told first, then the camera sets off.
void Tessary::changeChannel(int32_t slot)
{
    if (slot == gameChannel || isChannelChanging || viewAt(slot) == nullptr || isLiveUpdatePopupShown()) {
        return;
    }
    if (multiTableBarView != nullptr) {
        multiTableBarView->changeChannel(slot);
    }
    changeGameTable(slot);
}

// Starts the move without finishing it: the old table's pad, popups and wheel are hidden now,
// while focus and gameChannel follow in moveCamera. An empty target slot changes nothing. The
// method does not test isChannelChanging itself; changeChannel does that before calling it.
void Tessary::changeGameTable(int32_t slot)
{
    GameView* target = viewAt(slot);
    if (target == nullptr) {
        return;
    }
    GameView* focused = viewAt(gameChannel);
    if (focused != nullptr) {
        focused->setPadAndPopupsShown(false);
        auto* wheel = focused->node()->getComponentInChildren<CommonUiAvatarWheelPopup>(engine::Lookup::IncludeInactive);
        if (wheel != nullptr && !wheel->getHidden()) {
            wheel->hideAvatarWheelView();
        }
    }
    isMovedCamera = true;
    isChannelChanging = true;
    engine::Camera* camera = mainCamera();
    const engine::Vec2 from = camera != nullptr ? camera->node()->transform().localPosition : engine::Vec2{};
    // Without a shown table the camera goes where it stands for the target's slot.
    const float shift = focused != nullptr ? target->node()->worldPosition().x - focused->node()->worldPosition().x
                                           : target->node()->worldPosition().x - kTableOffsetX - from.x;
    // Only x changes. With tables at x 10 and 30 the shift is 20, so a camera at 9 heads for 29
    // and keeps its offset from the table.
    targetCamera = {from.x + shift, from.y};
    const float distance = (targetCamera - from).length();
    movePerDistanceCamera = distance / kCameraAniDuration;
    timePassedForCamera = 0;
    cameraElapsed.reset();
    targetChannel = slot;
    // A move of no distance still takes the nominal time, so the focus change ends.
    cameraAniDuration = movePerDistanceCamera > 0 ? distance / movePerDistanceCamera : kCameraAniDuration;
    for (int32_t index = 0; index < kSlotCount; ++index) {
        if (GameView* view = viewAt(index)) {
            // The target is drawn in front; the others keep their slot order behind each other,
            // with slot 0 at 2 and slot 1 at 3.
            view->setSortingOrder(index == slot ? kFrontSortingOrder : index + 2);
        }
    }
}

void Tessary::update(double deltaTime)
{
    const engine::EventSystem* events = engine().services().findEvents();
    GameView* focused = focusedTable();
    // A touch on the table itself, not on one of its controls (the pad's buttons and slider).
    if (events != nullptr && events->touchBeganThisFrame() && !events->isTouchOverInterface() && !events->isTouchOnControl()
        && focused != nullptr) {
        if (padViewController* pad = focused->padView()) {
            pad->UpdateOptionMode(padViewController::kOptionMode);
        }
    }
    // A resized window lays the tables out for its new shape.
    if (const engine::ScreenSize screen = engine().services().device().screenSize();
        screen.width != m_laidOutWidth || screen.height != m_laidOutHeight) {
        // Without a camera this returns before it records the size, so it is tried again each
        // frame until a camera is found.
        UpdateViewWithReferenceResolution();
    }
    // Swipe comes before the camera step, so a move begun inside it has its first step in this
    // same frame.
    Swipe();
    if (isMovedCamera) {
        moveCamera(deltaTime);
    }
}

void Tessary::moveCamera(double deltaTime)
{
    engine::Camera* camera = mainCamera();
    engine::Vec2 position = camera != nullptr ? camera->node()->transform().localPosition : engine::Vec2{};
    // Focus passes kFocusLead before the nominal end, and the camera then jumps the rest of the
    // way.
    if (cameraElapsed.reached(cameraAniDuration - kFocusLead)) {
        isMovedCamera = false;
        position = targetCamera;
        isChannelChanging = false;
        // The slot and the flag change before the callbacks below, so OnBlur and OnFocus already
        // see the new table as current.
        gameChannel = targetChannel;
        GameView* target = viewAt(targetChannel);
        // Every other view is blurred, not just the one left, and before the target gains focus.
        // If the target was removed on the way, the blurring still happens and nobody is focused.
        for (GameView* view : gView) {
            if (view != nullptr && view != target) {
                view->OnBlur();
            }
        }
        if (target != nullptr) {
            target->OnFocus();
        }
    }
    const float fraction
        = cameraAniDuration > 0 ? std::clamp(timePassedForCamera / cameraAniDuration, 0.0F, 1.0F) : 1.0F;
    // The step starts from the camera's present position, not from where the move began, so the
    // path is not linear. A fraction of 0.25 followed by 0.5 covers 25% and then half of the
    // remaining 75%, 62.5% in all.
    position = position + (targetCamera - position) * fraction;
    if (camera != nullptr) {
        camera->node()->transform().localPosition = position;
    }
    // Time is added after the step, so the first frame of a move has fraction 0 and leaves the
    // camera where it is.
    cameraElapsed.add(deltaTime);
    timePassedForCamera = static_cast<float>(cameraElapsed.seconds());
}

void Tessary::Swipe()
{
    GameView* focused = focusedTable();
    const engine::EventSystem* events = engine().services().findEvents();
    if (isChannelChanging || focused == nullptr || events == nullptr) {
        return;
    }
    // The start is stored before the popups are looked at; they are checked only at the release,
    // so a popup open by then cancels the swipe.
    if (events->touchBeganThisFrame()) {
        touchBeganPos = events->touchStartPosition();
    }
    if (!events->touchEndedThisFrame()) {
        return;
    }
    const CommonUiBuyInPopup* buyIn = focused->buyInPopup();
    const CommonUiPopup* box = focused->messagePopup();
    const auto* deal
        = focused->node()->getComponentInChildren<CommonUiJackpotDealMakingPopup>(engine::Lookup::IncludeInactive);
    if ((buyIn != nullptr && buyIn->getBuyInPopupOpened()) || (box != nullptr && (!box->getHidden() || box->isOpened))
        || (deal != nullptr && deal->isOpened)) {
        return;
    }
    touchEndedPos = events->touchPosition();
    touchDif = touchEndedPos - touchBeganPos;
    const float across = std::abs(touchDif.x);
    const float along = std::abs(touchDif.y);
    // Movement within swipeSensitivity on both axes counts as a tap.
    if (across <= swipeSensitivity && along <= swipeSensitivity) {
        return;
    }
    if (along > across) {
        if (touchDif.y > 0 && isSwipeArea()) {
            swipeUpForCloseTable();
        }
        return;
    }
    // Mostly vertical drags have returned above, so this drops only exact diagonals such as (80,
    // 80), which favour no direction.
    if (across == along || CtrUI::ctrUI == nullptr) {
        return;
    }
    // Past the threshold, a drag of (120, -40) is horizontal with positive x and asks for
    // getUpChannel; (-120, 40) asks for getDownChannel. A negative answer means there is no table
    // to go to.
    const int32_t target
        = touchDif.x > 0 ? CtrUI::ctrUI->getUpChannel(gameChannel) : CtrUI::ctrUI->getDownChannel(gameChannel);
    if (target >= 0) {
        swipeAndTouchUpForChannelMove(target);
    }
}

// Both ends of the drag must lie in the band, limits included. The band is in world units, so it
// follows the table rather than a fixed number of pixels.
bool Tessary::isSwipeArea() const
{
    const engine::Camera* camera = mainCamera();
    if (camera == nullptr) {
        return false;
    }
    const float ended = camera->screenToWorldPoint(touchEndedPos).y;
    const float began = camera->screenToWorldPoint(touchBeganPos).y;
    auto inBand = [](float y) { return y >= kSwipeBandBottom && y <= kSwipeBandTop; };
    return inBand(ended) && inBand(began);
}

void Tessary::swipeAndTouchUpForChannelMove(int32_t slot)
{
    if (isLiveUpdatePopupShown() || multiTableBarView == nullptr) {
        return;
    }
    // The move is handed to the bar instead of calling changeGameTable here, so without a bar a
    // swipe changes no table.
    multiTableBarView->activeTableToNull();
    multiTableBarView->moveChannel(slot, -1);
}

void Tessary::closeTable()
{
    swipeUpForCloseTable();
}

void Tessary::swipeUpForCloseTable()
{
    GameView* shown = viewAt(gameChannel);
    if (isChannelChanging || shown == nullptr) {
        return;
    }
    // The slot is copied now and captured by value: gameChannel may differ by the time the player
    // answers, and the close must still reach the table it was asked for.
    const int32_t slot = gameChannel;
    CommonUiPopup* box = shown->messagePopup();
    if (box == nullptr) {
        engine::log::warn("table scene: slot " + std::to_string(slot) + " has no message box to confirm the close");
        return;
    }
    const std::string text
        = TextReplace::replaceAll(LanguageText::commonMessage(kCloseConfirmation), kEscapedReturn, "");
    // The first callback is empty, so that answer leaves the table open; only the second closes
    // the window.
    box->openPopUpWithTwoButtons(text, inc_mode::TWO_BUTTON_DEFAULT, [] {}, [slot] { lib_path::closeWindow(slot); }, 0);
}

void Tessary::UpdateViewWithReferenceResolution()
{
    engine::Camera* camera = mainCamera();
    if (camera == nullptr) {
        return;
    }
    const engine::ScreenSize screen = engine().services().device().screenSize();
    m_laidOutWidth = screen.width;
    m_laidOutHeight = screen.height;
    const float splitRate = Global::global != nullptr ? Global::global->splitRate : 2.45F;
    const float aspect = screen.width > 0 ? static_cast<float>(screen.height) / static_cast<float>(screen.width) : 0;
    // With the fallback rate of 2.45, a 1080 by 2700 screen (2.5) is tall and a 1080 by 2400 one
    // (2.22) is not.
    const bool isTall = screen.width > 0 && aspect >= splitRate;
    // On screens narrower than the table the camera shows more height, so the whole width of
    // the table stays on the screen.
    const float shownHalfWidth = kShownTableWidth / 2 + std::abs(kTableOffsetX);
    // The orthographic size is half the visible height, and half the visible width is that size
    // divided by the aspect. A half width of 3 at an aspect of 2 thus needs a size of at least 6.
    camera->setOrthographicSize(std::max(isTall ? kTallCameraSize : kCameraSize, shownHalfWidth * aspect));
    // The bars come last, because their place depends on the size just set.
    placeBars(screen, camera->orthographicSize());
}

void Tessary::placeBars(const engine::ScreenSize& screen, float orthographicSize)
{
    if (screen.width <= 0 || screen.height <= 0 || orthographicSize <= 0) {
        return;
    }
    const engine::Vec2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    // The layout the bars were drawn for: a 540 by 960 screen with a camera of 5.
    constexpr float kDrawnForPixelsPerUnit = 960.0F / (2 * kCameraSize);
    constexpr float kDrawnForScale = 0.5F;
    // Screen pixels per world unit: 1920 pixels high with a size of 5 gives 192.
    const float pixelsPerUnit = size.y / (2 * orthographicSize);
    const float cameraY = mainCamera() != nullptr ? mainCamera()->node()->transform().localPosition.y : 0;
    engine::Node* topBar = tableInfoView != nullptr ? tableInfoView->node() : nullptr;
    engine::Node* multiBar = multiTableBarView != nullptr ? multiTableBarView->node() : nullptr;
    const std::pair<engine::Node*, engine::Node*> parts[] = {
        {topBar, topBar != nullptr ? topBar->find(TableInfoViewBuilder::kSettingsButton) : nullptr},
        {multiBar, multiBar != nullptr ? multiBar->find(MultiTableBarView::kContainer) : nullptr}};
    for (const auto& [bar, part] : parts) {
        auto* canvas = bar != nullptr ? bar->getComponent<engine::Canvas>() : nullptr;
        if (canvas == nullptr || part == nullptr) {
            continue;
        }
        // Screens wider than the reference fit its height, narrower ones its width.
        const engine::Vec2 reference = canvas->referenceResolution();
        canvas->setMatchWidthOrHeight(size.y / size.x < reference.y / reference.x ? 1.0F : 0.0F);
        const float scale = canvas->scaleFactor(size);
        // The anchor's height above the camera in canvas units now, less the same height in the
        // drawn layout, where a unit is 96 / 0.5 = 192. At 160 pixels per unit, scale 1 and camera
        // y 0, the shift is -32 times kBarAnchorY.
        const float shift = (kBarAnchorY - cameraY) * (pixelsPerUnit / scale)
            - kBarAnchorY * (kDrawnForPixelsPerUnit / kDrawnForScale);
        if (bar == topBar) {
            // The settings button keeps to the screen's right edge, the home button to its left
            // edge, and the balance (or the leave button) stands between them.
            const float edge = size.x / 2 / scale - TableInfoViewBuilder::kButtonInsetX;
            const float y = shift + TableInfoViewBuilder::kButtonY;
            part->transform().localPosition = {edge, y};
            for (const auto& [path, x] : {std::pair{TableInfoViewBuilder::kHomeButton, -edge},
                     std::pair{TableInfoViewBuilder::kAvatar, 0.0F}, std::pair{TableInfoViewBuilder::kXButton, 0.0F}}) {
                // Hidden buttons are placed too, so one that is shown later already stands right.
                if (engine::Node* other = bar->find(path, engine::Lookup::IncludeInactive)) {
                    other->transform().localPosition = {x, y};
                }
            }
        } else {
            part->transform().localPosition.y = shift + MultiTableBuilder::kBarY;
        }
    }
}

void Tessary::UpdateProPlayerList()
{
    const std::optional<std::string> text = engine().services().packagedFiles().readText(kProPlayerFile);
    if (!text) {
        engine::log::warn("table scene: no pro-player table at " + std::string(kProPlayerFile));
        return;
    }
    std::string error;
    // The whole text is parsed before a row is added, so a malformed table adds no players at all.
    const std::optional<engine::Json> rows = engine::Json::parseStrict(*text, &error);
    if (!rows || !rows->isArray()) {
        engine::log::error("table scene: the pro-player table is not a list: " + error);
        return;
    }
    for (const engine::Json& row : rows->items()) {
        AddProPlayer(row["id"].asString(), row["avatar"].asString());
    }
}

// Appends without looking for an equal id, so loading the table a second time would list each
// player twice.
void Tessary::AddProPlayer(const std::string& id, const std::string& avatar)
{
    engine::Json entry = engine::Json::object();
    entry.set("id", id);
    entry.set("avatar", avatar);
    proPlayerList.push_back(entry);
}
