// The avatar wheel.
#include "popups/CommonUiAvatarWheelPopup.h"

#include "core/AvatarPreference.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/InvariantNumber.h"
#include "platform/ui/Image.h"
#include "popups/PopupNodes.h"
#include "popups/PopupTapArea.h"

#include <algorithm>
#include <cmath>

// Lets the player browse avatar sets, pick a face and report the choice through a callback.
// Opening the wheel splits the avatar number into a set and a face, which drive what is drawn; the
// arrows change the set and a face click changes the face. Clicking the centre picture sends the
// result and closes the wheel, while tapping the panel closes it without calling back. The drawn
// set and face can run ahead of selectedAvatarNum, which is brought in line when the centre is
// clicked.
CommonUiAvatarWheelPopup* CommonUiAvatarWheelPopup::popup = nullptr;

namespace {

constexpr std::string_view kPanel = "AvatarWheelPanel";
constexpr std::string_view kWheel = "AvatarWheelPanel/Wheel";
constexpr std::string_view kAvatar = "AvatarWheelPanel/Avatar";
constexpr std::string_view kLeft = "AvatarWheelPanel/LeftButton";
constexpr std::string_view kRight = "AvatarWheelPanel/RightButton";
constexpr float kFaceRadius = 150;
constexpr double kPi = 3.14159265358979323846;

std::string facePath(int32_t index)
{
    return std::string(kPanel) + "/Face" + std::to_string(index);
}

// The professional sets in list order; an entry without a whole "avatar" has no set to show.
std::vector<int32_t> professionalSets(const std::vector<engine::Json>& proPlayer)
{
    std::vector<int32_t> sets;
    for (const engine::Json& entry : proPlayer) {
        if (!entry.has("avatar")) {
            continue;
        }
        // Integer division drops the face digit, so an "avatar" of 503 yields set 50. Text that
        // does not parse as an integer is skipped like a missing entry.
        if (const std::optional<int64_t> avatar = InvariantNumber::parseInteger(entry["avatar"].asString())) {
            sets.push_back(static_cast<int32_t>(*avatar / 10));
        }
    }
    return sets;
}

} // namespace

void CommonUiAvatarWheelPopup::buildPanel(engine::Node* root)
{
    using namespace popup_nodes;
    engine::Node* panel = makeImage(root, kPanel, kScreenSize, {}, Format::ParseColor("#00000080"))->node();
    panel->addComponent<PopupTapArea>();
    makeImage(root, kWheel, {440, 440}, {}, Format::ParseColor("#1C2B3AF0"), "avatar_wheel")
        ->node()
        ->addComponent<PopupTapArea>();
    makeImage(root, kAvatar, {120, 120}, {}, engine::Color::kWhite)->node()->addComponent<engine::Button>();
    for (int32_t index = 1; index <= MAX_FACE_NUM; ++index) {
        // Spreads the faces evenly, 72 degrees apart, starting at 90 degrees. Face 1 therefore
        // lands at (0, 150) and face 2, at 162 degrees, at about (-143, 46).
        const double angle = kPi / 2 + 2 * kPi * (index - 1) / MAX_FACE_NUM;
        const engine::Vec2 position{static_cast<float>(kFaceRadius * std::cos(angle)),
            static_cast<float>(kFaceRadius * std::sin(angle))};
        makeImage(root, facePath(index), {84, 84}, position, engine::Color::kWhite)
            ->node()
            ->addComponent<engine::Button>();
    }
    makeButton(root, kLeft, {64, 64}, {-260, 0}, Format::ParseColor("#00B3ED"))
        ->node()
        ->find("Text")
        ->getComponent<engine::Text>()
        ->setText("<");
    makeButton(root, kRight, {64, 64}, {260, 0}, Format::ParseColor("#00B3ED"))
        ->node()
        ->find("Text")
        ->getComponent<engine::Text>()
        ->setText(">");
    // The wheel starts hidden; showAvatarWheelView is what opens it.
    panel->setActive(false);
}

