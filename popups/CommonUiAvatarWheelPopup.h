// The avatar wheel: the current choice in the centre, the five faces of the shown avatar set
// around it, and controls that step through the sets, the professional players' after the
// regular ones.
#pragma once

#include "platform/json/Json.h"
#include "popups/PopupComponent.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An avatar number is set x 10 + face: 10 or less means no avatar (set 0); the tens give the set
// (1 to 49 regular, professional sets from their entries' "avatar"), the last digit the face 1 to
// 5, any other digit counting as face 1.
class CommonUiAvatarWheelPopup : public PopupComponent {
public:
    static CommonUiAvatarWheelPopup* popup;

    // Receives {"preference_modifiedProPlayerAvatar", "modifiedProPlayerAvatar", "seatNumber",
    // "selectedAvatarNum" (decimal text)} and the professional players' list.
    using CallbackAvatarWheelPopup = std::function<void(const engine::Json& result, const std::vector<engine::Json>& proPlayer)>;

    static constexpr int32_t MAX_FACE_NUM = 5;
    static constexpr int32_t kLastRegularSet = 49;
    static constexpr float kFaceScale = 1.6F;
    static constexpr std::string_view kSheetPrefix = "DynamicImg/SelectAvatar/Avatar";
    static constexpr std::string_view kEmptyWheelPicture = "DynamicImg/SelectAvatar/Avatar_Wheel/Avatar_Wheel_1";

    int32_t seatNumber = -1;
    int32_t positionNumber = -1;
    std::vector<engine::Json> proPlayerAvatar;
    bool isProPlayer = false;
    int32_t selectedAvatarNum = 0;
    // The set shown and the face in the centre.
    int32_t avatarNum = 0;
    int32_t faceCategoryNum = 1;
    // The player moved away from the set of the current avatar.
    bool modifiedProPlayerAvatar = false;
    int32_t channel = -1;
    CallbackAvatarWheelPopup avatarWheelPopupCallback;

    static void buildPanel(engine::Node* root);

    void showAvatarWheelView(bool isShow, int32_t avatarNum, int32_t seatNumber, int32_t positionNumber,
        const std::optional<std::vector<engine::Json>>& proPlayer, CallbackAvatarWheelPopup callback);
    void setAvatar(int32_t avatarNum, int32_t seatNumber);
    // "right" or "left": the next set in that direction, showing its first face.
    void changeAvatar(std::string_view direction);
    void OnFaceClicked(int32_t face);
    void OnCenterFaceClicked();
    void OnPanelClicked();
    void hideAvatarWheelView();
    bool getHidden() const;
    void setPos() {}

    // The picture of a face (from 1) of a set's sheet.
    static std::string facePicture(int32_t set, int32_t face);
    // The set after (or before) `set` in the cycle: set 0, sets 1 to 49, the professional sets in
    // list order, set 0 again.
    static int32_t nextSet(int32_t set, bool isRight, const std::vector<engine::Json>& proPlayer);

    engine::Node* wheelPanel() const;
    engine::Node* avatar() const;
    engine::Node* face(int32_t index) const;

protected:
    void awake() override;

private:
    void splitAvatarNumber(int32_t number);
    void _updateAvatarForWheel();
    void _updateAvatar();
};
