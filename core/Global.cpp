// The global state object: start-up loading, the back key, quitting and the next-phase gate.
#include "core/Global.h"

#include "core/CoreHooks.h"
#include "core/Format.h"
#include "core/LanguageText.h"
#include "core/SceneNames.h"
#include "core/TextReplace.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/files/PackagedFiles.h"
#include "platform/log/Log.h"
#include "platform/routines/PromiseAwait.h"
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cctype>
#include <locale>
#include <utility>

// Loads the packaged configuration and language tables once at start-up, then serves as the shared
// state that other code reaches through `global`. Control runs from awake, which settles which
// instance lives on, through start to runStartUp, where the website configuration and the skin
// must be read before the attribute request that uses them. That request is a routine, so
// `attributes` fills in later than the packaged documents. Work belonging to other layers goes
// through CoreHooks, whose entries are tested before use because they may be unset.
Global* Global::global = nullptr;

namespace {

constexpr std::string_view kWebsiteConfigPath = "/local_www/config/website-config.js";
constexpr std::string_view kSkinInfoPath = "/local_www/skin-info/mobile-skin.json";
constexpr std::string_view kColorConfigPath = "/local_www/config/color-config.json";
constexpr std::string_view kLanguageFolder = "/local_www/lang/";
constexpr std::string_view kFallbackLanguage = "eng";

// A missing file reads as the empty text; the file layer has logged why.
std::string readPackaged(std::string_view path)
{
    std::optional<std::string> text = engine::Services::current().packagedFiles().readText(path);
    if (!text) {
        engine::log::warn("global: " + std::string(path) + " is missing; its document stays empty");
        return "";
    }
    // The move is spelled out because `*text` is not a plain local variable, so returning it would
    // copy the whole file text.
    return std::move(*text);
}

// Language codes and file names come from the profile and the settings page; they name one file
// inside the language folder and nothing else.
bool isSafeName(std::string_view name)
{
    // With no slash in the allowed set and no leading dot, a name cannot climb out of its folder:
    // "ex-game-view.json" passes, while "../eng" and "a/b" are refused.
    if (name.empty() || name.size() > 64 || name.front() == '.') {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
            || c == '.';
    });
}

// A code names a folder, so it may not hold a dot at all: "zho" passes, "zho.json" does not.
bool isSafeLanguageCode(std::string_view code)
{
    return isSafeName(code) && code.find('.') == std::string_view::npos;
}

} // namespace

void Global::awake()
{
    if (global != nullptr && global != this) {
        // The first instance keeps its state; the copy a later scene brings goes with its node.
        m_isDuplicate = true;
        // The flag set above is what start tests, so a copy whose start still runs does not load
        // everything again.
        engine::log::info("global: a second global state object was destroyed");
        node()->destroy();
        return;
    }
    keepInstanceIn(global);
    keepRootAcrossSceneLoads();
    setWantsUpdate(true);
}

void Global::start()
{
    if (m_isDuplicate || global != this) {
        return;
    }
    runStartUp();
}

void Global::update(double /*deltaTime*/)
{
    // Without an event system there is no key state to ask, and the frame passes without a back
    // key.
    const engine::EventSystem* events = engine().services().findEvents();
    if (events != nullptr && events->backPressedThisFrame()) {
        onBackKeyDown();
    }
}

void Global::runStartUp()
{
    applyNumberCulture();
    getWebsiteConfig();
    getSkinInfo();
    // The language follows from the skin name, so the skin must already be loaded here. A skin
    // without a name takes "eng".
    const bool isOskavel = skinInfo.has("name") && Format::ToString(skinInfo["name"]) == "Oskavel";
    const std::string language = isOskavel ? "zho" : "eng";
    getLangInfo(language);
    // Only starts the request and does not wait for its answer; code that runs right after
    // start-up may still find `attributes` empty.
    getAttributes();
    GetColorConfigInfo();
    engine::log::info("global: start-up read website configuration (" + std::to_string(websiteConfig.size())
        + " keys), skin \"" + Format::ToString(skinInfo["name"]) + "\" (" + std::to_string(skinInfo.size())
        + " keys), language " + language + ", colour configuration (" + std::to_string(colorConfig.size())
        + " sections)");
}

void Global::applyNumberCulture()
{
    // The formatters carry their own invariant rules; the process culture is made invariant too,
    // so any stream formatting elsewhere agrees with them.
    std::locale::global(std::locale::classic());
}

