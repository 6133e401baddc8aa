// The name box of one seat.
#include "table/seats/PlayerBox.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/lib_pokerrule.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "popups/CommonUiPlayerNote.h"
#include "platform/routines/PromiseAwait.h"
#include "session/RegisteredGamesController.h"
#include "table/controls/padViewController.h"
#include "table/scene/CtrUI.h"
#include "table/scene/CtrUiCondition.h"
#include "table/scene/CtrUiPopup.h"
#include "table/scene/CtrUiSeat.h"
#include "table/scene/GameView.h"
#include "table/scene/TableSlot.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/PlayView.h"
#include "table/seats/PlayerArea.h"
#include "table/seats/SeatParts.h"
#include "table/seats/inc_position.h"

#include <array>
#include <utility>

namespace {

// Keys of the box's two delayed calls: putting the nickname back after an action, and sending the
// join. stopTimersAndAnimations cancels both.
constexpr std::string_view kNicknameReturn = "nicknameReturn";
constexpr std::string_view kDelayedJoin = "delayedJoin";
constexpr float kNicknameFontSize = 0.15F;
constexpr float kActionFontSize = 0.2175F;
constexpr float kMinFontSize = 0.08F;
constexpr float kStackFontSize = 0.15F;
constexpr float kActionRise = 0.02F;
constexpr engine::Color kInfoBgColour = engine::Color::fromBytes(0x10, 0x14, 0x18, 0xF0);
constexpr engine::Color kEmptyBoxText = engine::Color::fromBytes(0xFF, 0xFF, 0xFF);

// The "playerinfo" key of the language table for an action flag; none shows the flag itself.
std::string_view actionKey(std::string_view flag)
{
    // Several flags may share a key: RaiseTo and DoubleRaiseTo both show the "raise" text. The
    // array's size is written out, so adding a flag means raising it too.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 27> kKeys{{
        {"MuckCards", "muckcards"}, {"PostDead", "postdead"}, {"Rebuy-In", "btn_re_buyin"},
        {"NewHand", "newhand"}, {"BringIn", "bringin"}, {"DrawCards", "drawcards"}, {"Call", "call"},
        {"Check", "check"}, {"WaitForBigBlind", "wait_for_bblind"}, {"DoubleRaiseTo", "raise"}, {"Cap", "cap"},
        {"AllIn", "allin"}, {"PostBlind", "postblind"}, {"NoShowCards", "no_show_cards"}, {"ImBack", "imback"},
        {"SmallBlind", "sblind"}, {"SitOut", "fold_myseat"}, {"RaiseTo", "raise"}, {"DoubleBet", "bet"},
        {"Fold", "fold"}, {"PostAnte", "postante"}, {"FoldAndStay", "fold_stay"}, {"AllInRaise", "allin_raise"},
        {"ShowCards", "show_cards"}, {"Bet", "bet"}, {"FoldAndShow", "fold_show"}, {"BigBlind", "bblind"},
    }};
    for (const auto& [name, key] : kKeys) {
        if (name == flag) {
            return key;
        }
    }
    // An empty key tells getTypeText that the flag has no translation.
    return {};
}

// Yellow covers the listed bets, raises and blinds, red the folds. Green is the default, so Call,
// Check and a flag unknown to both lists come out green.
engine::Color actionColour(std::string_view flag)
{
    for (std::string_view yellow :
        {"AllIn", "RaiseTo", "Bet", "AllInRaise", "DoubleRaiseTo", "BigBlind", "SmallBlind", "PostBlind"}) {
        if (flag == yellow) {
            return PlayerBox::kYellow;
        }
    }
    for (std::string_view red : {"Fold", "FoldAndShow", "FoldAndStay"}) {
        if (flag == red) {
            return PlayerBox::kRed;
        }
    }
    return PlayerBox::kGreen;
}

