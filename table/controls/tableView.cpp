// The felt of one table view.
#include "table/controls/tableView.h"

#include "core/DateFormat.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/TextReplace.h"
#include "core/inc_mode.h"
#include "core/lib_pokerrule.h"
#include "core/lib_sound.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Services.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "popups/CommonUi.h"
#include "table/controls/TableFeltBuilder.h"
#include "table/scene/CtrUI.h"
#include "table/scene/CtrUiCondition.h"
#include "table/scene/GameView.h"
#include "table/scene/TableSlot.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "tournaments/lists/JackpotGlowController.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>

namespace {

using Places = TableFeltBuilder::Places;

constexpr int64_t kPrizeCap = 100'000'000;
constexpr int64_t kPrizeCapFrom = 100'000'001;
constexpr int64_t kPrizeCapTo = 100'009'999;
constexpr int64_t kMillionFrom = 1'000'001;
constexpr int64_t kMillionTo = 1'000'099;
constexpr int64_t kSplitMultiplier = 10;
constexpr int32_t kDefaultLevelSeconds = 180;
constexpr int32_t kShortestShownSeconds = 60;
constexpr int32_t kLevelUpSeconds = 2;
constexpr int32_t kCountdownSeconds = 5;
constexpr double kCountdownDelay = 1;
// Three glows of about a second each; a glow that has not reported its end by then is not waited
// for any longer.
constexpr double kLongestGlowSeconds = 5;
constexpr std::string_view kLevelSchedule = "runByLevelSchedule";
constexpr std::string_view kCountdownKey = "GC-whirlo-game-starts-in";
constexpr std::string_view kFlickerColour = "#6c06aaAA";
constexpr std::string_view kFadedText = "#ffffff38";
constexpr engine::Color kFirstPrizeColour = engine::Color::fromBytes(0xFB, 0xF3, 0x71);

std::string gameViewText(std::string_view section, std::string_view key)
{
    return LanguageText::findGameView(section, key).value_or("");
}

// The colour of a multiplier on the frame, with its alpha.
engine::Color multiplierColour(int32_t multiplier)
{
    const auto entry = inc_mode::JACKPOT_COLOR.find(multiplier);
    const std::string html = entry != inc_mode::JACKPOT_COLOR.end() ? entry->second + "AA" : std::string(kFlickerColour);
    return engine::Color::fromHtml(html).value_or(engine::Color::kWhite);
}

// A level's blinds and ante: "small / big", with ", ante" when there is one.
std::string blindsText(int64_t small, int64_t big, std::optional<int64_t> ante, bool isReal, int32_t slot)
{
    std::string text = Format::CentLongFlexFormatWithCent(small, isReal, slot) + " / "
        + Format::CentLongFlexFormatWithCent(big, isReal, slot);
    if (ante.has_value() && *ante > 0) {
        text += ", " + Format::CentLongFlexFormatWithCent(*ante, isReal, slot);
    }
    return text;
}

} // namespace

const std::vector<double>& tableView::jackpotFrameTimes()
{
    static const std::vector<double> times = {0.25, 0.19, 0.12, 0.07, 0.07, 0.06, 0.06, 0.05, 0.05, 0.05, 0.04, 0.04,
        0.038, 0.038, 0.038, 0.038, 0.038, 0.038, 0.038, 0.038, 0.038, 0.038, 0.039, 0.04, 0.05, 0.06, 0.07, 0.08,
        0.08, 0.08, 0.09, 0.09, 0.1, 0.11, 0.12, 0.12, 0.13, 0.13, 0.14, 0.15, 0.17, 0.17, 0.19, 0.2, 0.3, 0.4, 0.44,
        0.4, 0.4};
    return times;
}

// ---- Slot, models and parts ----

void tableView::awake()
{
    TableSlot::listen(*this, channel);
    UpdateViewWithReferenceResolution();
    if (channel < 0) {
        if (const gameModel* game = model(); game != nullptr && game->channel >= 0) {
            channel = game->channel;
        }
    }
}

int32_t tableView::slot() const
{
    const int32_t known = TableSlot::of(*this, channel);
    if (known >= 0) {
        return known;
    }
    return Tessary::tessary != nullptr ? Tessary::tessary->slotOf(CommonUi::tableViewOf(node())) : -1;
}