void Global::getWebsiteConfig()
{
    // The file is a script assignment of one object literal that may use single quotes.
    std::string text = readPackaged(kWebsiteConfigPath);
    // Two spellings of the assignment are removed, with and without a blank before "=". For
    // example, "var websiteConfig = {'agentNumber':'7'};" ends up as {"agentNumber":"7"} after a
    // leading blank, which JSON permits.
    TextReplace::replaceAllIn(text, "var websiteConfig =", "");
    TextReplace::replaceAllIn(text, "var websiteConfig=", "");
    // Each single quote becomes a string delimiter, so values in the file must not contain
    // apostrophes.
    std::replace(text.begin(), text.end(), '\'', '"');
    // The cast is needed because std::isspace is undefined for negative char values, which bytes
    // of multi-byte characters can be.
    while (!text.empty() && (std::isspace(static_cast<unsigned char>(text.back())) != 0 || text.back() == ';')) {
        text.pop_back();
    }
    websiteConfig = engine::Json::parse(text);
}

void Global::getSkinInfo()
{
    std::string text = readPackaged(kSkinInfoPath);
    std::replace(text.begin(), text.end(), '\'', '"');
    skinInfo = engine::Json::parse(text);
}

void Global::GetColorConfigInfo()
{
    colorConfig = engine::Json::parse(readPackaged(kColorConfigPath));
}

// May be called again to change the language; it replaces all four tables. The English fallback is
// decided per file, so a language lacking one file shows English in that table only.
void Global::getLangInfo(const std::string& langLetterCode)
{
    langCommonMessage = getLangWithPath(langLetterCode, "ex-common-message.json");
    langDesktopWebsiteView1 = getLangWithPath(langLetterCode, "ex-desktop-website-view-1.json");
    langDesktopWebsiteView2 = getLangWithPath(langLetterCode, "ex-desktop-website-view-2.json");
    langGameView = getLangWithPath(langLetterCode, "ex-game-view.json");
}

engine::Json Global::getLangWithPath(const std::string& langLetterCode, const std::string& fileName)
{
    if (!isSafeLanguageCode(langLetterCode) || !isSafeName(fileName)) {
        engine::log::error("global: refused language file \"" + langLetterCode + "/" + fileName
            + "\"; its table stays empty");
        return engine::Json::object();
    }
    std::string path = std::string(kLanguageFolder) + langLetterCode + "/" + fileName;
    // A language the client offers but the skin does not package shows the English texts rather
    // than none at all.
    if (langLetterCode != kFallbackLanguage && !engine::Services::current().packagedFiles().exists(path)) {
        engine::log::warn("global: no " + fileName + " is packaged for \"" + langLetterCode + "\"; the English one is read");
        path = std::string(kLanguageFolder) + std::string(kFallbackLanguage) + "/" + fileName;
    }
    // If the English file is missing too, readPackaged gives an empty text and the table has no
    // entries.
    return engine::Json::parse(readPackaged(path));
}

void Global::getAttributes()
{
    startRoutine(askAttributes());
}

engine::Routine Global::askAttributes()
{
    CoreHooks& hooks = CoreHooks::of(engine());
    const bool hasFallback = skinInfo.has("fallbackInfo");
    // The spin hook is raised only when a second try is possible, since that is when the wait can
    // span two requests.
    if (hasFallback && hooks.spinOn) {
        hooks.spinOn();
    }
    const std::string agentNumber = Format::ToString(websiteConfig["agentNumber"]);
    // An empty result covers both an unset hook and a hook that returned no promise.
    std::optional<engine::Promise<engine::Json>> request
        = hooks.getAgentAttributes ? hooks.getAgentAttributes(agentNumber) : std::nullopt;
    if (!request) {
        engine::log::error("global: no configuration client for the agent-attribute request");
        if (hasFallback) {
            spinOff();
        }
        co_return;
    }
    // The routine is suspended here until the request settles; a failure comes back as a value to
    // test, not as an exception.
    const engine::Settled<engine::Json> answer = co_await *request;
    if (answer) {
        engine::log::info("global: agent attributes received (" + std::to_string(answer->size()) + " keys)");
        attributes = answer.value();
        spinOff();
        co_return;
    }
    engine::log::warn("global: agent-attribute request failed (" + answer.error().describe() + ")");
    // The skin is looked up again after the wait, so its state at this moment decides whether a
    // second try follows.
    if (!skinInfo.has("fallbackInfo")) {
        co_return;
    }
    // One more try on the skin's fallback addresses; there is no third.
    switchToFallbackAddresses();
    std::optional<engine::Promise<engine::Json>> retry
        = hooks.getAgentAttributes ? hooks.getAgentAttributes(agentNumber) : std::nullopt;
    if (!retry) {
        engine::log::error("global: no configuration client for the fallback agent-attribute request");
        spinOff();
        co_return;
    }
    const engine::Settled<engine::Json> second = co_await *retry;
    if (second) {
        engine::log::info(
            "global: agent attributes received from the fallback try (" + std::to_string(second->size()) + " keys)");
        attributes = second.value();
    } else {
        engine::log::warn("global: fallback agent-attribute request failed (" + second.error().describe() + ")");
    }
    spinOff();
}

