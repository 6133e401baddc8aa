// The buy-in and top-up page.
#include "settings/BuyInAndTopUpController.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "lobby/LobbyGate.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiBuilder.h"
#include "settings/SettingsColors.h"
#include "settings/SettingsLayout.h"
#include "settings/SettingsTexts.h"
#include "settings/TextMap.h"

#include <charconv>

namespace layout = settings_layout;

namespace {

// Shows the buy-in and top-up preferences in toggles and fields and tracks edits to them.
// initPreference fills the widgets, then keeps the stored section as the original and a clone as
// the working copy. The change handlers write an edit into the clone and let Apply work only while
// the two differ; toggle changes also redraw the covers. Apply passes both versions to
// applySection, and Cancel loads the stored values again. The kBlocks table ties widget names to
// members, so the same code serves buy-in and top-up.
constexpr std::string_view kSection = "buyInTopUp";

std::string inContents(std::string_view row, std::string_view inside = {})
{
    std::string path = std::string(layout::kContents) + "/" + std::string(row);
    if (!inside.empty()) {
        path += "/" + std::string(inside);
    }
    return path;
}

// A field kind resolved to its block and to which of the block's two fields it names. The pointer
// is null for an unknown kind, so callers test it before use; otherwise it points into the static
// table and stays valid.
struct FieldOf {
    const BuyInAndTopUpController::Block* block;
    bool isNlpl;
};

// For example, "topUpFixedLimit" gives the second block with isNlpl false.
FieldOf fieldOf(std::string_view fieldKind)
{
    for (const auto& block : BuyInAndTopUpController::kBlocks) {
        if (block.nlplField == fieldKind) {
            return {&block, true};
        }
        if (block.fixedLimitField == fieldKind) {
            return {&block, false};
        }
    }
    return {nullptr, false};
}

} // namespace

engine::Toggle* BuyInAndTopUpController::toggle(std::string_view name) const
{
    return toggleAt(inContents(name, layout::kRowSwitch));
}

engine::InputField* BuyInAndTopUpController::field(std::string_view fieldKind) const
{
    const FieldOf found = fieldOf(fieldKind);
    if (found.block == nullptr) {
        return nullptr;
    }
    // The no-limit field sits in the big-blinds row and the fixed-limit field in the bets row.
    // Inactive nodes are searched too, so a hidden row still yields its field.
    engine::Node* node = this->node()->find(
        inContents(found.isNlpl ? found.block->bigBlinds : found.block->fixedLimitBets, "Field"), engine::Lookup::IncludeInactive);
    return node != nullptr ? node->getComponent<engine::InputField>() : nullptr;
}

bool BuyInAndTopUpController::isCovered(std::string_view dim) const
{
    const engine::Node* cover = node()->find(inContents(dim), engine::Lookup::IncludeInactive);
    // A cover that is not found counts as not covering.
    return cover != nullptr && cover->activeSelf();
}

void BuyInAndTopUpController::onEnable()
{
    if (!isUpdated) {
        applyCommonColors("#ff0000");
        if (SettingsColors::isLoaded()) {
            if (engine::Image* header = imageAt(layout::kHeader)) {
                header->setColor(SettingsColors::at({"common", "mainBg"}, "#102544"));
            }
            const engine::Color cover = SettingsColors::at({"settings", "buyInTopUp", "dim"}, "#00000099");
            for (const Block& block : kBlocks) {
                for (std::string_view dim : {block.dim, block.nlplDim, block.fixedLimitDim}) {
                    if (engine::Image* image = imageAt(inContents(dim))) {
                        image->setColor(cover);
                    }
                }
            }
        }
    }
    SetLocalizableString();
    // Runs at every enabling, outside the colour check, so edits left unapplied on an earlier
    // visit are dropped.
    initPreference();
}

