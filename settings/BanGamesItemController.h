// One product group's row of the self-exclusion page.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {
class Button;
class InputField;
} // namespace engine

class BanGamesController;

// The temporary part (days input, OK, the days still to run) and the permanent part (Ban). The
// parts change only when the row is shown from its group object and when it is hidden (then both
// are open). OK asks for a confirmation only for a whole number of days from 1; other input is
// refused with a message.
class BanGamesItemController : public engine::Component {
public:
    std::map<std::string, std::string, std::less<>> confirmWord;
    // The row's group, given by the page.
    std::string banGameMode;
    // The row's group object of the page's view model, held by reference.
    engine::Json banGames;
    bool isUpdated = false;

    void UpdateData(const engine::Json& group);
    void OnValueChangedTemporaryBanDayInput();
    void OnClickTemporaryBan();
    void OnClickPermanentBan();
    void _onClickRGBanGames(std::string_view kind);
    void _ban(std::string_view kind, int64_t banDays, int64_t duration);
    void _unBan(std::string_view kind);
    void EnabledOkBtn(bool isEnabled);
    void SetType(std::string_view group);
    void SetLocalizableString();
    void UpdateSkinColor();
    void Init();

    engine::InputField* dayInput() const;
    engine::Button* okBtn() const;
    engine::Button* banBtn() const;
    // The days-still-to-run text.
    std::string remainingText() const;
    bool isPermanentlyBanned() const;

    // Builds a row under `parent`, its top edge at `top`.
    static BanGamesItemController* build(engine::Node* parent, std::string_view group, float top, float width);
    static constexpr float kHeight = 330;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    BanGamesController* page() const;
    void setShown(std::string_view path, bool isShown);
    void setText(std::string_view path, const std::string& text);

    bool m_isSetUp = false;
};