// Recolouring keeps the text's present alpha, so a faded text does not jump back to full strength
// when its content changes. With no text the colour is opaque.
engine::Color withAlphaOf(engine::Color colour, const engine::Text* text)
{
    colour.a = text != nullptr ? text->color().a : 1;
    return colour;
}

// On the user's own bottom seat the text keeps to the nickname's line (`rise` above it), which
// the first layout records.
void keepToOwnSeatLine(PlayerBox& box, const PlayerArea* area, engine::Text* text, float rise)
{
    if (area == nullptr || !area->isMySeat6Seat()) {
        return;
    }
    // The value -99 means that no line has been recorded yet. The height is taken once and reused,
    // so repeated switches between nickname and action don't add up to a drift.
    if (box.originalYPos == -99) {
        box.originalYPos = text->node()->worldPosition().y;
    }
    // Adds the gap between the wanted and the present height. With a recorded line of 1.00, a rise
    // of 0.02 and the text at 1.10, y changes by -0.08; a second call then finds no gap and
    // changes nothing.
    text->node()->transform().localPosition.y += box.originalYPos + rise - text->node()->worldPosition().y;
}

GameView* viewOfSlot(int32_t slot)
{
    return Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
}

} // namespace

// Builds the box under the seat: an info part for a taken seat, hidden at first, and an empty part
// with the join text. The node must be a direct child of the seat, since playerArea looks for its
// PlayerArea on the parent alone.
PlayerBox* PlayerBox::build(engine::Node* seat)
{
    engine::Node* box = seat->createChild("PlayerBox");
    engine::Node* info = box->createChild(std::string(kInfoBox));
    info->transform().size = kInfoBoxSize;
    seatparts::addImage(info, "InfoBg", kInfoBoxSize, kInfoBgColour);
    // The user's own background lies in the same place as the ordinary one and starts hidden.
    // setPlayerBox later shows one of the two.
    seatparts::addImage(info, "InfoBgForMySeat", kInfoBoxSize, kInfoBgColour)->node()->setActive(false);
    // The box is split into two equal lines, each centred half a line from the middle. In a box
    // 0.4 high a line is 0.2, so the nickname sits at +0.1 and the stack at -0.1.
    const float line = kInfoBoxSize.y / 2;
    const engine::Vec2 lineSize{kInfoBoxSize.x - 0.06F, line};
    seatparts::addText(info, "NickNameText", lineSize, kNicknameFontSize, kNicknameColour, kMinFontSize)
        ->node()->transform().localPosition = {0, line / 2};
    seatparts::addText(info, "InfoText", lineSize, kStackFontSize, Format::ParseColor(kStackColour), kMinFontSize)
        ->node()->transform().localPosition = {0, -line / 2};
    engine::Image* mark = seatparts::addImage(info, "InfoBoxDecoration", {0.12F, 0.12F}, engine::Color::kWhite);
    // The offset of 0.06 is half the mark's size, which puts its outer edges flush with the box's
    // top right corner.
    mark->node()->transform().localPosition = {kInfoBoxSize.x / 2 - 0.06F, kInfoBoxSize.y / 2 - 0.06F};
    mark->node()->setActive(false);
    info->setActive(false);

    engine::Node* empty = box->createChild(std::string(kEmptyBox));
    empty->transform().size = kEmptyBoxSize;
    // Touches on the box are tested by position in touchAt, and update ignores those that land on
    // the interface, so this image is kept out of the raycast.
    empty->addComponent<engine::Image>()->setRaycastTarget(false);
    seatparts::addText(empty, "JoinTableTxt", kEmptyBoxSize, kNicknameFontSize, kEmptyBoxText, kMinFontSize);
    // The component is added after the children, so the user's background is there when awake
    // colours it.
    return box->addComponent<PlayerBox>();
}

void PlayerBox::awake()
{
    TableSlot::listen(*this, channel);
    UpdateSkinColor();
    setWantsUpdate(true);
}