gameModel* tableView::model() const
{
    const GameView* view = CommonUi::tableViewOf(node());
    return view != nullptr ? view->model() : nullptr;
}

tournamentModel* tableView::tournament() const
{
    const GameView* view = CommonUi::tableViewOf(node());
    return view != nullptr ? view->tournament() : nullptr;
}

bool tableView::isJackpotLayout() const
{
    return CtrUiCondition::ctrUiCondition != nullptr && CtrUiCondition::ctrUiCondition->isJackpotUi(slot());
}

engine::Node* tableView::part(std::string_view path) const
{
    if (node() == nullptr) {
        return nullptr;
    }
    return path.empty() ? node() : node()->find(path, engine::Lookup::IncludeInactive);
}

void tableView::setLine(std::string_view path, const std::string& text) const
{
    const engine::Node* label = part(path);
    if (auto* shown = label != nullptr ? label->getComponent<engine::Text>() : nullptr) {
        shown->setText(text);
    }
}

void tableView::show(std::string_view path, bool isShown) const
{
    if (engine::Node* shown = part(path)) {
        shown->setActive(isShown);
    }
}

void tableView::place(std::string_view path, engine::Vec2 position) const
{
    if (engine::Node* placed = part(path)) {
        placed->transform().localPosition = position;
    }
}

// ---- Screen ratio and layers ----

tableView::RatioLayout tableView::ratioLayout(float heightByWidth, float splitRate, float bigTabletRate)
{
    const bool isTall = heightByWidth >= splitRate;
    RatioLayout layout;
    layout.statusY = isTall ? Places::kStatusTall.y : Places::kStatus.y;
    layout.bgY = isTall ? Places::kLogoPlateTall.y : Places::kLogoPlate.y;
    if (heightByWidth <= bigTabletRate) {
        layout.bgScale = 0.8F;
    } else {
        layout.bgScale = isTall ? 0.68F : 0.65F;
    }
    return layout;
}

void tableView::UpdateViewWithReferenceResolution()
{
    const engine::ScreenSize screen = engine::Services::current().device().screenSize();
    if (screen.width <= 0 || screen.height <= 0) {
        return;
    }
    const Global* state = Global::global;
    const RatioLayout layout = ratioLayout(static_cast<float>(screen.height) / static_cast<float>(screen.width),
        state != nullptr ? state->splitRate : 2.45F, state != nullptr ? state->referenceRateForBigTablet : 1.5F);
    if (engine::Node* status = part(kTableStatus)) {
        status->transform().localPosition.y = layout.statusY;
    }
    if (engine::Node* plate = part(kLogoPlate)) {
        plate->transform().localPosition.y = layout.bgY;
        plate->transform().scale = {layout.bgScale, layout.bgScale};
    }
}

void tableView::initLayer()
{
    place(kCapChipLabel, Places::kCapChip);
    if (!isJackpotLayout()) {
        // A slot's view serves one table after another: a title line the jackpot layout hid
        // comes back.
        show(kTitleLine1, true);
        place(kCurrentHand, Places::kCurrentHand);
        place(kTitleLine1, Places::kTitleLine1);
        place(kTitleLine2, Places::kTitleLine2);
        return;
    }
    show(kLastHand, false);
    show(kTitleLine1, false);
    place(kCurrentHand, Places::kJackpotCurrentHand);
    place(kTitleLine2, Places::kJackpotTitleLine2);
    place(kLogo, Places::kJackpotLogo);
    place(kJackpotTable, Places::kJackpotPrizePool);
    const engine::Color faded = engine::Color::fromHtml(kFadedText).value_or(engine::Color::kWhite);
    for (std::string_view path : {kCurrentHand, kTitleLine2}) {
        const engine::Node* line = part(path);
        if (auto* text = line != nullptr ? line->getComponent<engine::Text>() : nullptr) {
            text->setColor(faded);
        }
    }
    if (engine::Node* prize = part(kJackpotTable)) {
        prize->transform().size = Places::kJackpotPrizePoolSize;
    }
}

