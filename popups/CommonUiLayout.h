// Node names and paths of the common UI root, shared by its builder and the components on it.
#pragma once

#include <string_view>

// Paths are relative to the root node that carries the popup components.
namespace commonui_layout {

inline constexpr std::string_view kRoot = "CommonUi";

// The spinner and the shared dim.
inline constexpr std::string_view kDimPanel = "DimPanel";
inline constexpr std::string_view kLoadingPanel = "LoadingPanel";

// The message box.
inline constexpr std::string_view kPopupPanel = "PopupPanel";
inline constexpr std::string_view kTitle = "PopupPanel/Title";
inline constexpr std::string_view kBody = "PopupPanel/Body";
inline constexpr std::string_view kTextContainer = "PopupPanel/Body/TextContainer";
inline constexpr std::string_view kBodyText = "PopupPanel/Body/TextContainer/BodyText";
inline constexpr std::string_view kBodyTextTrick = "PopupPanel/Body/TextContainer/BodyTextTrick";
inline constexpr std::string_view kOneButtonPanel = "PopupPanel/OneButtonPanel";
inline constexpr std::string_view kOneBtn = "PopupPanel/OneButtonPanel/OneButton";
inline constexpr std::string_view kOneButtonText = "PopupPanel/OneButtonPanel/OneButton/Text";
inline constexpr std::string_view kTwoButtonPanel = "PopupPanel/TwoButtonPanel";
inline constexpr std::string_view kTwoBtnLeft = "PopupPanel/TwoButtonPanel/LeftButton";
inline constexpr std::string_view kTwoButtonLeftText = "PopupPanel/TwoButtonPanel/LeftButton/Text";
inline constexpr std::string_view kTwoBtnRight = "PopupPanel/TwoButtonPanel/RightButton";
inline constexpr std::string_view kTwoButtonRightText = "PopupPanel/TwoButtonPanel/RightButton/Text";
inline constexpr std::string_view kCheckBoxPanel = "PopupPanel/CheckBoxPanel";
inline constexpr std::string_view kCheckBox = "PopupPanel/CheckBoxPanel/CheckBox";
inline constexpr std::string_view kCheckBtnOn = "PopupPanel/CheckBoxPanel/CheckBox/On";
inline constexpr std::string_view kCheckBtnOff = "PopupPanel/CheckBoxPanel/CheckBox/Off";
inline constexpr std::string_view kCheckBoxText = "PopupPanel/CheckBoxPanel/Label";

// The message box's layout at its full height, in the box's units (y up from its centre); a
// shorter text takes the box's unused body height out of the middle.
inline constexpr float kBoxWidth = 720;
inline constexpr float kBoxHeight = 560;
inline constexpr float kTitleY = 240;
inline constexpr float kBodyY = 10;
inline constexpr float kBodyHeight = 430;
inline constexpr float kButtonPanelY = -220;
inline constexpr float kCheckBoxPanelY = -150;
// The box is never shorter than this.
inline constexpr float kShortestBoxHeight = 280;

// The private-table password box.
inline constexpr std::string_view kPrivatePopup = "PrivatePopup";
inline constexpr std::string_view kPrivatePopupTitleText = "PrivatePopup/Title";
inline constexpr std::string_view kPrivatePopupBodyText = "PrivatePopup/Body";
inline constexpr std::string_view kPrivatePassword = "PrivatePopup/Password";
inline constexpr std::string_view kIncorrectPasswordText = "PrivatePopup/IncorrectPassword";
inline constexpr std::string_view kPrivateContinueBtn = "PrivatePopup/ContinueButton";
inline constexpr std::string_view kPrivateContinueBtnText = "PrivatePopup/ContinueButton/Text";
inline constexpr std::string_view kPrivateCancelBtn = "PrivatePopup/CancelButton";
inline constexpr std::string_view kPrivateCancelBtnText = "PrivatePopup/CancelButton/Text";

// Panels of the sheets that share the dim.
inline constexpr std::string_view kBuyInPopupPanel = "BuyInPopupPanel";
inline constexpr std::string_view kZephraRegisterPopupPanel = "ZephraRegisterPopup";
inline constexpr std::string_view kReEnterPopupPanel = "ReEnterPopupPanel";

// The one-time-password box.
inline constexpr std::string_view kOTPPopupObj = "OTPPopup";
inline constexpr std::string_view kOTPBg = "OTPPopup/Bg";
inline constexpr std::string_view kOTPCloseBtn = "OTPPopup/CloseButton";
inline constexpr std::string_view kOTPTitle = "OTPPopup/Title";
inline constexpr std::string_view kOTPMainBody = "OTPPopup/MainBody";
inline constexpr std::string_view kOTPInputContainerLabel = "OTPPopup/MainBody/InputLabel";
// Followed by the digit's index, 0 to 5: the box, and below it the digit's text.
inline constexpr std::string_view kOTPDigitBoxPrefix = "OTPPopup/MainBody/Digits/Box";
inline constexpr std::string_view kOTPDigitText = "Digit";
inline constexpr std::string_view kOTPDigits = "OTPPopup/MainBody/Digits";
inline constexpr std::string_view kOTPInputValueContainer = "OTPPopup/MainBody/HiddenInput";
inline constexpr std::string_view kOTPWrongCode = "OTPPopup/MainBody/WrongCode";
inline constexpr std::string_view kOTPResendRequested = "OTPPopup/MainBody/ResendRequested";
inline constexpr std::string_view kOTPResendCodeText = "OTPPopup/MainBody/ResendCode";
inline constexpr std::string_view kOTPVerifyingContainer = "OTPPopup/Verifying";
inline constexpr std::string_view kOTPVerifyingFrameImage = "OTPPopup/Verifying/Frame";

} // namespace commonui_layout
