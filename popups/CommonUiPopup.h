// The message box shared by the lobby and each table view, with the private-table password box.
#pragma once

#include "core/inc_mode.h"
#include "platform/json/Json.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
class InputField;
class Node;
class Text;
class Toggle;
} // namespace engine

// One box per common UI root: a title, a rich-text body, one or two buttons, an optional check
// box, and a separate private-table password box. There is no queue: each opening overwrites the
// content, the buttons and the callbacks it takes. A button-type code decides which buttons show,
// their labels and what a button does; a caller's callback runs only for the action names that
// take one, every other action runs its built-in effect whatever callback was passed.
//
// Every opening stops a countdown still running from an earlier box, and every button closes the
// box before it runs its callback, so a callback may open a follow-up box that then stays up.
class CommonUiPopup : public engine::Component {
public:
    // The message box created last (the lobby's, outside the table scene).
    static CommonUiPopup* popup;

    using callbackOpenPopUpWithOneButton = std::function<void()>;
    using callbackOpenPopUpWithTwoButtonLeft = std::function<void()>;
    using callbackOpenPopUpWithTwoButtonRight = std::function<void()>;
    using callbackPrivatePopUpWithContinueButton = std::function<void(const std::string& password)>;
    using callbackPrivatePopUpWithCancelButton = std::function<void()>;
    using callbackOpenPopUpWithCheckBoxIsChecekedBtn = std::function<void(bool isChecked)>;

    // Action names; their values equal their names.
    static constexpr std::string_view TYPE_CLOSE = "TYPE_CLOSE";
    static constexpr std::string_view TYPE_WINDOWCLOSE = "TYPE_WINDOWCLOSE";
    static constexpr std::string_view TYPE_CALLBACK = "TYPE_CALLBACK";
    static constexpr std::string_view TYPE_APPQUIT = "TYPE_APPQUIT";
    static constexpr std::string_view TYPE_LOGOUT = "TYPE_LOGOUT";
    static constexpr std::string_view TYPE_WINDOWCLOSE_LOGOUT = "TYPE_WINDOWCLOSE_LOGOUT";
    static constexpr std::string_view TYPE_RELOAD = "TYPE_RELOAD";
    static constexpr std::string_view TYPE_LOBBY = "TYPE_LOBBY";
    static constexpr std::string_view TYPE_CASH = "TYPE_CASH";
    static constexpr std::string_view TYPE_SAVE = "TYPE_SAVE";
    static constexpr std::string_view TYPE_WAIT = "TYPE_WAIT";
    static constexpr std::string_view TYPE_WAITCANCEL = "TYPE_WAITCANCEL";
    static constexpr std::string_view TYPE_SOUNDON = "TYPE_SOUNDON";
    static constexpr std::string_view TYPE_SOUNDOFF = "TYPE_SOUNDOFF";
    static constexpr std::string_view TYPE_CASHIER_CLOSE = "TYPE_CASHIER_CLOSE";
    static constexpr std::string_view TYPE_CLOSE_CALLBACK = "TYPE_CLOSE_CALLBACK";
    static constexpr std::string_view NO_CALLBACK = "NO_CALLBACK";
    static constexpr std::string_view YES_CALLBACK = "YES_CALLBACK";
    static constexpr std::string_view TYPE_PRIVATE_CALLBACK = "TYPE_PRIVATE_CALLBACK";
    static constexpr std::string_view TYPE_PRIVATE_CLOSE_CALLBACK = "TYPE_PRIVATE_CLOSE_CALLBACK";
    static constexpr std::string_view TYPE_RESTRICTED_CALLBACK = "TYPE_RESTRICTED_CALLBACK";

    // Layout figures in reference units.
    static constexpr float kInitialBodyHeight = 410;
    static constexpr float kTallBodyHeight = 415;
    static constexpr float kTallBodyWorldY = -1000;
    static constexpr float kInitialScale = 0.5F;
    static constexpr float kGrowthStep = 0.1F;
    static constexpr double kHeightFitDelay = 0.2;
    static constexpr std::string_view kSecondsSuffix = " second(s)";