void tableView::stopTimersAndAnimations()
{
    if (const tournamentModel* table = tournament(); table != nullptr && table->isJackpot) {
        endJackpotFrame(true);
        m_countdownRoutine.stop();
        const engine::Node* glow = part(kJackpotGlow);
        if (auto* glower = glow != nullptr ? glow->getComponent<JackpotGlowController>() : nullptr) {
            glower->stopTimersAndAnimations();
        }
        // The table is reset or left: a release still on its way must not free it later.
        TablePacketLock::forgetAll(slot());
    }
    cancelInvoke(kLevelSchedule);
}

// ---- Title, hand numbers, cap and logos ----

void tableView::setStatus()
{
    const int32_t table = slot();
    if (table < 0 || CtrUI::ctrUI == nullptr) {
        return;
    }
    const auto [first, second] = CtrUI::ctrUI->getTableTitle(table);
    setLine(kTitleLine1, first);
    setLine(kTitleLine2, second);
    // The pool's data comes before a table is found for the player; the table's state, which
    // names the table, ends the wait.
    const gameModel* game = model();
    const bool isWaiting = lib_pokerrule::isRushPoker(table) && game != nullptr && game->tableNumber < 1;
    if (isWaiting) {
        setLine(kWaitingForTable, LanguageText::commonMessage("GC-waiting-for-fleetor"));
    }
    show(kWaitingForTable, isWaiting);
}

bool tableView::isWaitingForTable() const
{
    const engine::Node* line = part(kWaitingForTable);
    return line != nullptr && line->activeSelf();
}

engine::Node* tableView::lastHand() const
{
    return part(kLastHand);
}

engine::Node* tableView::currentHand() const
{
    return part(kCurrentHand);
}

void tableView::setCurrentHand(int64_t handNumber)
{
    if (handNumber < 1) {
        return;
    }
    const gameModel* game = model();
    const std::string label
        = isJackpotLayout() ? LanguageText::websiteView2("jackpot", "current-hand-number") : gameViewText("status", "current");
    setLine(kCurrentHand, label + " " + std::to_string(handNumber));
    show(kCurrentHand, true);
    if (game != nullptr && game->prevTableNumber != 0 && game->prevTableNumber != handNumber) {
        setLine(kLastHand, gameViewText("status", "last") + " " + std::to_string(game->prevTableNumber));
    }
}

void tableView::resetCapChip()
{
    show(kCapChipLabel, false);
}

void tableView::updateCapChip(int64_t capChip)
{
    const std::string title = Global::global != nullptr
        ? Global::global->langGameView["padbutton_new"]["cap_pc"]["text"].asString()
        : std::string();
    setLine(kCapChipLabel, title + ": (" + Format::CentFixFormat(capChip, true) + ")");
    show(kCapChipLabel, true);
}

void tableView::showBombPotLogo(bool isShow)
{
    show(kBombPotLogo, isShow);
    if (lib_pokerrule::isRushPoker(slot()) && part(kRushLogo) != nullptr) {
        show(kRushLogo, !isShow);
    }
}

void tableView::setTableNamePositionForRunItTiwce()
{
    place(kTitleLine1, kTitleLine1ForRunItTwice);
    place(kTitleLine2, kTitleLine2ForRunItTwice);
}

void tableView::setCurrentHandPositionForRunItTwice()
{
    place(kCurrentHand, kCurrentHandForRunItTwice);
}

void tableView::setCapChipPositionForRunItTwice()
{
    place(kCapChipLabel, kCapChipForRunItTwice);
}

engine::Node* tableView::capChipLabel() const
{
    return part(kCapChipLabel);
}

// ---- Backgrounds ----

namespace {

void setSprite(engine::Node* node, const std::map<std::string, std::string>& sprites, const std::string& key)
{
    const auto entry = sprites.find(key);
    auto* image = node != nullptr ? node->getComponent<engine::Image>() : nullptr;
    if (entry != sprites.end() && image != nullptr) {
        image->setSprite(entry->second);
    }
}

std::string krellisName(inc_mode::KrellisType type)
{
    switch (type) {
    case inc_mode::KrellisType::NHL:
        return "NHL";
    case inc_mode::KrellisType::NHL_PKO:
        return "NHL_PKO";
    case inc_mode::KrellisType::NHL_MB:
        return "NHL_MB";
    case inc_mode::KrellisType::PLO:
        return "PLO";
    case inc_mode::KrellisType::PLO_PKO:
        return "PLO_PKO";
    case inc_mode::KrellisType::PLO_MB:
        return "PLO_MB";
    }
    return {};
}

} // namespace