void CommonUiAvatarWheelPopup::awake()
{
    keepInstanceIn(popup);
    using popup_nodes::onClick;
    onClick(node(), kAvatar, this, [](CommonUiAvatarWheelPopup& wheel) { wheel.OnCenterFaceClicked(); });
    onClick(node(), kLeft, this, [](CommonUiAvatarWheelPopup& wheel) { wheel.changeAvatar("left"); });
    onClick(node(), kRight, this, [](CommonUiAvatarWheelPopup& wheel) { wheel.changeAvatar("right"); });
    for (int32_t index = 1; index <= MAX_FACE_NUM; ++index) {
        // The index is captured by value because the loop variable is gone by the time a face is
        // clicked.
        onClick(node(), facePath(index), this, [index](CommonUiAvatarWheelPopup& wheel) { wheel.OnFaceClicked(index); });
    }
    popup_nodes::onTap(node(), kPanel, this, [](CommonUiAvatarWheelPopup& wheel) { wheel.OnPanelClicked(); });
}

// Turns an avatar number into the set and face to draw: 123 gives set 12, face 3, while 127 gives
// set 12, face 1 because 7 is no valid face. Anything up to 10, negatives included, gives set 0
// with face 1.
void CommonUiAvatarWheelPopup::splitAvatarNumber(int32_t number)
{
    if (number <= 10) {
        avatarNum = 0;
        faceCategoryNum = 1;
        return;
    }
    avatarNum = number / 10;
    const int32_t digit = number % 10;
    faceCategoryNum = digit >= 1 && digit <= MAX_FACE_NUM ? digit : 1;
}

// Stores the request, then splits the number before drawing, since the drawing reads only the set
// and face fields. A missing or empty professional list leaves the earlier list in place, and an
// empty callback leaves the earlier callback registered.
void CommonUiAvatarWheelPopup::showAvatarWheelView(bool /*isShow*/, int32_t number, int32_t seat, int32_t position,
    const std::optional<std::vector<engine::Json>>& proPlayer, CallbackAvatarWheelPopup callback)
{
    seatNumber = seat;
    positionNumber = position;
    selectedAvatarNum = number;
    splitAvatarNumber(number);
    if (proPlayer && !proPlayer->empty()) {
        proPlayerAvatar = *proPlayer;
        isProPlayer = true;
    }
    _updateAvatarForWheel();
    setShown(wheelPanel(), true);
    if (callback) {
        avatarWheelPopupCallback = std::move(callback);
    }
}

void CommonUiAvatarWheelPopup::setAvatar(int32_t number, int32_t /*seatNumber*/)
{
    selectedAvatarNum = number;
    splitAvatarNumber(number);
    _updateAvatarForWheel();
}

// The professional sets sit between 49 and 0. With sets 50 and 52, going right runs 49, 50, 52, 0,
// 1, and going left from 0 runs 52, 50, 49. Without any, 49 and 0 are direct neighbours.
// Professional set numbers need not be consecutive, so they are stepped by list position, not by
// adding one.
int32_t CommonUiAvatarWheelPopup::nextSet(int32_t set, bool isRight, const std::vector<engine::Json>& proPlayer)
{
    const std::vector<int32_t> sets = professionalSets(proPlayer);
    const auto found = std::find(sets.begin(), sets.end(), set);
    if (isRight) {
        if (set == kLastRegularSet) {
            return sets.empty() ? 0 : sets.front();
        }
        if (found != sets.end()) {
            return found + 1 != sets.end() ? *(found + 1) : 0;
        }
        return set + 1;
    }
    if (set == 0) {
        return sets.empty() ? kLastRegularSet : sets.back();
    }
    if (found != sets.end()) {
        return found != sets.begin() ? *(found - 1) : kLastRegularSet;
    }
    return set - 1;
}

// Leaves selectedAvatarNum alone: stepping through sets is only browsing until a face or the
// centre is clicked. Any direction other than "right" counts as left.
void CommonUiAvatarWheelPopup::changeAvatar(std::string_view direction)
{
    faceCategoryNum = 1;
    avatarNum = nextSet(avatarNum, direction == "right", proPlayerAvatar);
    // While the stored preference is not yet marked as modified, the flag is worked out afresh on
    // each step, so returning to the account's own set clears it again.
    if (!avatar_preference::isProPlayerAvatarModified()) {
        modifiedProPlayerAvatar = avatarNum != avatar_preference::accountPictureSet();
    }
    _updateAvatarForWheel();
}