    // The skin colours other than the dim have been applied once.
    bool isUpdated = false;
    // The title to show; empty means the default title.
    std::string anyTitle;
    // The caller's tag of the current content; emptied when the box closes.
    std::string mlKey;
    // A box is up: the table scene and the seats hold back swipes and seat actions meanwhile.
    bool isOpened = false;
    // Seconds left of the countdown.
    int32_t timeout = 0;
    // The countdown writes the remaining seconds into the title.
    bool setTimeoutUpdatesTitle = false;
    // The pop-in growth is running.
    bool isMoving = false;
    // The action names of the single (or left) button and of the right button.
    std::string oneBtnType;
    std::string twoBtnType;
    // Failure code text to common-message key.
    engine::Json errorCodeMap = engine::Json::object();
    // Set by the session service while a table's box shows the new-version notice.
    bool isLiveUpdatePopupOpenedInGC = false;

    // Callbacks; each is cleared once it has run.
    callbackOpenPopUpWithOneButton oneButtonCallback;
    callbackOpenPopUpWithTwoButtonLeft twoButtonLeftCallback;
    callbackOpenPopUpWithTwoButtonRight twoButtonRightCallback;
    callbackPrivatePopUpWithContinueButton privateContinueButtonCallBack;
    callbackPrivatePopUpWithCancelButton privateCancelButtonCallBack;
    callbackOpenPopUpWithCheckBoxIsChecekedBtn openPopUpWithCheckBoxIsChecekedBtn;

    // Openings.
    void openPopUpWithOneButton(const std::string& confirmMsg, inc_mode::PopupKind type,
        callbackOpenPopUpWithOneButton callback = {}, const std::string& title = {});
    // A timeout above 0 counts down in the title once a second and closes the box at 0.
    void openPopUpWithTwoButtons(const std::string& confirmMsg, inc_mode::PopupKind type,
        callbackOpenPopUpWithTwoButtonLeft callbackLeft, callbackOpenPopUpWithTwoButtonRight callbackRight,
        int32_t timeout);
    void openPopUpWithCheckBoxOneButton(const std::string& confirmMsg, const std::string& checkBoxText, inc_mode::PopupKind type,
        callbackOpenPopUpWithCheckBoxIsChecekedBtn checkCallback, callbackOpenPopUpWithOneButton callback,
        int32_t timeout, bool updateTitleForTimeout);
    void openPopUpWithCheckBoxTwoButton(const std::string& confirmMsg, const std::string& checkBoxText, inc_mode::PopupKind type,
        callbackOpenPopUpWithCheckBoxIsChecekedBtn callback, callbackOpenPopUpWithTwoButtonLeft callbackLeft,
        callbackOpenPopUpWithTwoButtonRight callbackRight);
    // A server failure code as a one-button box; "614" only switches the spinner off.
    void onErrorPopupRequest(const std::string& errorCode, callbackOpenPopUpWithOneButton callback = {},
        bool isLoginError = false);
    // The private-table password box (type 25).
    void showPrivatePopup(inc_mode::PopupKind type, callbackPrivatePopUpWithContinueButton callBackContinue,
        callbackPrivatePopUpWithCancelButton callBackCancel);

    // Closing and queries.
    void closePopUp();
    void closePrivatePopup(bool isClearSeat);
    void invalidPrivatePopup(bool isInvalid);
    // True when the message box panel is not showing.
    bool getHidden() const { return !m_isBoxShown; }
    bool isPrivatePopupShown() const { return m_isPrivateShown; }
    void closePopUpIgnoreCallback(const std::string& btnType);
    // Stops the countdown; called when the table view is closed.
    void stopTimersAndAnimations();

    // The steps of the openings.
    void UpdateSkinColor();
    void UpdateDimColor();
    // The title: `anyTitle`, else the default title text.
    void SetLocalizableString();
    void SetPopupBtn(inc_mode::PopupKind type);
    std::vector<std::string> GetBtnType(inc_mode::PopupKind type) const;
    void SetBtnText(inc_mode::PopupKind type);
    void btnActionHandler(std::string_view action);
    std::string MigrateMsg(const std::string& text) const;