void BuyInAndTopUpController::initPreference()
{
    // Without the global object the section is empty, and the reads below fall back to switches
    // off and blank fields.
    const engine::Json section = Global::global != nullptr ? Global::global->preference[kSection] : engine::Json();
    for (const Block& block : kBlocks) {
        const engine::Json part = section[block.member];
        const auto set = [this](std::string_view name, bool on) {
            if (engine::Toggle* found = toggle(name)) {
                found->setIsOn(on);
            }
        };
        set(block.autoToggle, LobbyGate::readsTrue(section[block.autoToggle]));
        set(block.nlpl, LobbyGate::readsTrue(part["isNLPL"]));
        set(block.fixedLimit, LobbyGate::readsTrue(part["isFixedLimit"]));
        for (const auto& [fieldKind, member] : {std::pair{block.nlplField, "NLPLBlinds"}, std::pair{block.fixedLimitField, "FixedLimitBets"}}) {
            if (engine::InputField* input = field(fieldKind)) {
                // A missing member shows as a blank field; the minimum is not filled in here.
                input->setText(part.has(member) ? Format::ToString(part[member]) : std::string());
                engine::UiBuilder::refreshInput(input);
            }
        }
        const std::string type = part["NLPLType"].asString();
        // Maps the stored type to the toggle of this block, so "Max" in the second block picks
        // TopUpMax. A missing or unknown type picks none.
        const std::string_view chosen = type == "Min" ? block.min : (type == "Max" ? block.max : (type == "BigBlinds" ? block.bigBlinds : ""));
        if (!chosen.empty()) {
            set(chosen, true);
        } else if (engine::Toggle* min = toggle(block.min); min != nullptr && min->group() != nullptr) {
            // With no type to show, the group is cleared, so a choice from an earlier load does
            // not linger. It is reached through the minimum toggle.
            min->group()->setAllTogglesOff();
        }
    }
    updateCovers();
    // The two versions are set only after the widgets are filled, because setText reports a change
    // whose handler writes into the working copy and sets the Apply button. Setting them last
    // discards those writes, and the clone keeps later edits out of the original.
    originalBuyInTopUpData = section;
    buyInTopUpData = section.clone();
    setApplyBtn(false);
}

void BuyInAndTopUpController::setShown(std::string_view path, bool shown)
{
    if (engine::Node* found = node()->find(path, engine::Lookup::IncludeInactive)) {
        found->setActive(shown);
    }
}

void BuyInAndTopUpController::updateCovers()
{
    for (const Block& block : kBlocks) {
        const auto isOn = [this](std::string_view name) {
            const engine::Toggle* found = toggle(name);
            // A toggle that is not found counts as off, so its part is covered.
            return found != nullptr && found->isOn();
        };
        // With the switch and the no-limit part on and fixed limit off, only the fixed-limit cover
        // shows. With the switch off only the block's cover shows, whatever the parts say.
        const bool isAuto = isOn(block.autoToggle);
        setShown(inContents(block.dim), !isAuto);
        // The block's cover lies over both parts while the block is off.
        setShown(inContents(block.nlplDim), isAuto && !isOn(block.nlpl));
        setShown(inContents(block.fixedLimitDim), isAuto && !isOn(block.fixedLimit));
    }
}

bool BuyInAndTopUpController::differs() const
{
    // Compares contents instead of remembering that something was touched, so putting an edited
    // value back can turn Apply off again. The two nested blocks get their own comparisons.
    return !TextMap::equal(originalBuyInTopUpData, buyInTopUpData)
        || !TextMap::equal(originalBuyInTopUpData["buyIn"], buyInTopUpData["buyIn"])
        || !TextMap::equal(originalBuyInTopUpData["topUp"], buyInTopUpData["topUp"]);
}

void BuyInAndTopUpController::_OnValueChanged(engine::Toggle* changed, const std::string& name)
{
    if (changed == nullptr) {
        return;
    }
    const bool on = changed->isOn();
    for (const Block& block : kBlocks) {
        // The member must be an object before a value can be set in it, and a section never saved
        // may lack it. Both blocks are prepared, whichever toggle changed.
        if (!buyInTopUpData[block.member].isObject()) {
            buyInTopUpData.set(block.member, engine::Json::object());
        }
        // This refers to the object inside the working copy, so setting a member here needs no
        // write back.
        engine::Json part = buyInTopUpData[block.member];
        if (name == block.autoToggle) {
            buyInTopUpData.set(block.autoToggle, on);
        } else if (name == block.nlpl) {
            part.set("isNLPL", on);
        } else if (name == block.fixedLimit) {
            part.set("isFixedLimit", on);
        } else if (on && name == block.min) {
            part.set("NLPLType", "Min");
        } else if (on && name == block.max) {
            part.set("NLPLType", "Max");
        } else if (on && name == block.bigBlinds) {
            part.set("NLPLType", "BigBlinds");
        }
    }
    updateCovers();
    setApplyBtn(differs());
}

