// The table's avatar picker for the user's own seat: a panel with the large centre picture, the
// five expressions of the picture shown round it and arrows that step through the pictures (the
// ordinary ones, then the pro-player pictures of a user who has them). A face picks an
// expression, the centre applies the choice to the seat and saves it in the profile, and a tap
// on the panel outside closes it.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <array>
#include <functional>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
} // namespace engine

// An avatar number is picture x 10 + expression (1 to 5); 10 or less is the default avatar
// (picture 0); pictures 1 to 49 are the ordinary ones, larger ones pro-player pictures.
class AvatarWheel : public engine::Component {
public:
    static constexpr int32_t kFaceCount = 5;
    static constexpr float kCentreScale = 1.6F;
    static constexpr std::string_view kWheelPanel = "WheelPanel";
    static constexpr std::string_view kAvatar = "WheelPanel/Avatar";
    static constexpr std::string_view kLeftButton = "WheelPanel/LeftButton";
    static constexpr std::string_view kRightButton = "WheelPanel/RightButton";
    static constexpr std::string_view kDefaultPicture = "DynamicImg/SelectAvatar/Avatar_Wheel/Avatar_Wheel_1";

    int32_t seatNumber = -1;
    std::vector<engine::Json> proPlayerAvatar;
    bool isProPlayer = false;
    int32_t selectedAvatarNum = 0;
    int32_t avatarNum = 0;
    int32_t faceCategoryNum = 1;
    bool modifiedProPlayerAvatar = false;
    int32_t channel = -1;

    // The profile and preference saves; each reports whether it succeeded. The table scene wires
    // them to the back-end; unset, nothing is saved and the preference save counts as failed.
    using Save = std::function<void(const engine::Json& document, std::function<void(bool isSaved)> done)>;
    static Save saveProfile;
    static Save savePreference;

    // Builds the panel (hidden) under `parent` and returns its wheel.
    static AvatarWheel* build(engine::Node* parent);

    int32_t getId() const;
    void onChannel(int32_t slot) { channel = slot; }

    void showAvatarWheelView(bool isShow, int32_t avatarNum, int32_t seatNumber, int32_t positionNumber,
        const std::vector<engine::Json>& proPlayer);
    void setAvatar(int32_t avatarNum, int32_t seatNumber);
    void hideAvatarWheelView();
    void OnPanelClicked() { hideAvatarWheelView(); }
    // Face 1 to 5 of the picture shown.
    void OnFaceClicked(int32_t face);
    void OnCenterFaceClicked();
    // "right" or "left" steps the picture; any other text keeps it. The expression becomes 1.
    void changeAvatar(std::string_view direction);
    int32_t _getAvatarRealNumber(int32_t idx) const { return idx + 10 * avatarNum; }
    // The picture after or before `currentAvatar`: 0 .. 49, then the pro-player pictures in list
    // order, then 0 again.
    int32_t _getNextRightAvatar(int32_t currentAvatar) const;
    int32_t _getNextLeftAvater(int32_t currentAvatar) const;
    // The lowest index of the entry whose picture is `avatarNum` (-1: none).
    static int32_t _getIndexOfAvatarInProPlayer(int32_t avatarNum, const std::vector<engine::Json>& proPlayerList);
    static std::string facePicture(int32_t picture, int32_t face);
    void setPos() {}
    bool isShown() const;

    engine::Node* wheelPanel() const;
    engine::Node* avatar() const;
    engine::Node* face(int32_t index) const;

protected:
    void awake() override;

private:
    void decode(int32_t number);
    void _updateAvatarForWheel();
    void _updateAvatar();
    void applyAndSaveProfile() const;
};
