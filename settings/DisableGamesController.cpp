// The hidden-games page.
#include "settings/DisableGamesController.h"

#include "core/Common.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "lobby/LobbyController.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiBuilder.h"
#include "settings/DisableGameItemController.h"
#include "settings/SettingsBuildParts.h"
#include "settings/SettingsColors.h"
#include "settings/SettingsLayout.h"
#include "settings/SettingsTexts.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace layout = settings_layout;

namespace {

// Lets the player pick game families to hide and saves the choice as one preference section. Each
// time the page is enabled, initPreference takes the saved section as the original and a clone as
// the working copy, rebuilds the rows if the families changed, and fills them. A switch reaches
// UpdateDisableGames, which writes to the working copy and lights Apply while it differs from the
// original. Apply sends the copy and then tells the lobby; Cancel simply loads the saved section
// again.
constexpr std::string_view kSection = "disableGames";
// Used between the stacked blocks and once more below the last one.
constexpr float kGap = 24;

// A known family: key is its member name in the section, title its row text, and orderKey its
// place in the list. The orderKey must not be empty, since an empty one marks a key as unknown.
struct Family {
    std::string_view key;
    std::string_view title;
    std::string_view orderKey;
};

// The families' fixed titles, not taken from the language tables.
constexpr std::array<Family, 13> kFamilies = {{
    {"fleetor", "Fleetor", "A"},
    {"casino", "Casino", "B"},
    {"doubeOrNothing", "Double or Nothing", "C"},
    {"holdemCashGames", "Holdem Cash Game", "D"},
    {"jackpots", "Jackpot", "E"},
    {"noRathole", "No Rathole", "F"},
    {"omahaAndStud", "Omaha & PLO-5 & Stud", "G"},
    {"slot", "Slot", "H"},
    {"blackjack", "Black Jack", "I"},
    {"spinToGetIn", "Spin To Get In", "J"},
    {"spinToStake", "Spin To Stake", "K"},
    {"sports", "Sports", "L"},
    {"tournaments", "Tournament", "M"},
}};

} // namespace

// Doubles as the test for a known family: "casino" gives "B", while "mtts" gives an empty string
// and so gets no row.
std::string DisableGamesController::GetOrderKeyForDisableGame(std::string_view key)
{
    for (const Family& family : kFamilies) {
        if (family.key == key) {
            return std::string(family.orderKey);
        }
    }
    return {};
}

void DisableGamesController::onEnable()
{
    if (!m_isSetUp) {
        m_isSetUp = true;
        UpdateSkinColor();
        SetLocalizableString();
        // Has to come before initPreference, which reads the row titles from the object built
        // here.
        buildDisplayOptions();
    }
    initPreference();
}

void DisableGamesController::buildDisplayOptions()
{
    displayDisableGamesOptions = engine::Json::object();
    for (const Family& family : kFamilies) {
        displayDisableGamesOptions.set(family.key, family.title);
    }
}

// The map is sorted by order key, so walking it gives the rows from top to bottom; entries whose
// row has been destroyed are skipped.
std::vector<DisableGameItemController*> DisableGamesController::rows() const
{
    std::vector<DisableGameItemController*> live;
    for (const auto& [order, entry] : disableGamesList) {
        if (DisableGameItemController* found = entry.get()) {
            live.push_back(found);
        }
    }
    return live;
}

DisableGameItemController* DisableGamesController::row(std::string_view game) const
{
    // The full map key is rebuilt from the family name. An unknown name gets an empty order key,
    // which buildRows does not store, so the result is null.
    const auto found = disableGamesList.find({GetOrderKeyForDisableGame(game), std::string(game)});
    return found != disableGamesList.end() ? found->second.get() : nullptr;
}

void DisableGamesController::initPreference()
{
    const engine::Json preference = Global::global != nullptr ? Global::global->preference : engine::Json();
    // The page's copy is never the document's own object, so switches that are not applied are
    // never sent by this page or any other.
    originalDisableGamesData = preference[kSection];
    disableGamesData = originalDisableGamesData.clone();
    // Without a section object there is nothing to fill rows from, so just the button and the
    // scroll position are reset.
    if (!originalDisableGamesData.isObject()) {
        setApplyBtn(false);
        setScrollUp();
        return;
    }
    std::set<std::string> keys;
    for (const auto& [key, value] : originalDisableGamesData.members()) {
        if (!GetOrderKeyForDisableGame(key).empty()) {
            keys.insert(key);
        }
    }
    std::set<std::string> shown;
    // Counts rows by their map key and not by their game member, which a row clears when it is
    // hidden. A destroyed row is left out, which forces a rebuild.
    for (const auto& [order, entry] : disableGamesList) {
        if (entry.get() != nullptr) {
            shown.insert(order.second);
        }
    }
    // Rows are rebuilt only when the set of families changed. With casino, slot and mtts saved and
    // rows for casino and slot, both sets hold the same two names and the rows are reused.
    if (keys != shown) {
        buildRows(originalDisableGamesData);
    }
    for (const auto& [key, value] : originalDisableGamesData.members()) {
        if (DisableGameItemController* found = row(key)) {
            engine::Json data = engine::Json::object();
            data.set("gameTitle", displayDisableGamesOptions[key].asString());
            data.set("game", key);
            data.set("isOn", value.clone());
            found->UpdateData(data);
        }
    }
    // Comes after the rows are filled, because setting their switches can reach UpdateDisableGames
    // and change the button.
    setApplyBtn(false);
    setScrollUp();
}