// The box wants updates but asks for no frames of its own: it looks for touches in the frames that
// run anyway and so costs nothing on a still table.
bool PlayerBox::updateNeedsFrames() const
{
    return false;
}

int32_t PlayerBox::getId() const
{
    return TableSlot::of(*this, channel);
}

void PlayerBox::onChannel(int32_t slot)
{
    channel = slot;
}

PlayerArea* PlayerBox::playerArea() const
{
    return node()->parent() != nullptr ? node()->parent()->getComponent<PlayerArea>() : nullptr;
}

engine::Text* PlayerBox::textAt(std::string_view path) const
{
    const engine::Node* found = node()->find(path, engine::Lookup::IncludeInactive);
    return found != nullptr ? found->getComponent<engine::Text>() : nullptr;
}

// ---- Texts ----

void PlayerBox::setPlayerBox(int32_t seatNumber, int64_t stack, const std::string& name)
{
    // Number and nickname are stored before the two setters run. setPlayerBalance compares the
    // number with the user's seat, and an old number could write this stack into the model as the
    // user's balance.
    number = seatNumber;
    nickname = name;
    setNicknameAndBox();
    setPlayerBalance(stack);
    const gameModel* model = viewOfSlot(getId()) != nullptr ? viewOfSlot(getId())->model() : nullptr;
    const bool isMine = model != nullptr && model->mySeat >= 0 && model->mySeat == seatNumber;
    if (engine::Node* mine = node()->find(kInfoBgForMySeat, engine::Lookup::IncludeInactive)) {
        mine->setActive(isMine);
    }
    if (engine::Node* other = node()->find(kInfoBg, engine::Lookup::IncludeInactive)) {
        other->setActive(!isMine);
    }
}

// Undoes what setPlayerAction did to the text: wording, colour, bold style, size range and height.
void PlayerBox::setNicknameAndBox()
{
    engine::Text* text = textAt(kNickNameText);
    if (text == nullptr) {
        return;
    }
    text->setText(nickname);
    text->setColor(withAlphaOf(kNicknameColour, text));
    text->setFontStyle(engine::FontStyle::Normal);
    text->setAutoSize(kMinFontSize, kNicknameFontSize);
    keepToOwnSeatLine(*this, playerArea(), text, 0);
}

// Stores the stack and shows it. For the user's own seat the table model's currentBalance is kept
// in step. A negative stack is a valid input and stands for a hidden one.
void PlayerBox::setPlayerBalance(int64_t stack)
{
    balance = stack;
    GameView* view = viewOfSlot(getId());
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model != nullptr && model->mySeat >= 0 && model->mySeat == number) {
        model->currentBalance = stack;
    }
    setAllAmountWithShowChipsModel();
}

