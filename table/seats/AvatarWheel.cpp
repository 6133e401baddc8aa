// The table's avatar picker.
#include "table/seats/AvatarWheel.h"

#include "core/AvatarPreference.h"
#include "core/Global.h"
#include "core/InvariantNumber.h"
#include "core/lib_util.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "table/scene/GameView.h"
#include "table/scene/TableSlot.h"
#include "table/scene/Tessary.h"
#include "table/seats/PlayView.h"
#include "table/seats/PlayerArea.h"

#include <cmath>
#include <optional>
#include <numbers>

// Both functions are static, so all wheels share them. They start empty, and calling an empty
// std::function throws, which is why the code tests them before use.
AvatarWheel::Save AvatarWheel::saveProfile;
AvatarWheel::Save AvatarWheel::savePreference;

namespace {

// This is the seam between the two groups of pictures: stepping right from here enters the
// pro-player list or wraps to 0, and stepping left from 0 or from the first list entry can land
// here.
constexpr int32_t kLastOrdinaryPicture = 49;
constexpr engine::Vec2 kPanelSize{5.4F, 5.4F};
constexpr engine::Vec2 kCentreSize{1.2F, 1.2F};
constexpr engine::Vec2 kFaceSize{0.8F, 0.8F};
constexpr engine::Vec2 kArrowSize{0.6F, 0.6F};
constexpr float kFaceRadius = 1.6F;
constexpr float kArrowOffset = 2.4F;

std::string facePath(int32_t index)
{
    return std::string(AvatarWheel::kWheelPanel) + "/Face" + std::to_string(index);
}

// Every part gets an Image, which _updateAvatarForWheel relies on when it sets a face's sprite
// without a null check. The names given here must match the paths that awake and the node getters
// look up.
engine::Node* makePart(engine::Node* parent, const std::string& name, engine::Vec2 size, engine::Vec2 position)
{
    engine::Node* part = parent->createChild(name);
    part->transform().size = size;
    part->transform().localPosition = position;
    part->addComponent<engine::Image>();
    return part;
}

} // namespace

AvatarWheel* AvatarWheel::build(engine::Node* parent)
{
    engine::Node* root = parent->createChild("AvatarWheel");
    engine::Node* panel = makePart(root, std::string(kWheelPanel), kPanelSize, {});
    panel->getComponent<engine::Image>()->setColor(engine::Color{0, 0, 0, 0.5F});
    panel->addComponent<engine::Button>();
    makePart(panel, "Avatar", kCentreSize, {})->addComponent<engine::Button>();
    for (int32_t index = 1; index <= kFaceCount; ++index) {
        // Face 1 sits at 90 degrees and the others follow in steps of 72. With radius 1.6, face 1
        // lands at (0, 1.6) and face 2, at 162 degrees, at about (-1.52, 0.49).
        const double angle = std::numbers::pi / 2 + 2 * std::numbers::pi * (index - 1) / kFaceCount;
        const engine::Vec2 position{static_cast<float>(kFaceRadius * std::cos(angle)), static_cast<float>(kFaceRadius * std::sin(angle))};
        makePart(panel, "Face" + std::to_string(index), kFaceSize, position)->addComponent<engine::Button>();
    }
    makePart(panel, "LeftButton", kArrowSize, {-kArrowOffset, 0})->addComponent<engine::Button>();
    makePart(panel, "RightButton", kArrowSize, {kArrowOffset, 0})->addComponent<engine::Button>();
    // Just the panel is switched off; the root that carries the wheel stays active. The wheel is
    // added after its parts so that awake can find the buttons by path.
    panel->setActive(false);
    return root->addComponent<AvatarWheel>();
}

