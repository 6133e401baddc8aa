// What a spending row and a stake row of the limits page share: the amount input in whole
// dollars, OK for a new limit, Edit for a changed one and Del.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <string>
#include <string_view>

namespace engine {
class Button;
class InputField;
class Node;
} // namespace engine

class GameRestrictionsController;

// A row is empty (OK shown, Edit hidden, Del off) or holds a limit (Edit shown, OK hidden, Del
// on). OK or Edit works only once the input holds an amount from 1 to 99999 that differs from the
// limit shown. The row keeps its view model (the page's object) until the next binding.
class RestrictionRowController : public engine::Component {
public:
    static constexpr int32_t kLowest = 1;
    static constexpr int32_t kHighest = 99999;

    bool isUpdated = false;

    void UpdateData(const engine::Json& viewModel);
    void OnValueChangedRestrictionInput();
    void OnEndEditRestrictionInput();
    void ValidateInput(int32_t amount);
    // "add", "edit" or "del".
    void onClickRGGameRestrictions(std::string_view action);
    void ShowOkBtn(bool isShown);
    void ShowEditBtn(bool isShown);
    void EnabledOkBtn(bool isEnabled);
    void EnabledEditBtn(bool isEnabled);
    void EnabledDelBtn(bool isEnabled);
    void SetType(std::string_view category);
    void Init();
    virtual void SetLocalizableString();
    virtual void UpdateSkinColor();

    const std::string& category() const { return m_category; }
    const engine::Json& viewModel() const { return m_viewModel; }
    engine::InputField* restrictionInput() const;
    engine::Button* okBtn() const;
    engine::Button* editBtn() const;
    engine::Button* delBtn() const;

    // Builds the shared parts of a row under `parent`, its top edge at `top`; a spending row also
    // gets the lines of what is left and of the countdown.
    static engine::Node* buildRow(engine::Node* parent, std::string_view category, float top, float width, bool isSpending);
    // Binds the row's input and buttons to its controller.
    static void bindRow(RestrictionRowController* row);
    static constexpr float kStakeHeight = 190;
    static constexpr float kSpendingHeight = 300;

protected:
    // "debits" or "stakes".
    virtual std::string_view restrictionType() const = 0;
    // Shows the parts only a spending row has.
    virtual void showExtras(const engine::Json& viewModel);
    virtual void clearExtras();
    void onEnable() override;
    void setText(std::string_view path, const std::string& text);

private:
    std::string_view amountKey() const;
    GameRestrictionsController* page() const;
    void setShown(std::string_view path, bool isShown);
    void setInteractable(engine::Button* button, bool isInteractable);
    // The input as a whole number of 32 bits; 0 when it is not one.
    int32_t typedAmount() const;

    std::string m_category;
    engine::Json m_viewModel;
    bool m_isSetUp = false;
};