void BuyInAndTopUpController::_OnInPutValueChanged(engine::InputField* input, const std::string& fieldKind)
{
    const FieldOf found = fieldOf(fieldKind);
    if (input == nullptr || found.block == nullptr) {
        return;
    }
    if (!buyInTopUpData[found.block->member].isObject()) {
        buyInTopUpData.set(found.block->member, engine::Json::object());
    }
    // The text is stored as typed, even when blank or too small; validateInput raises it once
    // editing ends.
    buyInTopUpData[found.block->member].set(found.isNlpl ? "NLPLBlinds" : "FixedLimitBets", input->text());
    setApplyBtn(differs());
}

int32_t BuyInAndTopUpController::readWholeNumber(const std::string& text)
{
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number that fits: "12a", "3000000000" and an empty text all give 0,
    // which validateInput then raises to the minimum.
    return error == std::errc() && stop == end ? value : 0;
}

void BuyInAndTopUpController::validateInput(int32_t value, const std::string& fieldKind)
{
    const FieldOf found = fieldOf(fieldKind);
    engine::InputField* input = field(fieldKind);
    if (found.block == nullptr || input == nullptr) {
        return;
    }
    const int32_t minimum = found.isNlpl ? kMinimumBigBlinds : kMinimumBigBets;
    // A value equal to the minimum is rewritten too, which tidies "020" into "20". For big blinds
    // 0 becomes 20 and 21 stays; for big bets 3 becomes 5.
    if (value <= minimum) {
        // Reported as a change, so the minimum goes into the working copy.
        input->setText(std::to_string(minimum));
        engine::UiBuilder::refreshInput(input);
    }
}

void BuyInAndTopUpController::OnClickApplyButton()
{
    applySection(kSection, originalBuyInTopUpData, buyInTopUpData);
}

void BuyInAndTopUpController::OnClickCancelButton()
{
    initPreference();
}

void BuyInAndTopUpController::SetLocalizableString()
{
    // A text that is not found stays none instead of being capitalised, so SettingsTexts::set
    // receives the same "no text" as for the other labels.
    const auto titleCase = [](std::string_view key) -> std::optional<std::string> {
        const std::optional<std::string> text = SettingsTexts::options(key);
        return text ? std::optional<std::string>(Format::CapitalizeEachWord(*text)) : std::nullopt;
    };
    std::optional<std::string> fixedLimit = LanguageText::findWebsiteView2("global-common", "Fixed Limit");
    // Looked up once for both blocks, with its line breaks replaced before it goes into a row
    // label.
    if (fixedLimit) {
        fixedLimit = Format::replaceNewLine(*fixedLimit);
    }
    SettingsTexts::set(textAt(layout::kHeaderTitle), SettingsTexts::options("buyin-and-topup"));
    for (const Block& block : kBlocks) {
        SettingsTexts::set(textAt(inContents(block.autoToggle, layout::kRowLabel)),
            SettingsTexts::options(block.member == "buyIn" ? "auto-buy-in" : "auto-top-up"));
        SettingsTexts::set(textAt(inContents(block.nlpl, layout::kRowLabel)), SettingsTexts::options("nlpl"));
        SettingsTexts::set(textAt(inContents(block.min, layout::kRowLabel)), titleCase("table-minimum"));
        SettingsTexts::set(textAt(inContents(block.max, layout::kRowLabel)), titleCase("table-maximum"));
        SettingsTexts::set(textAt(inContents(block.bigBlinds, layout::kRowLabel)), LanguageText::findWebsiteView2("defaultbuyin", "bb"));
        SettingsTexts::set(textAt(inContents(block.fixedLimit, layout::kRowLabel)), fixedLimit);
        SettingsTexts::set(textAt(inContents(block.fixedLimitBets, layout::kRowLabel)), titleCase("big-bets"));
    }
    SettingsTexts::set(textAt(inContents("BuyInInfo1")), SettingsTexts::options("buy-in-info-1"));
    SettingsTexts::set(textAt(inContents("BuyInInfo2")), SettingsTexts::options("buy-in-info-2"));
    setButtonTexts();
}