void AvatarWheel::awake()
{
    TableSlot::listen(*this, channel);
    // A part that is absent or has no button gives null, and connect then skips it, so a layout
    // lacking an arrow or a face still works with the rest.
    const auto clickOf = [this](std::string_view path) -> engine::Button* {
        engine::Node* part = node()->find(path, engine::Lookup::IncludeInactive);
        return part != nullptr ? part->getComponent<engine::Button>() : nullptr;
    };
    // The button handlers hold a weak reference, so a click that comes after the wheel is gone
    // does nothing instead of using a dead object.
    const engine::WeakRef<AvatarWheel> self = weakRef(this);
    const auto connect = [&](std::string_view path, std::function<void(AvatarWheel&)> action) {
        if (engine::Button* button = clickOf(path)) {
            button->onClick.connect([self, action = std::move(action)] {
                if (AvatarWheel* wheel = self.get()) {
                    action(*wheel);
                }
            });
        }
    };
    connect(kWheelPanel, [](AvatarWheel& wheel) { wheel.OnPanelClicked(); });
    connect(kAvatar, [](AvatarWheel& wheel) { wheel.OnCenterFaceClicked(); });
    connect(kLeftButton, [](AvatarWheel& wheel) { wheel.changeAvatar("left"); });
    connect(kRightButton, [](AvatarWheel& wheel) { wheel.changeAvatar("right"); });
    for (int32_t index = 1; index <= kFaceCount; ++index) {
        connect(facePath(index), [index](AvatarWheel& wheel) { wheel.OnFaceClicked(index); });
    }
}

int32_t AvatarWheel::getId() const
{
    return TableSlot::of(*this, channel);
}

engine::Node* AvatarWheel::wheelPanel() const { return node()->find(kWheelPanel, engine::Lookup::IncludeInactive); }
engine::Node* AvatarWheel::avatar() const { return node()->find(kAvatar, engine::Lookup::IncludeInactive); }
engine::Node* AvatarWheel::face(int32_t index) const { return node()->find(facePath(index), engine::Lookup::IncludeInactive); }

bool AvatarWheel::isShown() const
{
    const engine::Node* panel = wheelPanel();
    return panel != nullptr && panel->activeSelf();
}

// Splits an avatar number into the picture and expression on show. 123 gives picture 12,
// expression 3; 127 has no such expression and falls back to picture 12, expression 1; 10 and
// below, negatives included, give picture 0. It leaves selectedAvatarNum alone.
void AvatarWheel::decode(int32_t number)
{
    if (number <= 10) {
        // The default avatar keeps the expression last shown.
        avatarNum = 0;
        return;
    }
    const int32_t digit = number % 10;
    faceCategoryNum = digit >= 1 && digit <= kFaceCount ? digit : 1;
    avatarNum = number / 10;
}

void AvatarWheel::showAvatarWheelView(bool /*isShow*/, int32_t number, int32_t seat, int32_t /*positionNumber*/,
    const std::vector<engine::Json>& proPlayer)
{
    seatNumber = seat;
    selectedAvatarNum = number;
    decode(number);
    // The fields must be decoded before this call, because it draws from avatarNum and
    // faceCategoryNum and takes no arguments.
    _updateAvatarForWheel();
    // An empty list does not reset anything: the list and flag from an earlier call stay in force.
    if (!proPlayer.empty()) {
        proPlayerAvatar = proPlayer;
        isProPlayer = true;
    }
    if (engine::Node* panel = wheelPanel()) {
        panel->setActive(true);
    }
}

void AvatarWheel::setAvatar(int32_t number, int32_t /*seatNumber*/)
{
    decode(number);
    _updateAvatarForWheel();
}

void AvatarWheel::hideAvatarWheelView()
{
    if (engine::Node* panel = wheelPanel()) {
        panel->setActive(false);
    }
    // The faces are switched off along with the panel; _updateAvatarForWheel turns them on again
    // at the next show if the picture is not the default.
    for (int32_t index = 1; index <= kFaceCount; ++index) {
        if (engine::Node* slot = face(index)) {
            slot->setActive(false);
        }
    }
}

