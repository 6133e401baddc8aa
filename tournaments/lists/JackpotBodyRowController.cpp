// One row of the jackpot list.
#include "tournaments/lists/JackpotBodyRowController.h"

#include "core/Format.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tournaments/lists/JackpotsController.h"
#include "tournaments/lists/TournamentListRules.h"

#include <array>
#include <string_view>

namespace {

// The game types named by the website tables' common section.
constexpr std::array<std::string_view, 6> kNamedGames = {"Omaha", "Omaha H/L", "5Card Omaha", "5Card Omaha H/L", "7Stud", "7Stud H/L"};

void setText(engine::Text* label, const std::string& text)
{
    if (label != nullptr) {
        label->setText(text);
    }
}

} // namespace

void JackpotBodyRowController::start()
{
    if (btnFrame != nullptr) {
        // The click handler holds the row only weakly, since the list destroys surplus rows; a
        // click that finds no row does nothing.
        btnFrame->onClick.connect([weak = weakRef(this)] {
            if (JackpotBodyRowController* row = weak.get()) {
                row->OnClickRow();
            }
        });
    }
    SetLocalizableString();
}

void JackpotBodyRowController::setDataSet(const engine::Json& item)
{
    dataSet = item;
    writeTexts(true);
}

void JackpotBodyRowController::SetLocalizableString()
{
    // Before the first binding there is no element to read, so a language change leaves the row
    // alone.
    if (dataSet.isObject()) {
        writeTexts(false);
    }
}

void JackpotBodyRowController::writeTexts(bool isBinding)
{
    const std::string_view gameType = dataSet.member("gameType").stringView();
    if (gameType == "Holdem") {
        // A text that is not found keeps the name the row already has instead of blanking it.
        displayGameType = LanguageText::findGameView("status", "holdem").value_or(displayGameType);
    } else {
        for (std::string_view named : kNamedGames) {
            if (gameType == named) {
                displayGameType = LanguageText::findWebsiteView2("global-common", gameType).value_or(displayGameType);
            }
        }
    }
    if (isBinding) {
        setText(buyInDisplayText, PacketFields::textOf(dataSet.member("buyInText")));
    }
    // Only the translated words are lowered, not the prize: "Up To" with a prize text of "$500"
    // gives "up to $500". A missing translation leaves just the space and the prize.
    const std::string upTo = Format::ToLowerAscii(LanguageText::findWebsiteView2("jackpot", "up-to-text").value_or(""));
    setText(titleUpTo, upTo + " " + PacketFields::textOf(dataSet.member("prizePoolInText")));
    const bool isSpecial = TournamentListRules::holds(dataSet, "Special") || TournamentListRules::holds(dataSet, "LiveEvent");
    if (isSpecial) {
        setText(titleGameType, "Win $1M JPT " + displayGameType);
    } else {
        setText(titleGameType,
            LanguageText::findWebsiteView1("table-options_new", "whirlo").value_or("") + " " + displayGameType);
    }
    // The icons follow the element's flags and not the language, so SetLocalizableString() leaves
    // them as the last binding set them. Exactly one of the two is on after a binding.
    if (isBinding) {
        if (specialEventIcon != nullptr) {
            specialEventIcon->setActive(isSpecial);
        }
        if (cashIcon != nullptr) {
            cashIcon->setActive(!isSpecial);
        }
    }
}

void JackpotBodyRowController::OnClickRow()
{
    if (owner != nullptr) {
        // The owner is set by the list before it binds the row; the whole element goes along, so
        // the list needs no lookup.
        owner->OnClickedJackpotGame(dataSet);
    }
}
