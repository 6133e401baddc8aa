// The casino view.
#include "lobby/CasinoController.h"

#include "core/Format.h"
#include "core/Global.h"
#include "lobby/LobbyGate.h"
#include "platform/device/BrowserOpener.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "popups/CommonUiLoading.h"
#include "server/RestConfiguration.h"

#include <algorithm>
#include <cctype>

namespace {

bool isLanguageCode(const std::string& language)
{
    // The length is checked along with the letters, so "pt-BR" fails on its hyphen and "e" on its
    // length. The lambda takes an unsigned char because isalpha is undefined for negative values,
    // which a plain char can hold.
    return language.size() >= 2 && language.size() <= 8
        && std::all_of(language.begin(), language.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

void showUnless(engine::Node* entry, const engine::Json& disableGames, const char* key)
{
    if (entry != nullptr) {
        entry->setActive(!LobbyGate::readsTrue(disableGames[key]));
    }
}

void setLogo(engine::Node* entry, const std::string& set, const char* picture)
{
    if (auto* image = entry != nullptr ? entry->getComponent<engine::Image>() : nullptr) {
        image->setSprite(set + "/" + picture);
    }
}

} // namespace

// For example "deu" gives "Casino/Casino_deu", while "eng", an empty text and "e1" all give
// "Casino/Casino".
std::string CasinoController::pictureSetFor(const std::string& language)
{
    std::string set = "Casino/Casino";
    if (language != "eng" && isLanguageCode(language)) {
        set += "_" + language;
    }
    return set;
}

void CasinoController::start()
{
    const Global* state = Global::global;
    // The flag is set only once a colour configuration exists, so a call that comes too early
    // leaves the colouring open for a later one.
    if (isColorInitialized || state == nullptr || !state->colorConfig.isObject()) {
        return;
    }
    isColorInitialized = true;
    if (auto* background = node()->getComponent<engine::Image>()) {
        const engine::Json common = state->colorConfig["common"];
        // The fixed colour stands in when the configuration has no "common" section.
        background->setColor(Format::ParseColor(common.isObject() ? common["mainBg"].asString() : "#102544"));
    }
}

// Runs on each enabling, so a changed game setting or profile language shows the next time the
// view opens. The record's keys differ from the entries' names: slots follows "slot" and the live
// dealer follows "blackjack".
void CasinoController::onEnable()
{
    const Global* state = Global::global;
    const engine::Json disableGames = state != nullptr ? state->preference["disableGames"] : engine::Json();
    showUnless(classic, disableGames, "casino");
    showUnless(slots, disableGames, "slot");
    showUnless(liveDealer, disableGames, "blackjack");
    const engine::Json language = state != nullptr ? state->profile["language"] : engine::Json();
    const std::string set = pictureSetFor(language.isString() ? language.asString() : std::string());
    setLogo(classic, set, "Btn_Casino");
    setLogo(liveDealer, set, "Btn_LiveDealer");
    setLogo(slots, set, "Btn_Tagmoor");
}

void CasinoController::onClickCasinoBtn(const std::string& btn)
{
    std::string pageCode;
    if (btn == CASINO) {
        pageCode = "ZQRBL";
    } else if (btn == SLOTS) {
        pageCode = "WQZ";
    } else if (btn == LIVE_DEALER) {
        pageCode = "QZV";
    } else {
        // An unknown entry leaves before the spinner is switched on, so there is nothing to undo.
        return;
    }
    if (CommonUiLoading::loading != nullptr) {
        CommonUiLoading::loading->spinOn();
    }
    if (RestConfiguration::restConfiguration == nullptr) {
        engine::log::error("casino: no configuration client to ask the page address");
        // No request will be made on this path, so nothing else would switch the spinner off.
        if (CommonUiLoading::loading != nullptr) {
            CommonUiLoading::loading->spinOff();
        }
        return;
    }
    // The request switches the spinner off and reports its own failures.
    RestConfiguration::restConfiguration->getVeskPageUrl(pageCode)
        .then([self = weakRef(this)](const engine::Json& answer) {
            // The view may be gone when the answer arrives, hence the weak reference. An answer
            // whose "url" is not a text opens nothing.
            if (CasinoController* casino = self.get(); casino != nullptr && answer["url"].isString()) {
                casino->engine().services().browser().open(answer["url"].asString());
            }
        })
        .catchError([](const engine::Error&) {});
}