void tableView::setBgImg()
{
    const int32_t table = slot();
    // A slot's view serves one table after another; only a fast-fold table shows its logo.
    show(kRushLogo, false);
    if (lib_pokerrule::isKrellisForAssets(table)) {
        const inc_mode::KrellisType type = lib_pokerrule::getKrellisType(table);
        // Only the knock-out no-limit felt keeps the ordinary logo.
        const bool isNhlPko = type == inc_mode::KrellisType::NHL_PKO;
        show(kLogo, isNhlPko);
        show(kKrellisHighStakesLogo, !isNhlPko);
        setSprite(part(kTableBg), krellisBGHighSprite, krellisName(type));
        setSprite(part(kTable), krellisTableHighSprite, krellisName(type));
        return;
    }
    if (lib_pokerrule::isDornwick(table)) {
        setSprite(part(kTableBg), {{"Dornwick", dornwickSprite}}, dornwickSprite.empty() ? "" : "Dornwick");
        setSprite(part(kTable), {{"Dornwick", dornwickTableSprite}}, dornwickTableSprite.empty() ? "" : "Dornwick");
        return;
    }
    const bool isRush = lib_pokerrule::isRushPoker(table);
    show(kRushLogo, isRush);
    show(kLogo, !isRush);
    show(kKrellisHighStakesLogo, false);
}

void tableView::setFinalTableBg(const std::string& name)
{
    // The type ("FINAL_TABLE_LOW" to "_HIGH") picks no picture of its own; the felt counts as
    // carrying a special background from now on.
    m_finalTableBg = name;
    show(kLogo, true);
    show(kKrellisHighStakesLogo, false);
    const int32_t table = slot();
    if (!lib_pokerrule::isKrellisForAssets(table)) {
        return;
    }
    const inc_mode::KrellisType type = lib_pokerrule::getKrellisType(table);
    if (type != inc_mode::KrellisType::NHL && type != inc_mode::KrellisType::NHL_PKO) {
        show(kLogo, false);
        show(kKrellisHighStakesLogo, true);
    }
    setSprite(part(kTableBg), krellisBGSpecialSprite, krellisName(type));
    setSprite(part(kTable), krellisTableSpecialSprite, krellisName(type));
}

// ---- Blind levels ----

void tableView::setLevel(const std::optional<std::string>& levelUpMsg)
{
    gameModel* game = model();
    if (game == nullptr || !game->levelArray.isArray() || game->levelArray.size() == 0) {
        return;
    }
    const std::size_t count = game->levelArray.size();
    const std::size_t index
        = game->level >= 0 && static_cast<std::size_t>(game->level) < count ? static_cast<std::size_t>(game->level) : count - 1;
    const engine::Json& entry = game->levelArray[index];
    const bool isReal = game->mode == inc_mode::REAL;
    if (entry.has("smallBlind") && entry.has("bigBlind")) {
        std::optional<int64_t> ante;
        if (entry.has("ante")) {
            ante = PacketFields::longOr(entry["ante"], 0);
        }
        game->levelUp = blindsText(PacketFields::longOr(entry["smallBlind"], 0), PacketFields::longOr(entry["bigBlind"], 0),
            ante, isReal, slot());
    }
    if (!levelUpMsg.has_value()) {
        return;
    }
    const bool isBetLimit = game->limitType == "no" || game->limitType == "pot";
    const std::string text
        = TextReplace::replaceAll(gameViewText("status", isBetLimit ? "levelup" : "limit_levelup"), "%1", *levelUpMsg);
    if (const GameView* view = CommonUi::tableViewOf(node())) {
        view->showLevelUpNotice(text, kLevelUpSeconds);
    }
}

void tableView::setLevelWithLevelReady()
{
    if (gameModel* game = model()) {
        game->nextLevelUp
            = blindsText(game->nextLevelSmallBlind, game->nextLevelBigBlind, std::nullopt, game->mode == inc_mode::REAL, slot());
    }
    setLevelBySchedule();
    cancelInvoke(kLevelSchedule);
    invokeRepeating(std::string(kLevelSchedule), kLevelScheduleSeconds, kLevelScheduleSeconds, [this] { runByLevelSchedule(); });
}