void AvatarWheel::OnFaceClicked(int32_t faceNumber)
{
    // With picture 12 on show, face 3 makes 123, and decode takes that apart into the same picture
    // with expression 3. The seat is untouched until the centre is clicked.
    const int32_t number = _getAvatarRealNumber(faceNumber);
    selectedAvatarNum = number;
    decode(number);
    _updateAvatarForWheel();
}

void AvatarWheel::OnCenterFaceClicked()
{
    _updateAvatar();
    hideAvatarWheelView();
}

void AvatarWheel::changeAvatar(std::string_view direction)
{
    faceCategoryNum = 1;
    if (direction == "right" || direction == "left") {
        avatarNum = direction == "right" ? _getNextRightAvatar(avatarNum) : _getNextLeftAvater(avatarNum);
    }
    // Until the stored preference says the avatar was modified, the flag follows the arrows: it is
    // set while the picture differs from the account's and cleared on stepping back to it.
    // _updateAvatar writes it to the preference.
    if (!avatar_preference::isProPlayerAvatarModified()) {
        modifiedProPlayerAvatar = avatarNum != avatar_preference::accountPictureSet();
    }
    _updateAvatarForWheel();
}

// Faces count from 1 but sprites from 0, so picture 12 with face 3 ends in "Avatar12/Avatar12_2".
std::string AvatarWheel::facePicture(int32_t picture, int32_t faceNumber)
{
    // A sheet's sprites are named after it with their index from 0.
    const std::string name = "Avatar" + std::to_string(picture);
    return "DynamicImg/SelectAvatar/" + name + "/" + name + "_" + std::to_string(faceNumber - 1);
}

namespace {

// An entry's picture; an entry without a whole "avatar" counts as picture -1.
int32_t entryPicture(const engine::Json& entry)
{
    const std::optional<int64_t> number
        = entry.has("avatar") ? InvariantNumber::parseInteger(entry["avatar"].asString()) : std::nullopt;
    // Dividing by 10 drops the expression digit: an entry of "523" stands for picture 52.
    return number ? static_cast<int32_t>(*number / 10) : -1;
}

} // namespace

int32_t AvatarWheel::_getIndexOfAvatarInProPlayer(int32_t picture, const std::vector<engine::Json>& proPlayerList)
{
    for (std::size_t index = 0; index < proPlayerList.size(); ++index) {
        if (entryPicture(proPlayerList[index]) == picture) {
            return static_cast<int32_t>(index);
        }
    }
    return -1;
}

// With pro pictures 52 and 57, stepping right goes 48, 49, 52, 57, 0. For a user without them the
// list counts as empty and 49 leads straight to 0. The test for 49 has to come before the plain
// increment, which would give 50.
int32_t AvatarWheel::_getNextRightAvatar(int32_t currentAvatar) const
{
    const std::vector<engine::Json> none;
    const std::vector<engine::Json>& list = isProPlayer ? proPlayerAvatar : none;
    if (currentAvatar == kLastOrdinaryPicture) {
        return list.empty() ? 0 : entryPicture(list.front());
    }
    // Membership is tested first because a picture not in the list has index -1, and adding 1
    // would wrongly select the first entry.
    if (lib_util::IsContainAvatarInProPlayerList(currentAvatar, list)) {
        const auto next = static_cast<std::size_t>(_getIndexOfAvatarInProPlayer(currentAvatar, list) + 1);
        return next < list.size() ? entryPicture(list[next]) : 0;
    }
    return currentAvatar + 1;
}