void CommonUiAvatarWheelPopup::OnFaceClicked(int32_t faceNumber)
{
    // The inverse of splitAvatarNumber: face 3 of set 12 gives 123.
    const int32_t number = avatarNum * 10 + faceNumber;
    selectedAvatarNum = number;
    splitAvatarNumber(number);
    _updateAvatarForWheel();
}

void CommonUiAvatarWheelPopup::OnCenterFaceClicked()
{
    _updateAvatar();
    hideAvatarWheelView();
}

void CommonUiAvatarWheelPopup::OnPanelClicked()
{
    hideAvatarWheelView();
}

void CommonUiAvatarWheelPopup::hideAvatarWheelView()
{
    setShown(wheelPanel(), false);
    for (int32_t index = 1; index <= MAX_FACE_NUM; ++index) {
        setShown(face(index), false);
    }
}

bool CommonUiAvatarWheelPopup::getHidden() const
{
    return !isShown(wheelPanel());
}

// Faces count from 1 but pictures from 0, so face 3 of set 12 is
// "DynamicImg/SelectAvatar/Avatar12/Avatar12_2".
std::string CommonUiAvatarWheelPopup::facePicture(int32_t set, int32_t faceNumber)
{
    // A sheet's pictures are named after the sheet and their index from 0.
    const std::string sheet = std::string(kSheetPrefix) + std::to_string(set);
    return sheet + "/Avatar" + std::to_string(set) + "_" + std::to_string(faceNumber - 1);
}

void CommonUiAvatarWheelPopup::_updateAvatarForWheel()
{
    engine::Node* centre = avatar();
    auto* centreImage = centre != nullptr ? centre->getComponent<engine::Image>() : nullptr;
    // Set 0 has no faces to offer, so the ring is hidden and the centre shows the empty-wheel
    // picture.
    if (avatarNum == 0) {
        for (int32_t index = 1; index <= MAX_FACE_NUM; ++index) {
            setShown(face(index), false);
        }
        if (centreImage != nullptr) {
            centreImage->setSprite(std::string(kEmptyWheelPicture));
            // The same centre node is enlarged for real faces, so the scale must go back to 1 here
            // or the empty picture would keep the 1.6 factor.
            centre->transform().scale = {1, 1};
        }
        return;
    }
    for (int32_t index = 1; index <= MAX_FACE_NUM; ++index) {
        engine::Node* slot = face(index);
        if (auto* image = slot != nullptr ? slot->getComponent<engine::Image>() : nullptr) {
            image->setSprite(facePicture(avatarNum, index));
        }
        setShown(slot, true);
    }
    if (centreImage != nullptr) {
        centreImage->setSprite(facePicture(avatarNum, faceCategoryNum));
        centre->transform().scale = {kFaceScale, kFaceScale};
    }
}

void CommonUiAvatarWheelPopup::_updateAvatar()
{
    const int32_t shown = avatarNum * 10 + faceCategoryNum;
    // Catches up with arrow steps made since the last face click: opened at 123 and moved one set
    // right, the wheel shows set 13, face 1, so 123 becomes 131. A move to set 0 is reported as 0,
    // not as the composed value 1.
    if (selectedAvatarNum != shown) {
        selectedAvatarNum = avatarNum == 0 ? 0 : shown;
    }
    if (!avatarWheelPopupCallback) {
        return;
    }
    engine::Json result = engine::Json::object();
    result.set("preference_modifiedProPlayerAvatar", avatar_preference::isProPlayerAvatarModified());
    result.set("modifiedProPlayerAvatar", modifiedProPlayerAvatar);
    result.set("seatNumber", seatNumber);
    result.set("selectedAvatarNum", std::to_string(selectedAvatarNum));
    // A copy, so a callback that reopens the wheel cannot pull the function out from under itself.
    const CallbackAvatarWheelPopup callback = avatarWheelPopupCallback;
    callback(result, proPlayerAvatar);
}

engine::Node* CommonUiAvatarWheelPopup::wheelPanel() const { return partNode(kPanel); }
engine::Node* CommonUiAvatarWheelPopup::avatar() const { return partNode(kAvatar); }
engine::Node* CommonUiAvatarWheelPopup::face(int32_t index) const { return partNode(facePath(index)); }