void tableView::setLevelBySchedule()
{
    gameModel* game = model();
    if (game == nullptr) {
        return;
    }
    std::string text = TextReplace::replaceAll(gameViewText("status", "level"), "%2", game->levelUp);
    if (game->nextLevelRemainedTime < 0) {
        game->nextLevelRemainedTime = game->levelInterval > 0 ? game->levelInterval : kDefaultLevelSeconds;
    }
    const tournamentModel* table = tournament();
    // A suspended game and a level without a set end show no time to the next level.
    if ((table != nullptr && table->isManagementSuspendGame) || game->nextLevelRemainedTime >= gameModel::kOpenEndedSeconds) {
        text = TextReplace::replaceAll(text, "%1 ,", "");
    } else {
        const int32_t seconds = std::max(game->nextLevelRemainedTime, kShortestShownSeconds);
        text = TextReplace::replaceAll(text, "%1", DateFormat::timeToStringWithoutSec(DateFormat::convertSSToMMSS(seconds)));
    }
    setLine(kNextLevel, text);
    show(kNextLevel, true);
}

void tableView::runByLevelSchedule()
{
    if (gameModel* game = model()) {
        if (game->nextLevelRemainedTime < gameModel::kOpenEndedSeconds) {
            game->nextLevelRemainedTime
                = std::max(game->nextLevelRemainedTime - static_cast<int32_t>(kLevelScheduleSeconds), 0);
        }
    }
    setLevelBySchedule();
}

// ---- The multiplier reveal ----

std::string tableView::prizeText(int64_t amount) const
{
    return isJackpotLayout() ? Format::ToDollarFormatPrizePoolTrim(amount, true)
                             : Format::CentLongFlexFormatWithCent(amount, true, -1);
}

void tableView::tintFrame(int32_t index) const
{
    const engine::Node* frame = part(kJackpotTable);
    auto* image = frame != nullptr ? frame->getComponent<engine::Image>() : nullptr;
    if (image != nullptr && index >= 0 && static_cast<std::size_t>(index) < m_frameArray.size()) {
        image->setColor(multiplierColour(m_frameArray[static_cast<std::size_t>(index)]));
    }
}

void tableView::showPrize(int32_t index) const
{
    if (index >= 0 && static_cast<std::size_t>(index) < m_money.size()) {
        setLine(kPrizePool, prizeText(m_money[static_cast<std::size_t>(index)]));
    }
}

bool tableView::isLiveReveal() const
{
    const tournamentModel* table = tournament();
    if (table == nullptr) {
        return false;
    }
    return (table->entranceWaiting && !table->jackpotDealMaking) || (table->jackpotDealMaking && table->dealMakingWaiting);
}

void tableView::startJackpotFrame()
{
    tournamentModel* table = tournament();
    if (table == nullptr) {
        return;
    }
    show(kPayoutGroup, true);
    show(kPayoutType, true);
    if (table->multiplier.empty()) {
        return;
    }
    // A new reveal takes the lock before the one it replaces lets go, so the table stays held.
    TablePacketLock lock = TablePacketLock::take(slot());
    m_frameRoutine.stop();
    m_jackpotLock = std::move(lock);

    m_frameArray.clear();
    m_money.clear();
    for (const int32_t multiplier : table->multiplier) {
        m_frameArray.push_back(multiplier);
        int64_t prize = table->rebuyIn * multiplier;
        if (prize >= kPrizeCapFrom && prize <= kPrizeCapTo) {
            prize = kPrizeCap;
        }
        m_money.push_back(prize);
    }
    m_lastNum = static_cast<int32_t>(CtrUI::jackpotMultiplier(table->jackpotPrize, table->rebuyIn));
    const auto won = std::find(m_frameArray.begin(), m_frameArray.end(), m_lastNum);
    // A multiplier the list does not hold shows the list's last prize.
    m_lastNum = won != m_frameArray.end() ? static_cast<int32_t>(won - m_frameArray.begin())
                                          : static_cast<int32_t>(m_frameArray.size()) - 1;
    m_preRandom = 0;
    m_aniIndex = 0;

    const gameModel* game = model();
    const bool isLive = (table->entranceWaiting && !table->jackpotDealMaking)
        || (table->jackpotDealMaking && table->dealMakingWaiting && game != nullptr && !game->isParticipant);
    if (isLive) {
        m_frameRoutine = startRoutine(jackpotFrameSteps());
        if (m_frameRoutine.isRunning()) {
            return;
        }
        // A felt that cannot run routines (hidden) shows the result at once.
    }
    if (isJackpotLayout()) {
        show(kJackpotTable, false);
    } else {
        show(kJackpotTable, true);
        tintFrame(m_lastNum);
    }
    showPrize(m_lastNum);
    stopJeckpotFrame();
}