void DisableGamesController::buildRows(const engine::Json& section)
{
    engine::Node* box = node()->find(layout::kGameListBox, engine::Lookup::IncludeInactive);
    if (box == nullptr) {
        return;
    }
    for (DisableGameItemController* old : rows()) {
        // The new rows are named after their families, so an old one gives up its name first and
        // cannot be taken for its successor.
        old->node()->setName("Removed");
        old->node()->destroy();
    }
    disableGamesList.clear();
    // A key outside the known families ("mtts" among them) has no row: the lobby offers nothing
    // it would hide, and the section carries it along unchanged.
    std::vector<std::pair<std::string, std::string>> order;
    for (const auto& [key, value] : section.members()) {
        if (std::string orderKey = GetOrderKeyForDisableGame(key); !orderKey.empty()) {
            order.emplace_back(std::move(orderKey), key);
        }
    }
    // Pairs sort by order key first: slot ("H") and casino ("B") come out as casino at top 0 and
    // slot one kRowHeight lower, in a box two rows high.
    std::sort(order.begin(), order.end());
    box->transform().size.y = settings_build::kRowHeight * static_cast<float>(order.size());
    float top = 0;
    for (const auto& entry : order) {
        DisableGameItemController* created = DisableGameItemController::build(box, entry.second, top, box->transform().size.x);
        created->node()->transform().scale = box->transform().scale;
        disableGamesList.emplace(entry, created->weakRef(created));
        top += settings_build::kRowHeight;
    }
    // The box may have a new height, so the blocks around it are stacked again.
    layoutContents();
}

void DisableGamesController::layoutContents()
{
    engine::Node* contents = node()->find(layout::kContents, engine::Lookup::IncludeInactive);
    if (contents == nullptr) {
        return;
    }
    const float used = engine::UiBuilder::stackChildren(contents, kGap);
    settings_build::finishContents(contents, used + kGap);
}

void DisableGamesController::setScrollUp()
{
    engine::Node* body = node()->find(layout::kBody, engine::Lookup::IncludeInactive);
    auto* scroll = body != nullptr ? body->getComponent<engine::ScrollRect>() : nullptr;
    if (scroll != nullptr) {
        // Position 1 goes with a vertical offset of 0, the top of the list; the horizontal offset
        // is kept.
        scroll->setVerticalNormalizedPosition(1);
        scroll->setContentOffset({scroll->contentOffset().x, 0});
    }
}

void DisableGamesController::UpdateDisableGames(const std::string& game, bool isOn)
{
    if (!disableGamesData.isObject()) {
        disableGamesData = engine::Json::object();
    }
    disableGamesData.set(game, isOn);
    // Compared with the saved section and not merely marked as changed: switching slot from false
    // to true lights Apply, and switching it back turns Apply off again.
    setApplyBtn(!Common::CompareJSONObject(disableGamesData, originalDisableGamesData));
}

void DisableGamesController::OnClickApplyButton()
{
    // The lobby takes the saved section for what it offers.
    applySection(kSection, originalDisableGamesData, disableGamesData, [this] {
        // Climbs to the first node that yields a lobby and stops there, so setDisableGames runs at
        // most once; with no lobby above, only the save takes place.
        for (engine::Node* at = node()->parent(); at != nullptr; at = at->parent()) {
            if (LobbyController* lobby = LobbyController::find(at)) {
                lobby->setDisableGames();
                break;
            }
        }
    });
}

void DisableGamesController::OnClickCancelButton()
{
    // Reading the preference again replaces the working copy and puts the switches back to their
    // saved state.
    initPreference();
}

void DisableGamesController::UpdateSkinColor()
{
    if (!SettingsColors::isLoaded()) {
        return;
    }
    applyCommonColors("#ff0000");
    const engine::Color background = SettingsColors::at({"common", "mainBg"}, "#102544");
    for (std::string_view part : {layout::kHeader, layout::kSubTitle}) {
        if (engine::Image* image = imageAt(part)) {
            image->setColor(background);
        }
    }
}

void DisableGamesController::SetLocalizableString()
{
    SettingsTexts::set(textAt(layout::kHeaderTitle), SettingsTexts::options("disable-games"));
    SettingsTexts::set(textAt(layout::kSubTitleText), SettingsTexts::options("disable-games-for-mobile"));
    SettingsTexts::set(textAt(layout::kDisableGamingInfo1), SettingsTexts::options("disable-gaming-info__1"));
    SettingsTexts::set(textAt(layout::kDisableGamingInfo2), SettingsTexts::options("disable-gaming-info__2"));
    SettingsTexts::set(textAt(layout::kApplyText), LanguageText::findWebsiteView2("btns", "apply"));
    SettingsTexts::set(textAt(layout::kCancelText), LanguageText::findWebsiteView2("global-common", "Cancel"));
}