void Global::spinOff()
{
    CoreHooks& hooks = CoreHooks::of(engine());
    if (hooks.spinOff) {
        hooks.spinOff();
    }
}

// Overwrites the skin's own address entries with those in its fallback section, so later readers
// of skinInfo see the new ones. A key the fallback lacks keeps its earlier address.
void Global::switchToFallbackAddresses()
{
    const engine::Json fallback = skinInfo["fallbackInfo"];
    for (std::string_view key : {"host", "manifestUrl", "gsUrl", "packages"}) {
        if (fallback.has(key)) {
            skinInfo.set(key, fallback[key]);
        } else {
            engine::log::warn("global: the skin's fallback has no \"" + std::string(key) + "\"");
        }
    }
    // Removing the section is what limits the switch to once: a later getAttributes finds no
    // fallback and stops after its first failure.
    skinInfo.remove("fallbackInfo");
    isTriedToFallbackUrl = true;
    engine::log::info("global: switched to the skin's fallback addresses");
    CoreHooks& hooks = CoreHooks::of(engine());
    if (hooks.setGsUrl) {
        hooks.setGsUrl(Format::ToString(skinInfo["gsUrl"]));
    }
}

// The values match the member initialisers in the class. `selectedItem` and `inviteWaitTimeout`
// are not touched and keep what the previous table left.
void Global::initData()
{
    entryIndexes = engine::Json();
    isInvite = false;
    playType.clear();
    isRush = false;
    isObserved = false;
    gameNumber = -1;
    tableNumber = -1;
    entryIndex = -1;
    entranceFrom = -1;
    isBSatellite = false;
}

bool Global::isNextPahseAccount()
{
    if (externalId.empty()) {
        return false;
    }
    // The optional tells "not read yet" from "read and empty", so the file is read once per run,
    // at the first call with a known id. A missing file therefore answers false until the next
    // run.
    if (!m_nextPhaseAccounts) {
        m_nextPhaseAccounts = loadNextPhaseAccounts();
    }
    return std::find(m_nextPhaseAccounts->begin(), m_nextPhaseAccounts->end(), externalId)
        != m_nextPhaseAccounts->end();
}

std::vector<std::string> Global::loadNextPhaseAccounts() const
{
    const engine::Json document = engine::Json::parse(readPackaged(kNextPhaseAccountsPath));
    std::vector<std::string> accounts;
    for (const engine::Json& entry : document["accounts"].items()) {
        // Ids must be written as JSON texts; an entry given as a bare number is skipped and
        // matches nobody.
        if (entry.isString()) {
            accounts.push_back(entry.asString());
        }
    }
    return accounts;
}

void Global::onBackKeyDown()
{
    if (!engine().services().device().isAndroid()) {
        return;
    }
    std::string text = LanguageText::text(langDesktopWebsiteView2, "global-common", "confirm-close-application");
    TextReplace::replaceAllIn(text, "%1", Format::ToString(skinInfo["name"]));
    CoreHooks& hooks = CoreHooks::of(engine());
    // The hook's own false counts like an unset hook: the question could not be shown, and the
    // application stays open.
    if (!hooks.askToQuit || !hooks.askToQuit(text)) {
        engine::log::warn("global: no message box for the close-application question");
    }
}

void Global::onApplicationQuit()
{
    // Outside the table scene there are no tables to leave, so quitting needs no further step
    // here.
    if (engine().scenes().activeSceneName() != SceneNames::kTableScene) {
        return;
    }
    CoreHooks& hooks = CoreHooks::of(engine());
    if (!hooks.leaveAllTables) {
        engine::log::warn("global: quitting the table scene without its table controller");
        return;
    }
    hooks.leaveAllTables();
}