engine::Routine tableView::jackpotFrameSteps()
{
    // Steps that end before the reveal does (the felt hidden or gone) let the table's lock go, so
    // the table never waits for a reveal that cannot report back.
    struct Unfinished {
        TablePacketLock& lock;
        ~Unfinished() { lock = {}; }
    } unfinished{m_jackpotLock};
    const std::vector<double>& times = jackpotFrameTimes();
    const int32_t count = static_cast<int32_t>(m_money.size());
    std::uniform_int_distribution<int32_t> draw(1, 99);
    while (true) {
        int32_t index = draw(m_random) % count;
        while (count > 1 && index == m_preRandom) {
            index = draw(m_random) % count;
        }
        m_preRandom = index;
        show(kJackpotTable, true);
        tintFrame(index);
        showPrize(index);
        if (m_aniIndex + 1 >= times.size()) {
            if (isJackpotLayout()) {
                show(kJackpotTable, false);
            } else {
                tintFrame(m_lastNum);
            }
            co_await engine::WaitSeconds(times[m_aniIndex]);
            showPrize(m_lastNum);
            stopJeckpotFrame();
            co_return;
        }
        if (lib_sound* sound = lib_sound::sound; sound != nullptr && !sound->isSoundPlaying(inc_mode::SOUND_JACKPOTBEEP2)) {
            sound->playSound(slot(), inc_mode::SOUND_JACKPOTBEEP2);
        }
        co_await engine::WaitSeconds(times[m_aniIndex]);
        ++m_aniIndex;
    }
}

void tableView::stopJeckpotFrame()
{
    endJackpotFrame(false);
}

void tableView::endJackpotFrame(bool isStopped)
{
    if (!m_jackpotLock.isHeld()) {
        m_jackpotLock = {};
        return;
    }
    TablePacketLock lock = std::move(m_jackpotLock);
    if (isStopped) {
        // A reset or leave: the reveal goes without its payout, and the lock lets go by being
        // dropped, which resumes the table on the next frame only while it is still there.
        m_frameRoutine.stop();
        return;
    }
    const int32_t table = slot();
    const bool isLive = isLiveReveal();
    const engine::Node* glow = part(kJackpotGlow);
    auto* glower = glow != nullptr ? glow->getComponent<JackpotGlowController>() : nullptr;
    if (isLive) {
        if (lib_sound* sound = lib_sound::sound) {
            sound->playSound(table, inc_mode::SOUND_JACKPOTLAST);
        }
        if (glower != nullptr) {
            show(kJackpotGlow, true);
            glower->startJackpotGlowAnimation();
        }
    }
    if (CtrUI::ctrUI != nullptr) {
        CtrUI::ctrUI->finishJackpotAnimation(table, isLive, std::move(lock).completion());
    } else {
        lock.release();
    }
    if (isJackpotLayout() && LanguageText::findCommonMessage(kCountdownKey).has_value()) {
        m_countdownRoutine.stop();
        m_countdownRoutine = startRoutine(countdownAfterGlow());
    }
}

engine::Routine tableView::countdownAfterGlow()
{
    const engine::Node* glow = part(kJackpotGlow);
    auto* glower = glow != nullptr ? glow->getComponent<JackpotGlowController>() : nullptr;
    if (glower != nullptr) {
        // Shared: the glow's report may come after this wait has ended.
        const auto isEnded = std::make_shared<bool>(false);
        glower->onCompleteJackpotGlowAnimation([isEnded] { *isEnded = true; });
        // Bounded: a glow that never reports its end does not hold the banner for ever.
        double waited = 0;
        while (!*isEnded && waited < kLongestGlowSeconds) {
            co_await engine::WaitSeconds(0.1);
            waited += 0.1;
        }
    }
    co_await engine::WaitSeconds(kCountdownDelay);
    showCountdownPopup();
}