    // Controls.
    void OnClickOneButton();
    void OnClickTwoButtonLeft();
    void OnClickTwoButtonRight();
    void OnClickPrivateContinueBtn();
    void OnClickPrivateCancelBtn();
    // A tap on the body at a root-space position opens the link under it.
    void OnPointerClick(engine::Vec2 position);
    // Opens a body link's address in the system browser when its scheme is allowed.
    void openBodyLink(const std::string& linkId);

    // What the box was last opened with, and how many times it was opened.
    const std::string& shownMessage() const { return m_shownMessage; }
    int32_t shownType() const { return m_shownType; }
    int32_t openCount() const { return m_openCount; }
    // The slot of this box's table; -1 for the lobby's box.
    int32_t tableChannel() const;

    // The parts of the box; null when the root was built without them.
    engine::Node* popupPanel() const;
    engine::Node* oneButtonPanel() const;
    engine::Node* twoButtonPanel() const;
    engine::Node* CheckBoxPannel() const;
    engine::Node* TextContainer() const;
    engine::Text* title() const;
    engine::Image* body() const;
    engine::Text* bodyText() const;
    engine::Text* bodyTextTrick() const;
    engine::Text* oneButtonText() const;
    engine::Text* twoButtonLeftText() const;
    engine::Text* twoButtonRightText() const;
    engine::Text* checkBoxText() const;
    engine::Toggle* checkBox() const;
    engine::Image* oneBtn() const;
    engine::Image* twoBtnLeft() const;
    engine::Image* twoBtnRight() const;
    engine::Image* checkBtnOn() const;
    engine::Image* checkBtnOff() const;
    engine::Node* privatePopup() const;
    engine::Text* privatePopupTitleText() const;
    engine::Text* privatePopupBodyText() const;
    engine::InputField* privatePassword() const;
    engine::Text* incorrectPasswordText() const;
    engine::Image* privateContinueBtn() const;
    engine::Text* privateContinueBtnText() const;
    engine::Image* privateCancelBtn() const;
    engine::Text* privateCancelBtnText() const;

protected:
    void awake() override;
    void update(double deltaTime) override;

private:
    enum class Buttons { One, Two };
    enum class CheckBoxShown { No, Yes };

    void fillErrorCodeMap();
    // Records the opening for the diagnostics.
    void noteOpening(const std::string& confirmMsg, inc_mode::PopupKind type);
    // Closes the registration sheet, the buy-in sheet and the private box before a box that must
    // stand alone.
    void closeSheetsBeforeOpening();
    void setInitialSizeAndScale();
    void showDimAndStyle();
    void showPanels(Buttons buttons, CheckBoxShown checkBoxShown);
    // The body label's text, the measuring label and the timed height fit.
    void setBodyText(const std::string& text);
    // Sizes the box to a body text of that height: the body's unused height is taken out, down to
    // the shortest box; a text as tall as the body or taller keeps the full box.
    void fitBoxToText(float textHeight);
    void fitBodyHeight(const std::string& finalText);
    void startCountdown(int32_t seconds, bool updatesTitle);
    void stopCountdown();
    void countdownTick();
    // Reports the check box to its callback, once.
    void reportCheckBox(bool isChecked);
    // Closes the box, then runs the button's callback or, without one, its built-in action.
    void finishButton(const std::string& action, std::function<void()> callback);
    bool isCheckBoxOn() const;
    void leaveThisTable();
    void setTitleText(const std::string& text);
    void setLabel(engine::Text* label, const std::string& text);
    void setActive(engine::Node* part, bool active);

    template <class T>
    T* part(std::string_view path) const;
    engine::Node* partNode(std::string_view path) const;

    bool m_isBoxShown = false;
    bool m_isPrivateShown = false;
    std::string m_shownMessage;
    int32_t m_shownType = -1;
    int32_t m_openCount = 0;
};
