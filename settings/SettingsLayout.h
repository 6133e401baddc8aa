// Node names and paths of the settings window, shared by its builder, its controllers and tests.
#pragma once

#include <string_view>

// Paths are relative to the window's root node unless a comment says otherwise.
namespace settings_layout {

inline constexpr std::string_view kRoot = "Settings";

// The menus.
inline constexpr std::string_view kMainSetting = "MainSetting";
inline constexpr std::string_view kPlayingExperience = "PlayingExperience";
inline constexpr std::string_view kPlayingTools = "PlayingTools";
inline constexpr std::string_view kResponsibleGaming = "ResponsibleGaming";

// The pages.
inline constexpr std::string_view kTableDesign = "TableDesign";
inline constexpr std::string_view kGamePlay = "GamePlay";
inline constexpr std::string_view kSoundsSetting = "SoundsSetting";
inline constexpr std::string_view kLanguageSetting = "LanguageSetting";
inline constexpr std::string_view kPlayingToolsGamePlay = "PlayingToolsGamePlay";
inline constexpr std::string_view kAllinOptions = "AllinOptions";
inline constexpr std::string_view kBuyInAndTopUp = "BuyInAndTopUp";
inline constexpr std::string_view kBanGamesPanel = "BanGamesPanel";
inline constexpr std::string_view kDisableAccountPanel = "DisableAccountPanel";
inline constexpr std::string_view kGameRestrictionPanel = "GameRestrictionPanel";
inline constexpr std::string_view kDisableGamesPanel = "DisableGamesPanel";

// Inside every menu and page (relative to the panel).
inline constexpr std::string_view kHeader = "Header";
inline constexpr std::string_view kHeaderTitle = "Header/Title";
inline constexpr std::string_view kBackButton = "Header/BackButton";
inline constexpr std::string_view kBody = "Body";
// The scrolled content of a page whose body scrolls.
inline constexpr std::string_view kContents = "Body/Contents";
inline constexpr std::string_view kButtonGroup = "ButtonGroup";
inline constexpr std::string_view kCancelButton = "ButtonGroup/CancelButton";
inline constexpr std::string_view kCancelText = "ButtonGroup/CancelButton/Text";
inline constexpr std::string_view kApplyButton = "ButtonGroup/ApplyButton";
inline constexpr std::string_view kApplyText = "ButtonGroup/ApplyButton/Text";
// The caption of a button or a menu entry (relative to it).
inline constexpr std::string_view kCaption = "Text";

// The entries of the menus (relative to the menu).
inline constexpr std::string_view kEntries = "Body/Entries";
inline constexpr std::string_view kTableDesignEntry = "Body/Entries/TableDesign";
inline constexpr std::string_view kPlayingExperienceEntry = "Body/Entries/PlayingExperience";
inline constexpr std::string_view kPlayingToolsEntry = "Body/Entries/PlayingTools";
inline constexpr std::string_view kResponsibleGamingEntry = "Body/Entries/ResponsibleGaming";
inline constexpr std::string_view kGamePlayEntry = "Body/Entries/GamePlay";
inline constexpr std::string_view kSoundsEntry = "Body/Entries/Sounds";
inline constexpr std::string_view kLanguageEntry = "Body/Entries/Language";
inline constexpr std::string_view kToolsGamePlayEntry = "Body/Entries/GamePlay";
inline constexpr std::string_view kAllInOptionsEntry = "Body/Entries/AllInOptions";
inline constexpr std::string_view kBuyInAndTopUpEntry = "Body/Entries/BuyInAndTopUp";
inline constexpr std::string_view kBanGamesEntry = "Body/Entries/BanGames";
inline constexpr std::string_view kDisableAccountEntry = "Body/Entries/DisableAccount";
inline constexpr std::string_view kGameRestrictionsEntry = "Body/Entries/GameRestrictions";
inline constexpr std::string_view kDisableGamesEntry = "Body/Entries/DisableGames";

// A row of a page (relative to the row): its label and its switch or choice.
inline constexpr std::string_view kRowLabel = "Label";
inline constexpr std::string_view kRowSwitch = "Switch";
// The knob of a switch (relative to the switch).
inline constexpr std::string_view kSwitchHandle = "Handle";
// The mark of a choice toggle (relative to the toggle).
inline constexpr std::string_view kChoiceMark = "Checkmark";

// The language page (relative to the page); a row is named by its language code.
inline constexpr std::string_view kLanguageRowTitle = "Title";
inline constexpr std::string_view kLanguageRowTick = "Tick";

// The table-design page (relative to the page).
inline constexpr std::string_view kCardSettingsTitle = "Body/CardSettingsTitle";
inline constexpr std::string_view kTwoColorRow = "Body/TwoColor";
inline constexpr std::string_view kFullColorRow = "Body/FullColor";
inline constexpr std::string_view kCardImage = "Body/CardImage";

// The game-play page (relative to the page).
inline constexpr std::string_view kHeaderSettingsText = "Body/Contents/HeaderSettings";
inline constexpr std::string_view kColorButton = "Body/Contents/AvatarHighlightColor/ColorButton";
inline constexpr std::string_view kColorPreview = "Body/Contents/AvatarHighlightColor/ColorButton/Preview";
inline constexpr std::string_view kColorRow = "Body/Contents/AvatarHighlightColor";
inline constexpr std::string_view kPickerDim = "PickerDim";
inline constexpr std::string_view kPickerPanel = "PickerPanel";
inline constexpr std::string_view kPicker = "PickerPanel/Picker";
inline constexpr std::string_view kPickerOkButton = "PickerPanel/OkButton";
inline constexpr std::string_view kPickerOkText = "PickerPanel/OkButton/Text";
inline constexpr std::string_view kPickerCancelButton = "PickerPanel/CancelButton";
inline constexpr std::string_view kPickerCancelText = "PickerPanel/CancelButton/Text";
inline constexpr std::string_view kPickerCloseButton = "PickerPanel/CloseButton";

// The playing-tools page (relative to the page).
inline constexpr std::string_view kSecondsRow = "Body/Contents/ShowCardsSeconds";
inline constexpr std::string_view kSecondsDropdown = "Body/Contents/ShowCardsSeconds/Dropdown";

// The sound page (relative to the page).
inline constexpr std::string_view kMasterVolumeSlider = "Body/Contents/MasterVolume/Slider";
inline constexpr std::string_view kChangeAllDropdown = "Body/Contents/ChangeAll/Dropdown";
inline constexpr std::string_view kApplyToAllButton = "Body/Contents/ChangeAll/ApplyToAllButton";
inline constexpr std::string_view kSoundRows = "Body/Contents/Rows";
// Inside a sound row.
inline constexpr std::string_view kSoundDropdown = "Dropdown";
inline constexpr std::string_view kSoundPlayButton = "PlayButton";
inline constexpr std::string_view kSoundSlider = "Slider";
// The fill and the knob of a slider (relative to the slider).
inline constexpr std::string_view kSliderFill = "Fill";
inline constexpr std::string_view kSliderHandle = "Handle";

// The hidden-games page (relative to the page).
inline constexpr std::string_view kSubTitle = "Body/Contents/SubTitle";
inline constexpr std::string_view kSubTitleText = "Body/Contents/SubTitle/Text";
inline constexpr std::string_view kGameListBox = "Body/Contents/GameListBox";
inline constexpr std::string_view kDisableGamingInfo1 = "Body/Contents/Info1";
inline constexpr std::string_view kDisableGamingInfo2 = "Body/Contents/Info2";

// The responsible-gaming pages with a Cancel button alone at the bottom (relative to the page).
inline constexpr std::string_view kLoneCancelButton = "ButtonGroup/CancelButton";

// A confirmation box over a page (relative to the page): its dim and its panel.
inline constexpr std::string_view kConfirmPopup = "ConfirmPopup";
// Inside a confirmation box (relative to the box).
inline constexpr std::string_view kPopupPanel = "Panel";
inline constexpr std::string_view kPopupHeaderTitle = "Panel/HeaderTitle";
inline constexpr std::string_view kPopupCloseButton = "Panel/CloseButton";
inline constexpr std::string_view kPopupDescription = "Panel/Description";
inline constexpr std::string_view kPopupInput = "Panel/Input";
inline constexpr std::string_view kPopupErrorMsg = "Panel/ErrorMsg";
inline constexpr std::string_view kPopupActionButton = "Panel/ActionButton";
inline constexpr std::string_view kPopupActionText = "Panel/ActionButton/Text";
inline constexpr std::string_view kPopupCancelButton = "Panel/CancelButton";
inline constexpr std::string_view kPopupCancelText = "Panel/CancelButton/Text";

// The self-exclusion page (relative to the page); a row is named by its group.
inline constexpr std::string_view kBanGamesRows = "Body/Contents/Rows";
// Inside a self-exclusion row.
inline constexpr std::string_view kBanGameType = "GameType";
inline constexpr std::string_view kTemporaryBanLabel = "Temporary/Label";
inline constexpr std::string_view kTemporaryNormal = "Temporary/Normal";
inline constexpr std::string_view kTemporaryDayInput = "Temporary/Normal/DayInput";
inline constexpr std::string_view kTemporaryDaysLabel = "Temporary/Normal/Days";
inline constexpr std::string_view kTemporaryOkButton = "Temporary/Normal/OkButton";
inline constexpr std::string_view kTemporaryOkText = "Temporary/Normal/OkButton/Text";
inline constexpr std::string_view kTemporaryBanned = "Temporary/Banned";
inline constexpr std::string_view kTimeRemainingLabel = "TimeRemaining/Label";
inline constexpr std::string_view kTimeRemainingNormal = "TimeRemaining/Normal";
inline constexpr std::string_view kTimeRemainingValue = "TimeRemaining/Normal/Value";
inline constexpr std::string_view kTimeRemainingDays = "TimeRemaining/Normal/Days";
inline constexpr std::string_view kTimeRemainingBanned = "TimeRemaining/Banned";
inline constexpr std::string_view kPermanentBanLabel = "Permanent/Label";
inline constexpr std::string_view kPermanentBanButton = "Permanent/BanButton";
inline constexpr std::string_view kPermanentBanText = "Permanent/BanButton/Text";
inline constexpr std::string_view kPermanentBanned = "Permanent/Banned";

// The account-closure page (relative to the page).
inline constexpr std::string_view kDaMsg1 = "Body/Contents/Message1";
inline constexpr std::string_view kDaInput = "Body/Contents/ConfirmInput";
inline constexpr std::string_view kDaErrorMsg = "Body/Contents/ErrorMsg";
inline constexpr std::string_view kDaMsg2 = "Body/Contents/Message2";
inline constexpr std::string_view kDaMsg3 = "Body/Contents/Message3";
inline constexpr std::string_view kDisableButton = "Body/Contents/DisableButton";
inline constexpr std::string_view kDisableText = "Body/Contents/DisableButton/Text";
// The reason box of the account-closure page (relative to the page).
inline constexpr std::string_view kReasonPopup = "ReasonPopup";

// The limits page (relative to the page); rows are named by their period or play type.
inline constexpr std::string_view kTournamentRestrictionTitle = "Body/Contents/TournamentTitle";
inline constexpr std::string_view kTournamentRestrictionSubTitle1 = "Body/Contents/TournamentSubTitle1";
inline constexpr std::string_view kTournamentRestrictionSubTitle2 = "Body/Contents/TournamentSubTitle2";
inline constexpr std::string_view kSpendingRows = "Body/Contents/SpendingRows";
inline constexpr std::string_view kStakeRestrictionTitle = "Body/Contents/StakeTitle";
inline constexpr std::string_view kStakeRestrictionSubTitle = "Body/Contents/StakeSubTitle";
inline constexpr std::string_view kStakeRows = "Body/Contents/StakeRows";
inline constexpr std::string_view kInfoDesc1 = "Body/Contents/Info1";
inline constexpr std::string_view kInfoDesc2 = "Body/Contents/Info2";
inline constexpr std::string_view kInfoDesc3 = "Body/Contents/Info3";
// Inside a limit row.
inline constexpr std::string_view kItemTitle = "Title";
inline constexpr std::string_view kRestrictionsLabel = "Amount/Label";
inline constexpr std::string_view kRestrictionInput = "Amount/Input";
inline constexpr std::string_view kRowOkButton = "Amount/OkButton";
inline constexpr std::string_view kRowEditButton = "Amount/EditButton";
inline constexpr std::string_view kRowDelButton = "Amount/DelButton";
inline constexpr std::string_view kBalanceLabel = "Balance/Label";
inline constexpr std::string_view kBalanceValue = "Balance/Value";
inline constexpr std::string_view kCountdownLabel = "Countdown/Label";
inline constexpr std::string_view kCountdownValue = "Countdown/Value";

} // namespace settings_layout