void tableView::showCountdownPopupAfterDelay()
{
    m_countdownRoutine.stop();
    m_countdownRoutine = startRoutine(countdownAfterGlow());
}

void tableView::showCountdownPopup()
{
    const GameView* view = CommonUi::tableViewOf(node());
    const gameModel* game = model();
    const tournamentModel* table = tournament();
    if (view == nullptr || game == nullptr || view->delayQueue.hasWaiting("HandStart")) {
        return;
    }
    if ((table != nullptr && table->isManagementSuspendGame) || (!game->round.empty() && game->round != "NoRound")) {
        return;
    }
    const std::string text = LanguageText::findCommonMessage(kCountdownKey).value_or("");
    if (text.empty()) {
        return;
    }
    view->showBanner(text, kCountdownSeconds, std::string(kCountdownKey));
}

// ---- The payout block ----

void tableView::setJackpotPayout(const std::function<void()>& completion)
{
    ++m_jackpotPayoutCount;
    const tournamentModel* table = tournament();
    const gameModel* game = model();
    if (table != nullptr && game != nullptr) {
        const bool isReal = game->mode == inc_mode::REAL;
        const auto ordinal = [](std::string_view key, const char* fallback) {
            const std::optional<std::string> text = LanguageText::findCommonMessage(key);
            return text.has_value() && !text->empty() ? *text : std::string(fallback);
        };
        const std::array<std::pair<std::string_view, std::string>, 3> places = {
            std::pair{kPayoutFirst, ordinal("GC-ordinal-first", "1st")},
            std::pair{kPayoutSecond, ordinal("GC-ordinal-second", "2nd")},
            std::pair{kPayoutThird, ordinal("GC-ordinal-third", "3rd")}};
        const auto fill = [&](std::size_t element, bool isThirdOnlyWhenPaid) {
            if (element >= table->jackpotDealPrize.size()) {
                return;
            }
            const engine::Json& prizes = table->jackpotDealPrize[element];
            for (std::size_t place = 0; place < places.size(); ++place) {
                const std::string key = std::to_string(place + 1);
                if (!prizes.has(key)) {
                    continue;
                }
                const int64_t cents = PacketFields::longOr(prizes[key], 0);
                if (place == 2 && isThirdOnlyWhenPaid && cents == 0) {
                    continue;
                }
                setLine(places[place].first, places[place].second + " - " + Format::CentLongFlexFormatWithCent(cents, isReal, -1));
                show(places[place].first, true);
                if (place == 0) {
                    const engine::Node* line = part(kPayoutFirst);
                    if (auto* text = line != nullptr ? line->getComponent<engine::Text>() : nullptr) {
                        text->setColor(kFirstPrizeColour);
                    }
                }
            }
        };
        show(kPayoutGroup, true);
        show(kPayoutDeal, false);
        show(kPayoutNoDeal, false);
        for (const auto& [path, text] : places) {
            show(path, false);
        }
        if (table->jackpotDealMaking) {
            show(table->isDealMakingAccomplished ? kPayoutDeal : kPayoutNoDeal, true);
            show(kPayoutType, false);
            show(kPayoutPrizePool, false);
            fill(table->isDealMakingAccomplished ? 1 : 0, false);
        } else if (CtrUI::jackpotMultiplier(table->jackpotPrize, table->rebuyIn) >= kSplitMultiplier) {
            show(kPayoutType, false);
            show(kPayoutPrizePool, false);
            fill(0, true);
        } else {
            show(kPayoutType, true);
            show(kPayoutPrizePool, true);
            show(kNextLevel, true);
            setLine(kPayoutType, gameViewText("status", table->isSplitGame ? "split3way" : "winnertakes"));
            const int64_t prize = table->jackpotPrize;
            setLine(kPayoutPrizePool, prize >= kMillionFrom && prize <= kMillionTo
                    ? std::string("$1,000K")
                    : Format::CentLongFlexFormatWithCent(prize, isReal, -1));
        }
        setLevel();
        setLevelWithLevelReady();
    }
    if (completion) {
        completion();
    }
}