// The mirror of _getNextRightAvatar: with pro pictures 52 and 57, stepping left goes 0, 57, 52,
// 49, 48. A previous index of -1 means the first list entry was showing, so the step leaves the
// list for the last ordinary picture.
int32_t AvatarWheel::_getNextLeftAvater(int32_t currentAvatar) const
{
    const std::vector<engine::Json> none;
    const std::vector<engine::Json>& list = isProPlayer ? proPlayerAvatar : none;
    if (currentAvatar == 0) {
        return list.empty() ? kLastOrdinaryPicture : entryPicture(list.back());
    }
    if (lib_util::IsContainAvatarInProPlayerList(currentAvatar, list)) {
        const int32_t previous = _getIndexOfAvatarInProPlayer(currentAvatar, list) - 1;
        return previous >= 0 ? entryPicture(list[static_cast<std::size_t>(previous)]) : kLastOrdinaryPicture;
    }
    return currentAvatar - 1;
}

// Redraws the faces and the centre from avatarNum and faceCategoryNum. The default picture has no
// expressions to offer, so its faces are hidden and the centre shows a fixed sprite at scale 1
// instead of 1.6. A missing centre image ends the work after the faces are done.
void AvatarWheel::_updateAvatarForWheel()
{
    engine::Node* centre = avatar();
    auto* centreImage = centre != nullptr ? centre->getComponent<engine::Image>() : nullptr;
    const bool isDefault = avatarNum <= 0;
    for (int32_t index = 1; index <= kFaceCount; ++index) {
        engine::Node* slot = face(index);
        if (slot == nullptr) {
            continue;
        }
        if (!isDefault) {
            slot->getComponent<engine::Image>()->setSprite(facePicture(avatarNum, index));
        }
        slot->setActive(!isDefault);
    }
    if (centreImage == nullptr) {
        return;
    }
    const float scale = isDefault ? 1.0F : kCentreScale;
    centreImage->setSprite(isDefault ? std::string(kDefaultPicture) : facePicture(avatarNum, faceCategoryNum));
    centre->transform().scale = {scale, scale};
}

// Puts selectedAvatarNum on the seat and into the profile, so _updateAvatar must settle that
// number first. If the table view, its seats or the seat cannot be found, the seat step is skipped
// and the profile is still saved.
void AvatarWheel::applyAndSaveProfile() const
{
    const std::string choice = std::to_string(selectedAvatarNum);
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(getId()) : nullptr;
    const PlayView* seats = view != nullptr ? view->playerView() : nullptr;
    if (PlayerArea* seat = seats != nullptr ? seats->player(seatNumber) : nullptr) {
        seat->SetAvatar(choice, false);
    }
    if (saveProfile) {
        engine::Json profile = engine::Json::object();
        profile.set("avatar", choice);
        // The save's outcome is not shown: the seat already shows the choice.
        saveProfile(profile, [](bool) {});
    }
}

void AvatarWheel::_updateAvatar()
{
    // The arrows change the picture without touching selectedAvatarNum, so the number is rebuilt
    // here: picture 12 with expression 3 gives 123. For picture 0 the leftover expression is
    // dropped and 0 is stored.
    const int32_t shown = faceCategoryNum + 10 * avatarNum;
    if (selectedAvatarNum != shown) {
        selectedAvatarNum = avatarNum == 0 ? 0 : shown;
    }
    // An ordinary user, or a pro player whose preference is already marked modified, has no
    // preference to record first and applies the choice at once.
    if (!isProPlayer || avatar_preference::isProPlayerAvatarModified()) {
        applyAndSaveProfile();
        return;
    }
    // With no global state or no preference save, a pro player's choice goes no further: neither
    // seat nor profile changes.
    if (Global::global == nullptr || !savePreference) {
        return;
    }
    Global::global->preference.set("modifiedProPlayerAvatar", modifiedProPlayerAvatar);
    // For a pro player the seat changes only once the preference is saved.
    const engine::WeakRef<AvatarWheel> self = weakRef(this);
    savePreference(Global::global->preference, [self](bool isSaved) {
        const AvatarWheel* wheel = self.get();
        if (isSaved && wheel != nullptr) {
            wheel->applyAndSaveProfile();
        }
    });
}
