// The table-design page.
#include "settings/TableDesignController.h"

#include "core/Format.h"
#include "core/Global.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "settings/SettingsLayout.h"
#include "settings/SettingsTexts.h"

namespace layout = settings_layout;

namespace {

// Edits one member of one preference section on two copies: the one last loaded and the one being
// changed. Entering the page and cancelling both run the same loading step, which refills the
// copies, the toggles and the preview. A toggle press writes to the working copy and redraws the
// preview, and the apply button hands both copies to applySection. Loading and pressing each end
// by setting the state of the apply button.
constexpr std::string_view kSection = "mobileThemes";
constexpr std::string_view kMember = "cardDeckColor";

std::string rowToggle(std::string_view row)
{
    return std::string(row) + "/" + std::string(layout::kRowSwitch);
}

} // namespace

engine::Toggle* TableDesignController::cardDeck(std::string_view name) const
{
    // A name other than "TwoColor" leads to the full-colour row, so an unknown name is not
    // rejected here.
    return toggleAt(rowToggle(name == "TwoColor" ? layout::kTwoColorRow : layout::kFullColorRow));
}

void TableDesignController::onEnable()
{
    applyCommonColors("#008934");
    SetLocalizableString();
    initPreference();
}

void TableDesignController::initPreference()
{
    const engine::Json preference = Global::global != nullptr ? Global::global->preference : engine::Json();
    const std::string stored = preference[kSection][kMember].asString();
    // With another or no stored value the toggles and the preview stay as they are, while the
    // copies below are still loaded.
    if (stored == "normal" || stored == "full") {
        engine::Toggle* chosen = cardDeck(stored == "normal" ? "TwoColor" : "FullColor");
        engine::Toggle* other = cardDeck(stored == "normal" ? "FullColor" : "TwoColor");
        if (chosen != nullptr) {
            chosen->setIsOn(true);
        }
        if (other != nullptr) {
            other->setIsOn(false);
        }
        showPreview(stored == "normal" ? twoCardSprite : fullCardSprite);
    }
    originalMobileThemesOptionsData = preference[kSection];
    // The copies are taken after the toggles are set, so anything written to the working copy
    // during loading is replaced. The clone keeps edits out of the original; on a shared object
    // differs() would compare the member with itself.
    mobileThemesOptionsData = originalMobileThemesOptionsData.clone();
    setApplyBtn(false);
}

void TableDesignController::_OnToggleValueChanged(const std::string& name)
{
    engine::Toggle* toggle = cardDeck(name);
    if (toggle == nullptr || !toggle->isOn()) {
        return;
    }
    const bool isTwoColor = name == "TwoColor";
    mobileThemesOptionsData.set(kMember, isTwoColor ? "normal" : "full");
    showPreview(isTwoColor ? twoCardSprite : fullCardSprite);
    setApplyBtn(differs());
}

bool TableDesignController::differs() const
{
    // Only this member counts. Going from "full" to "normal" and back gives equal texts, so the
    // apply button goes off again.
    return mobileThemesOptionsData[kMember].dump() != originalMobileThemesOptionsData[kMember].dump();
}

void TableDesignController::OnClickApplyButton()
{
    applySection(kSection, originalMobileThemesOptionsData, mobileThemesOptionsData);
}

void TableDesignController::OnClickCancelButton()
{
    initPreference();
}

void TableDesignController::showPreview(const std::string& deck)
{
    engine::Node* preview = node()->find(layout::kCardImage, engine::Lookup::IncludeInactive);
    if (preview == nullptr) {
        return;
    }
    std::size_t index = 0;
    for (engine::Node* card : preview->children()) {
        // The index advances only on children with an image, so other children use up no card
        // name; images past the fourth keep their sprite.
        if (auto* image = card->getComponent<engine::Image>(); image != nullptr && index < kPreviewCards.size()) {
            image->setSprite(deck + "/" + std::string(kPreviewCards[index++]));
        }
    }
}

std::string TableDesignController::previewDeck() const
{
    const engine::Image* first = imageAt(std::string(layout::kCardImage) + "/Card0");
    if (first == nullptr) {
        return {};
    }
    const std::string& sprite = first->sprite();
    const std::size_t slash = sprite.rfind('/');
    // Cuts at the last slash: "cards/full/spade_a_As" gives "cards/full".
    return slash == std::string::npos ? std::string() : sprite.substr(0, slash);
}

void TableDesignController::SetLocalizableString()
{
    SettingsTexts::set(textAt(layout::kHeaderTitle), SettingsTexts::options("table-design"));
    if (const std::optional<std::string> title = SettingsTexts::options("card-settings")) {
        SettingsTexts::set(textAt(layout::kCardSettingsTitle), Format::CapitalizeEachWord(*title));
    }
    SettingsTexts::set(textAt(std::string(layout::kTwoColorRow) + "/" + std::string(layout::kRowLabel)),
        SettingsTexts::options("two-color-deck"));
    SettingsTexts::set(textAt(std::string(layout::kFullColorRow) + "/" + std::string(layout::kRowLabel)),
        SettingsTexts::options("full-color-deck"));
    setButtonTexts();
}