// Writes the stack in the form the table asks for. It works from the stored balance alone, so it
// can be called again whenever the display mode changes. While the seat shows a play-it-safe
// amount the text is left untouched.
void PlayerBox::setAllAmountWithShowChipsModel()
{
    const PlayerArea* area = playerArea();
    engine::Text* text = textAt(kInfoText);
    if (text == nullptr || (area != nullptr && area->isPlayItSafeDisplay)) {
        return;
    }
    const int32_t slot = getId();
    const GameView* view = viewOfSlot(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    const tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    // A tournament with isSurvivorSates set shows no stack at all, so this comes before the
    // hidden, big-blind and money forms.
    if (tournament != nullptr && tournament->isSurvivorSates) {
        text->setText("");
        return;
    }
    const bool isBigBlinds = model != nullptr && model->isShowChipsBB;
    if (balance < 0) {
        // A hidden stack is never shown as a number.
        text->setText(isBigBlinds ? "*** BB" : "$***");
        return;
    }
    if (isBigBlinds) {
        // The big-blind form needs CtrUI to convert the amount; without it the text is blank, so a
        // money amount never appears in its place.
        text->setText(CtrUI::ctrUI != nullptr ? CtrUI::ctrUI->getBigBlindAmount(slot, balance, true) : "");
        return;
    }
    const bool isReal = model != nullptr && model->mode == "real";
    text->setText(Format::KeyPadCommmaFormat(Format::CentFixFormat(balance, false), isReal, slot, false));
}

// Falls back to the raw flag twice: when the flag has no key, and when the language table lacks
// the key.
std::string PlayerBox::getTypeText(std::string_view flag)
{
    const std::string_view key = actionKey(flag);
    if (key.empty() || Global::global == nullptr) {
        return std::string(flag);
    }
    return LanguageText::find(Global::global->langGameView, "playerinfo", key).value_or(std::string(flag));
}

// Replaces the nickname with the action for kNicknameReturnSeconds, then puts it back. The stack's
// line is not touched.
void PlayerBox::setPlayerAction(const std::string& flag)
{
    btnType = flag;
    engine::Text* text = textAt(kNickNameText);
    if (text == nullptr) {
        return;
    }
    text->setText(getTypeText(flag));
    text->setColor(withAlphaOf(actionColour(flag), text));
    // A sit-out is meant to stay: it gets neither the bold action style nor a scheduled return.
    if (flag == "SitOut") {
        return;
    }
    text->setFontStyle(engine::FontStyle::Bold);
    text->setAutoSize(kMinFontSize, kActionFontSize);
    keepToOwnSeatLine(*this, playerArea(), text, kActionRise);
    // On a jackpot table no return is scheduled here; initNicknameAndBoxForJackpotUi is the call
    // that brings the nickname back.
    if (CtrUiCondition::ctrUiCondition != nullptr && CtrUiCondition::ctrUiCondition->isJackpotUi(getId())) {
        return;
    }
    // The newest action's return replaces an older one, so an older return never cuts a later
    // action's text short.
    engine::WeakRef<PlayerBox> self = weakRef(this);
    invoke(std::string(kNicknameReturn), kNicknameReturnSeconds, [self] {
        if (PlayerBox* box = self.get()) {
            box->setNicknameAndBox();
        }
    });
}

bool PlayerBox::isNicknameReturnPending() const
{
    return isInvoking(kNicknameReturn);
}

// Puts the play-it-safe amount where the stack is shown. The stored balance is not changed, so
// unsetPlayItSafeAction can restore the stack from it.
void PlayerBox::setPlayItSafeAction(int64_t playItSafeAmount)
{
    const int32_t slot = getId();
    const GameView* view = viewOfSlot(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    const bool isMine = model != nullptr && model->mySeat >= 0 && model->mySeat == number;
    // The user's own seat always shows the amount. Another seat's is left out when
    // isNotGetCardsCashGame holds for the table.
    if (!isMine && CtrUiSeat::ctrUiSeat != nullptr && CtrUiSeat::ctrUiSeat->isNotGetCardsCashGame(slot)) {
        return;
    }
    if (engine::Text* text = textAt(kInfoText)) {
        const bool isReal = model != nullptr && model->mode == "real";
        text->setText("+ " + Format::CentLongFlexFormatWithCent(playItSafeAmount, isReal, slot));
        text->setColor(withAlphaOf(Format::ParseColor(kPlayItSafeColour), text));
    }
}

// The seat's isPlayItSafeDisplay has to be cleared before this call. While it is set,
// setAllAmountWithShowChipsModel returns early, and the amount would stay on show in the stack's
// colour.
void PlayerBox::unsetPlayItSafeAction()
{
    setDefaultSeat();
    setAllAmountWithShowChipsModel();
}

void PlayerBox::setDefaultSeat()
{
    if (engine::Text* text = textAt(kInfoText)) {
        text->setColor(withAlphaOf(Format::ParseColor(kStackColour), text));
    }
}

void PlayerBox::updateViewGetCardCondition()
{
    setAllAmountWithShowChipsModel();
}

// A rush-poker table has no seats to pick, as touchFreeSeat also refuses them, so its join box is
// hidden and the texts are left alone. Other tables just have both texts blanked.
void PlayerBox::initLayer()
{
    if (lib_pokerrule::isRushPoker(getId())) {
        if (engine::Node* empty = node()->find(kEmptyBox, engine::Lookup::IncludeInactive)) {
            empty->setActive(false);
        }
        return;
    }
    if (engine::Text* name = textAt(kNickNameText)) {
        name->setText("");
    }
    if (engine::Text* stack = textAt(kInfoText)) {
        stack->setText("");
    }
}

void PlayerBox::initNicknameAndBoxForJackpotUi()
{
    setNicknameAndBox();
}

// Without a loaded colour configuration the background keeps the colour it has. With one that
// lacks a usable mySeatBoxBg, the default is applied.
void PlayerBox::UpdateSkinColor()
{
    if (Global::global == nullptr || !Global::global->colorConfig.isObject()) {
        return;
    }
    const engine::Json colour = Global::global->colorConfig["playerArea"]["mySeatBoxBg"];
    const engine::Node* mine = node()->find(kInfoBgForMySeat, engine::Lookup::IncludeInactive);
    if (auto* image = mine != nullptr ? mine->getComponent<engine::Image>() : nullptr) {
        image->setColor(Format::ParseColor(colour.isString() ? colour.asString() : std::string(kMySeatBoxDefault)));
    }
}

// Cancelling the return leaves an action on show until the nickname is next written, and
// cancelling the delayed join means the request is not sent.
void PlayerBox::stopTimersAndAnimations()
{
    cancelInvoke(kNicknameReturn);
    cancelInvoke(kDelayedJoin);
}

// ---- Link markup ----

std::string PlayerBox::MigrateMsg(std::string msg)
{
    return Format::MigrateMsg(std::move(msg));
}

// ---- Touches ----

void PlayerBox::update(double /*deltaTime*/)
{
    const engine::EventSystem* events = engine().services().findEvents();
    // Reacts to the frame in which a touch begins, so holding a finger down counts once. A touch
    // on the interface belongs to the control there and must not reach a seat behind it.
    if (events == nullptr || !events->touchBeganThisFrame() || events->isTouchOverInterface()) {
        return;
    }
    const engine::Camera* camera = engine::Camera::main(engine());
    if (camera == nullptr) {
        return;
    }
    touchAt(camera->screenToWorldPoint(events->touchStartPosition()));
}

// Takes a world position, decides by the seat's state and leaves the hit test to the two methods,
// because a free seat and a taken one have different shapes and centres. A hidden box ignores
// touches.
void PlayerBox::touchAt(engine::Vec2 world)
{
    const PlayerArea* area = playerArea();
    if (area == nullptr || !node()->activeInHierarchy()) {
        return;
    }
    if (!area->model_isSeat) {
        touchFreeSeat(world);
    } else {
        touchTakenSeat(world);
    }
}

bool PlayerBox::isAnyBlockingPopupOpen() const
{
    const GameView* view = viewOfSlot(getId());
    return view != nullptr && view->isSeatTouchBlocked();
}

void PlayerBox::touchFreeSeat(engine::Vec2 world)
{
    const PlayerArea* area = playerArea();
    const int32_t slot = getId();
    GameView* view = viewOfSlot(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (area == nullptr || model == nullptr) {
        return;
    }
    engine::Vec2 centre = node()->worldPosition();
    // Seats in the top positions have their touch area moved sideways by 0.42. With the box at x
    // 1.0 and the direction kLeft, the centre becomes 0.58, and touches from 0.12 to 1.08 count.
    if (inc_position::isTopPositionSeats(model->maxSeat, area->positionNum)) {
        centre.x += area->directionPosition == PlayerArea::kLeft ? -0.42F : 0.42F;
    }
    const float dx = world.x - centre.x;
    const float dy = world.y - centre.y;
    if (!(dy > -0.26F && dy < 0.365F && dx > -0.46F && dx < 0.5F)) {
        return;
    }
    PlayView* seats = view->playerView();
    const bool isBoxOpened = CtrUiPopup::ctrUiPopup != nullptr && CtrUiPopup::ctrUiPopup->isMessageBoxOpened(slot);
    // A join is refused when the user already sits or holds a reservation, when the table doesn't
    // let a seat be chosen or is just watched, when its size is still unknown (maxSeat below 0),
    // when a message box is open, or when an earlier tap is still being handled.
    if (lib_pokerrule::isRushPoker(slot) || area->model_isSeat || model->mySeat >= 0 || model->reservedSeat >= 0
        || model->maxSeat < 0 || model->isRestrictedJoinTable || model->isObserved || isBoxOpened || seats == nullptr
        || seats->isJoinAsked()) {
        return;
    }
    // One join at a time per table: a second tap while the count is asked for waits for nothing.
    seats->setJoinAsked(true);
    startRoutine(joinFreeSeat());
}

// Asks how many games the player is registered in, then reserves the seat and goes on to the
// notices. Whatever was checked before the wait may have changed during it, so the view, model and
// seat are fetched and tested again.
engine::Routine PlayerBox::joinFreeSeat()
{
    const int32_t slot = getId();
    // The helpers keep the slot number and not a pointer, so they look up the view that is there
    // when they run and do nothing if it has been closed.
    auto finish = [slot] {
        GameView* shown = viewOfSlot(slot);
        if (PlayView* seats = shown != nullptr ? shown->playerView() : nullptr) {
            seats->setJoinAsked(false);
        }
    };
    auto spinOff = [slot] {
        if (const GameView* shown = viewOfSlot(slot)) {
            shown->spinOff();
        }
    };
    RegisteredGamesController* tracker = RegisteredGamesController::rgames;
    if (tracker == nullptr) {
        engine::log::warn("seats: no registered-games tracker to count the player's games");
        finish();
        co_return;
    }
    const engine::Settled<int32_t> count = co_await tracker->GetRegisteredCount();
    // Lifted for success and failure alike, so a failed count doesn't lock the table's seats.
    // Nothing below waits again, so no tap can slip in before reservedSeat takes over as the
    // guard.
    finish();
    if (!count) {
        spinOff();
        co_return;
    }
    GameView* view = viewOfSlot(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    PlayerArea* area = playerArea();
    // The rest applies to cash tables; for others the routine ends without a message.
    if (model == nullptr || area == nullptr || !lib_pokerrule::isCashCategory(model->category)
        || lib_pokerrule::isTournament(slot)) {
        co_return;
    }
    // The limit itself is still allowed: a count equal to kMaxRegisteredBeforeJoin goes on, and
    // one more is refused with the error box.
    if (*count > kMaxRegisteredBeforeJoin) {
        spinOff();
        if (CtrUiPopup::ctrUiPopup != nullptr) {
            CtrUiPopup::ctrUiPopup->showErrorBox(slot, std::string(kTooManyGamesCode));
        }
        co_return;
    }
    // The seat may have been taken, or the user seated, while the count was asked for.
    if (area->model_isSeat || model->mySeat >= 0 || model->reservedSeat >= 0) {
        co_return;
    }
    area->setReservation(true);
    if (PlayView* seats = view->playerView()) {
        seats->clearSeatAll();
    }
    // Stored before the notices open, since tryJoinForSeat reads the seat from the model much
    // later. While it is 0 or higher, touchFreeSeat turns down further taps.
    model->reservedSeat = area->playerNum;
    noticesBeforeJoin();
}

// Shows at most one notice, then starts the join. The reshuffle notice is tested first, so a table
// that is also a bomb-pot game shows just that one. With no notice due, or no popup controller,
// the join starts directly.
void PlayerBox::noticesBeforeJoin()
{
    const int32_t slot = getId();
    const GameView* view = viewOfSlot(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    CtrUiPopup* popups = CtrUiPopup::ctrUiPopup;
    if (model == nullptr) {
        return;
    }
    engine::WeakRef<PlayerBox> self = weakRef(this);
    // Handed to the popups as their continuation. They may outlive this box, so it holds a weak
    // reference and does nothing once the box is gone.
    auto join = [self] {
        if (PlayerBox* box = self.get()) {
            box->startDelayedJoin();
        }
    };
    const bool isNoticeOff
        = Global::global != nullptr && Global::global->preference["dontShowMe"]["reshuffle_notice"].asBool(false);
    if (model->isReShuffle && !isNoticeOff && popups != nullptr) {
        popups->showReshuffleNotice(slot, [join](bool isChecked) {
            if (Global* state = Global::global) {
                // The existing dontShowMe entries are kept and just this one is changed; starting
                // from a new object each time would forget the other notices the user has switched
                // off.
                engine::Json dontShow = state->preference["dontShowMe"].isObject() ? state->preference["dontShowMe"]
                                                                                   : engine::Json::object();
                dontShow.set("reshuffle_notice", isChecked);
                state->preference.set("dontShowMe", dontShow);
                if (CtrUI::ctrUI != nullptr) {
                    CtrUI::ctrUI->savePreference();
                }
            }
            // The join goes on whether or not the box was ticked; the tick decides just about
            // later notices.
            join();
        });
        return;
    }
    if (model->isBombPotGame && CtrUiSeat::ctrUiSeat != nullptr && popups != nullptr) {
        // The popup opens when the requested information has arrived. By then the popup controller
        // may be gone, so it is read again and not taken from the check above.
        CtrUiSeat::ctrUiSeat->requestBombPotInfo(slot, [slot, join] {
            if (CtrUiPopup::ctrUiPopup != nullptr) {
                CtrUiPopup::ctrUiPopup->showBombPotNoticePopup(slot, kBombPotDontShowKey, join);
            }
        });
        return;
    }
    startDelayedJoin();
}

void PlayerBox::startDelayedJoin()
{
    engine::WeakRef<PlayerBox> self = weakRef(this);
    // The call is scheduled under a key, so stopTimersAndAnimations can still withdraw the join
    // during the delay.
    invoke(std::string(kDelayedJoin), kJoinDelaySeconds, [self] {
        if (PlayerBox* box = self.get()) {
            box->tryJoinForSeat();
        }
    });
}

// Sends the join for the seat stored in the model. A private table asks for its password first,
// and the request then goes out from the dialog's callback.
void PlayerBox::tryJoinForSeat()
{
    const int32_t slot = getId();
    const GameView* view = viewOfSlot(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    CtrUiSeat* seatController = CtrUiSeat::ctrUiSeat;
    if (model == nullptr || seatController == nullptr) {
        return;
    }
    if (!model->isPrivate || CtrUiPopup::ctrUiPopup == nullptr) {
        seatController->sendTryJoin(slot, model->reservedSeat);
        return;
    }
    // The seat being joined, which a cancel gives up.
    const int32_t reserved = model->reservedSeat;
    CtrUiPopup::ctrUiPopup->showPrivatePassword(slot,
        [slot](const std::string& password) {
            // Runs when the password is entered, perhaps long after the dialog opened, so the
            // table and its reserved seat are read afresh.
            const GameView* shown = viewOfSlot(slot);
            const gameModel* table = shown != nullptr ? shown->model() : nullptr;
            if (table != nullptr && CtrUiSeat::ctrUiSeat != nullptr) {
                CtrUiSeat::ctrUiSeat->sendTryJoinForProtected(slot, table->reservedSeat, password);
            }
        },
        [slot, reserved] {
            GameView* shown = viewOfSlot(slot);
            gameModel* table = shown != nullptr ? shown->model() : nullptr;
            if (table == nullptr || lib_pokerrule::isTournament(slot)) {
                return;
            }
            // Cancelling frees the reservation first, so a seat can be tapped again. The model no
            // longer knows the seat after this, which is why clearSeat below uses the number
            // captured when the dialog opened.
            table->reservedSeat = -1;
            if (CtrUI::ctrUI != nullptr) {
                CtrUI::ctrUI->OnEmptySeat(slot);
            }
            if (PlayView* seats = shown->playerView()) {
                seats->clearSeat(reserved);
            }
            if (CtrUiPopup::ctrUiPopup != nullptr) {
                CtrUiPopup::ctrUiPopup->hideIncorrectPassword(slot);
            }
        });
}

// On another player's box a touch opens or closes the note popup; on the user's own box it
// switches the stacks between money and big blinds. The touch area is measured from the info part,
// not from the whole box as for a free seat.
void PlayerBox::touchTakenSeat(engine::Vec2 world)
{
    PlayerArea* area = playerArea();
    const int32_t slot = getId();
    GameView* view = viewOfSlot(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    const engine::Node* info = node()->find(kInfoBox, engine::Lookup::IncludeInactive);
    if (area == nullptr || model == nullptr || info == nullptr) {
        return;
    }
    const engine::Vec2 centre = info->worldPosition();
    const float dx = world.x - centre.x;
    const float dy = world.y - centre.y;
    if (!(dy > -0.27F && dy < 0.16F && dx > -0.375F && dx < 0.45F)) {
        return;
    }
    const bool isMine = model->mySeat >= 0 && model->mySeat == area->playerNum;
    if (!isMine) {
        const bool isNotDealtIn = CtrUiSeat::ctrUiSeat != nullptr && CtrUiSeat::ctrUiSeat->isNotGetCardsCashGame(slot);
        // No note is offered for a seat whose model_maxamount is negative or when
        // isNotGetCardsCashGame holds for the table.
        if (area->model_maxamount < 0 || isNotDealtIn) {
            return;
        }
        const padViewController* pad = view->padView();
        // On 9, 8 and 6-seat tables the last position, maxSeat - 1, lies under the bet slider: row
        // 8 of 9, for example. While the slider is shown, a touch there is meant for it and must
        // not open a note.
        const int32_t row = area->positionNum;
        const bool isUnderSlider = (model->maxSeat == 9 && row == 8) || (model->maxSeat == 8 && row == 7)
            || (model->maxSeat == 6 && row == 5);
        if (pad != nullptr && pad->isSliderShown() && isUnderSlider) {
            return;
        }
        auto* note = view->node()->getComponentInChildren<CommonUiPlayerNote>(engine::Lookup::IncludeInactive);
        if (note == nullptr) {
            return;
        }
        // Tested before the blocking popups, so an open note can be closed by a touch on a
        // player's box whatever else is open.
        if (note->playerNotePopUp) {
            note->closePlayerNotePopup();
            return;
        }
        if (isAnyBlockingPopupOpen()) {
            return;
        }
        note->openPlayerNotePopUP(area->playerNum, row);
        note->showSeatStyle(area->noteInfo["style"].asString());
        return;
    }
    if (isAnyBlockingPopupOpen()) {
        return;
    }
    // The setting belongs to the table and not to the seat, so after the switch CtrUI is asked to
    // refresh the amounts for the whole slot.
    model->isShowChipsBB = !model->isShowChipsBB;
    if (CtrUI::ctrUI != nullptr) {
        CtrUI::ctrUI->setAllAmountWithShowChipsModel(slot);
    }
    // The jackpot layout has a toggle of its own for this setting on the pad, which has to follow
    // the model or it would show the old state.
    if (CtrUiCondition::ctrUiCondition != nullptr && CtrUiCondition::ctrUiCondition->isJackpotUi(slot)) {
        if (padViewController* pad = view->padView()) {
            pad->syncWhirloToggleFromModel();
        }
    }
}
