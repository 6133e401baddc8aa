// One seat of one table view: its parts, its place at a screen row and its occupancy.
#include "table/seats/PlayerArea.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/InvariantNumber.h"
#include "core/LanguageText.h"
#include "core/Lib_sprite.h"
#include "core/PacketFields.h"
#include "core/lib_pokerrule.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "table/scene/AnteAmount.h"
#include "table/scene/ChipAmount.h"
#include "table/scene/CtrUI.h"
#include "table/scene/CtrUiCondition.h"
#include "table/scene/GameView.h"
#include "table/scene/GrivelPoints.h"
#include "table/scene/TableSlot.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/PlayerBox.h"
#include "table/seats/SeatParts.h"
#include "table/seats/inc_position.h"

#include <array>
#include <optional>
#include <utility>

namespace {

constexpr engine::Color kWinPotGlow = engine::Color::fromBytes(0xF4, 0xC4, 0x30, 0x90);
constexpr engine::Color kKnockOutGlow = engine::Color::fromBytes(0xE0, 0x1E, 0x26, 0x90);
constexpr engine::Color kTimerColour = engine::Color::fromBytes(0xFF, 0xFF, 0xFF);
// The ring round the avatar has no picture of its own.
constexpr engine::Color kAvatarLightColour = engine::Color::kClear;
constexpr engine::Color kRingDefault = engine::Color::fromBytes(0x27, 0x7A, 0xF6);
constexpr engine::Color kOpponentHighlight = engine::Color::fromBytes(0xCB, 0xCB, 0xCB);
constexpr engine::Color kPkoBoxColour = engine::Color::fromBytes(0x8A, 0x1C, 0x1C, 0xF0);
// A quarter-opaque black. setEmptyBoxColor falls back to it for a type other than "Reserved" or
// "Join", such as the "Empty" that clearSeat passes.
constexpr engine::Color kEmptyLook{0, 0, 0, 0.25F};
constexpr engine::Vec2 kGlowSize{1.3F, 1.3F};
constexpr engine::Vec2 kPkoBoxSize{0.56F, 0.22F};
constexpr float kDefaultAvatarScale = 0.8F;
constexpr float kDimmed = 0.5F;
constexpr float kTimerSide = 0.6F;
constexpr float kTimerRise = 0.3F;
constexpr std::string_view kDefaultAvatarSprite = "avatar/player";

// The note styles and the colours of their marks.
constexpr std::array<std::pair<std::string_view, engine::Color>, 10> kNoteColours{{
    {"Basic", engine::Color::fromBytes(255, 221, 0)},
    {"Up", engine::Color::fromBytes(151, 255, 68)},
    {"Down", engine::Color::fromBytes(255, 15, 0)},
    {"Dot", engine::Color::fromBytes(86, 179, 255)},
    {"X", engine::Color::fromBytes(185, 82, 238)},
    {"Question", engine::Color::fromBytes(229, 72, 148)},
    {"Exclamation", engine::Color::fromBytes(255, 142, 37)},
    {"Brown", engine::Color::fromBytes(146, 76, 18)},
    {"Darkblue", engine::Color::fromBytes(21, 76, 219)},
    {"Darkgreen", engine::Color::fromBytes(37, 105, 19)},
}};

// Matches the style name exactly, including case, so "Up" has a colour and "up" has none.
// setNoteInfo also uses the empty result to tell that a style is unknown and must not be stored.
std::optional<engine::Color> noteColour(std::string_view style)
{
    for (const auto& [name, colour] : kNoteColours) {
        if (name == style) {
            return colour;
        }
    }
    return std::nullopt;
}

engine::Node* makeGlow(engine::Node* seat, std::string_view name, engine::Color colour)
{
    engine::Node* glow = seat->createChild(std::string(name));
    glow->transform().size = kGlowSize;
    auto* image = glow->addComponent<engine::Image>();
    image->setColor(colour);
    image->setRaycastTarget(false);
    glow->setActive(false);
    return glow;
}

// Gives an empty string both when the language data is not there yet and when the key has no text,
// so callers need no null check. clearSeat replaces the empty result with "JOIN"; setReservation
// shows it as it is.
std::string playerInfoText(std::string_view key)
{
    return Global::global != nullptr ? LanguageText::find(Global::global->langGameView, "playerinfo", key).value_or("")
                                     : std::string();
}

void setAlphaOfImage(engine::Node* root, std::string_view path, float alpha)
{
    // Many parts of a seat are built switched off, so the lookup has to include inactive nodes;
    // otherwise a hidden part would miss its change of alpha and appear later with the old one.
    const engine::Node* found = root->find(path, engine::Lookup::IncludeInactive);
    if (auto* image = found != nullptr ? found->getComponent<engine::Image>() : nullptr) {
        image->setAlpha(alpha);
    }
}

void setAlphaOfText(engine::Node* root, std::string_view path, float alpha)
{
    const engine::Node* found = root->find(path, engine::Lookup::IncludeInactive);
    if (auto* text = found != nullptr ? found->getComponent<engine::Text>() : nullptr) {
        // The text's own colour is read back and just its alpha replaced, so a label coloured by
        // setEmptyBoxColor keeps its hue when it is dimmed or hidden.
        engine::Color colour = text->color();
        colour.a = alpha;
        text->setColor(colour);
    }
}

// The seat's side of the table and the side of its knock-out animation, for a table size that
// has sides; none for the others.
std::optional<std::pair<bool, bool>> sidesOf(int32_t maxSeat, int32_t row)
{
    // The cast turns a negative row into a very large number, so it fails the "less than" tests
    // below. Row -1 at a nine-seat table becomes 4294967295 and gives {false, false}, which
    // setPlayerPosition reads as right for both sides.
    const auto unsignedRow = static_cast<uint32_t>(row);
    switch (maxSeat) {
    case 9:
        // The first value is true for left, the second is true when the knock-out animation goes
        // left. Row 2 gives {true, false} and row 6 gives {false, true}, so on a valid row the two
        // are opposites; a row past the last seat gives false for both.
        return std::pair{unsignedRow < 5, unsignedRow >= 5 && unsignedRow <= 8};
    case 8:
        return std::pair{unsignedRow < 5, unsignedRow >= 5 && unsignedRow <= 7};
    case 6:
        return std::pair{unsignedRow < 4, unsignedRow == 4 || unsignedRow == 5};
    case 4:
        return std::pair{unsignedRow < 3, unsignedRow == 3};
    case 3:
        return std::pair{unsignedRow < 2, unsignedRow == 2};
    case 2:
        // With two seats both rows use the left side for their bets, so here the values are not
        // opposites: row 1 gives {true, true}.
        return std::pair{true, unsignedRow == 1};
    default:
        return std::nullopt;
    }
}

} // namespace

// Creates the whole node tree of a seat and adds the component last, so the parts that awake and
// the setters look up by name already exist. Nearly everything starts inactive and is switched on
// by the seat's later state; the caller gets the component, which belongs to the seat node.
PlayerArea* PlayerArea::build(engine::Node* seat)
{
    makeGlow(seat, kWinPotAnimation, kWinPotGlow);
    makeGlow(seat, kKnockOutAnimation, kKnockOutGlow);
    engine::Node* avatarBox = seat->createChild(std::string(kAvatarBox));
    avatarBox->transform().size = kAvatarSize;
    avatarBox->transform().scale = {kAvatarScale, kAvatarScale};
    // White with zero alpha: this node stays active but cannot be seen until something gives it
    // another colour.
    seatparts::addImage(avatarBox, "PlayerGlow", kAvatarSize + engine::Vec2{0.36F, 0.36F}, engine::Color{1, 1, 1, 0});
    engine::Image* border = seatparts::addImage(avatarBox, "PlayerBorder", kAvatarSize + engine::Vec2{0.12F, 0.12F}, kOpponentHighlight);
    border->node()->setActive(false);
    engine::Image* ring = seatparts::addImage(avatarBox, "ProgressBar", kAvatarSize + engine::Vec2{0.24F, 0.24F}, kRingDefault);
    ring->setFillMethod(engine::FillMethod::Radial360);
    // The ring is a radial fill that starts empty, so switching the node on does not by itself
    // draw a full circle.
    ring->setFillAmount(0);
    ring->node()->setActive(false);
    engine::Image* light = seatparts::addImage(avatarBox, "AvatarLight", kAvatarSize + engine::Vec2{0.2F, 0.2F}, kAvatarLightColour);
    light->node()->setActive(false);
    seatparts::addImage(avatarBox, "Avatar", kAvatarSize, engine::Color::kWhite);
    avatarBox->setActive(false);

    PlayerBox::build(seat);

    engine::Node* pko = seatparts::addImage(seat, kPkoBox, kPkoBoxSize, kPkoBoxColour)->node();
    seatparts::addText(pko, "PkoLabel", kPkoBoxSize, 0.13F, engine::Color::kWhite);
    pko->setActive(false);

    engine::Text* timer = seatparts::addText(seat, kTimerText, {0.4F, 0.3F}, 0.22F, kTimerColour);
    timer->setFontStyle(engine::FontStyle::Bold);
    timer->node()->transform().localPosition = {kTimerSide, kTimerRise};
    timer->node()->setActive(false);

    ChipAmount::build(seat, std::string(kChipAmountGroup))->setActive(false);
    AnteAmount::build(seat, std::string(kAnteAmountGroup))->setActive(false);
    ChipAmount::build(seat, std::string(kEquityAmountGroup))->setActive(false);
    GrivelPoints::build(seat, std::string(kGrivelPointGroup))->setActive(false);

    auto* area = seat->addComponent<PlayerArea>();
    area->playerGlowColor = engine::Color::kWhite;
    return area;
}

void PlayerArea::awake()
{
    TableSlot::listen(*this, channel);
    setWantsUpdate(true);
    // Records where the chips stand before any placement has run, so the last position has a
    // usable value from the start. setBettingChipPosition refreshes it after each move it makes.
    if (ChipAmount* chips = chipAmountGroup()) {
        chipAmountGroupLastPos = chips->node()->worldPosition();
    }
}

int32_t PlayerArea::getId() const
{
    return TableSlot::of(*this, channel);
}

void PlayerArea::onChannel(int32_t slot)
{
    channel = slot;
}

// Null when there is no table container, no view for this seat's slot or no model in that view.
// Callers must handle this; setPlayerPosition, for example, then works with a table size of -1.
const gameModel* PlayerArea::tableModel() const
{
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(getId()) : nullptr;
    return view != nullptr ? view->model() : nullptr;
}

bool PlayerArea::isJackpotSkin() const
{
    return CtrUiCondition::ctrUiCondition != nullptr && CtrUiCondition::ctrUiCondition->isJackpotUi(getId());
}

bool PlayerArea::isMySeat6Seat() const
{
    const gameModel* model = tableModel();
    // Despite the name no table size is tested: this is the user's own seat while it is drawn at
    // row 0. The check for mySeat >= 0 matters because an unseated user and an unset seat could
    // both be -1 and would otherwise compare equal.
    return model != nullptr && model->mySeat >= 0 && model->mySeat == playerNum && positionNum == 0;
}

PlayerBox* PlayerArea::playerBox() const
{
    return child<PlayerBox>(kPlayerBox);
}

// ---- Placement ----

void PlayerArea::initLayer(int32_t seat)
{
    // playerNum is the seat number at the table and positionNum the row where it is drawn. The row
    // is taken from the seat just the first time: with positionNum -1, seat 3 goes to row 3, but a
    // seat already moved to row 0 stays there when it is initialised again.
    playerNum = seat;
    if (positionNum < 0) {
        positionNum = seat;
    }
    initCard();
    if (ChipAmount* chips = chipAmountGroup()) {
        chips->initLayer();
        chips->node()->setActive(false);
    }
    if (AnteAmount* ante = anteAmountGroup()) {
        ante->initLayer();
        ante->node()->setActive(false);
    }
    model_isfold = false;
    model_betamount = 0;
    isCardOpen = false;
    unsetEquity();
    // Placement comes after the resets because setAvatarPosition reads the fold flag; run earlier,
    // it would place the avatar by the previous hand.
    setPlayerPosition(positionNum);
}

// Moves the seat to a row and places its parts in a fixed order. The row is stored first because
// isMySeat6Seat reads it, then the name box, whose x decides the timer's side, then the table
// side, which the empty box and the chips depend on. The second parameter is ignored.
void PlayerArea::setPlayerPosition(int32_t posnode, bool /*isUnfinished*/)
{
    positionNum = posnode;
    positionNumForKnockOut = posnode;
    const gameModel* model = tableModel();
    // Without a model the size is -1, for which sidesOf has no answer, so the seat keeps the side
    // it had.
    const int32_t maxSeat = model != nullptr ? model->maxSeat : -1;
    PlayerBox* box = playerBox();
    if (box != nullptr) {
        box->node()->transform().localPosition = inc_position::getPlayerBoxLocalPosition(maxSeat, posnode, getId());
    }
    if (const auto sides = sidesOf(maxSeat, posnode)) {
        setPlayerDirectionPosition(sides->first ? kLeft : kRight);
        setPlayerDirectionPosForKnockOut(sides->second ? kLeft : kRight);
    } else {
        // A size without sides keeps them; the bet label still goes to its side's place.
        setPlayerDirectionPosition(directionPosition);
    }
    if (engine::Node* empty = box != nullptr ? box->node()->find(PlayerBox::kEmptyBox, engine::Lookup::IncludeInactive) : nullptr) {
        float x = 0;
        if (inc_position::isTopPositionSeats(maxSeat, posnode)) {
            // In a top row the empty box moves 0.4 outwards to the seat's side; in other rows it
            // stays centred. directionPosition must already hold the new side here.
            x = directionPosition == kLeft ? -0.4F : 0.4F;
        }
        empty->transform().localPosition = {x, 0.1F};
    }
    if (engine::Node* pko = node()->find(kPkoBox, engine::Lookup::IncludeInactive)) {
        pko->transform().localPosition = inc_position::getPkoBoxPos(maxSeat, posnode);
    }
    if (engine::Node* timer = node()->find(kTimerText, engine::Lookup::IncludeInactive); timer != nullptr && box != nullptr) {
        // The count stands on the side away from a name box beside the seat.
        const float boxX = box->node()->transform().localPosition.x;
        timer->transform().localPosition = {boxX > 0 ? -kTimerSide : kTimerSide, kTimerRise};
    }
    setAvatarPosition();
    // Has to follow the side change above, because it starts from chipAmountHomePos, which
    // setPlayerDirectionPosition has just recalculated.
    setBettingChipPosition();
}

void PlayerArea::setPlayerDirectionPosition(std::string_view side)
{
    directionPosition = std::string(side);
    // The home position is kept as well as applied: setBettingChipPosition adds its offsets to it
    // each time, so repeated calls do not let the chips drift. Bet, ante and equity labels share
    // this one place.
    chipAmountHomePos = inc_position::getBettingAmountLocalPosition(side, isMySeat6Seat(), getId());
    anteAmountHomePos = chipAmountHomePos;
    for (std::string_view label : {kChipAmountGroup, kAnteAmountGroup, kEquityAmountGroup}) {
        if (engine::Node* part = node()->find(label, engine::Lookup::IncludeInactive)) {
            part->transform().localPosition = chipAmountHomePos;
        }
    }
}

void PlayerArea::setPlayerDirectionPosForKnockOut(std::string_view side)
{
    directionPosForKnockOut = std::string(side);
}

void PlayerArea::setAvatarPosition()
{
    engine::Node* avatarBox = node()->find(kAvatarBox, engine::Lookup::IncludeInactive);
    if (avatarBox == nullptr) {
        return;
    }
    // The user's own seat at row 0 has a fixed place that does not depend on cards, and its scale
    // is put back to the normal size. The other seats change in height alone.
    if (isMySeat6Seat()) {
        avatarBox->transform().localPosition = {0, 0.1F};
        avatarBox->transform().scale = {kAvatarScale, kAvatarScale};
        return;
    }
    const gameModel* model = tableModel();
    // A folded hand counts as no cards here, so the avatar sinks again after a fold. With cards it
    // rises to 0.45, or 1.0 with the jackpot skin; without them it rests at 0.14 in a top row and
    // at 0.05 elsewhere.
    const bool hasCards = cardCount > 0 && !model_isfold;
    float y = 0.05F;
    if (hasCards) {
        y = isJackpotSkin() ? 1.0F : 0.45F;
    } else if (model != nullptr && inc_position::isTopPositionSeats(model->maxSeat, positionNum)) {
        y = 0.14F;
    }
    avatarBox->transform().localPosition = {0, y};
}

void PlayerArea::setBettingChipPosition()
{
    // With the jackpot skin the chips stay at the home position given by
    // setPlayerDirectionPosition, and chipAmountGroupLastPos is not refreshed.
    if (isJackpotSkin()) {
        return;
    }
    ChipAmount* chips = chipAmountGroup();
    if (chips == nullptr) {
        return;
    }
    engine::Vec2 position{0, 1.25F};
    if (!isMySeat6Seat()) {
        const bool hasCards = cardCount > 0;
        // The avatar in front (the turn's) pushes the chips towards the centre.
        const float lean = isTimerRunning() ? (directionPosition == kLeft ? 0.25F : -0.25F) : 0;
        // Without cards the chips drop by 0.4. For a home position of (1.0, 0.5) on the left with
        // the timer running and no cards, the result is (1.25, 0.1); with cards and no timer it is
        // the home position itself.
        position = {chipAmountHomePos.x + lean, hasCards ? chipAmountHomePos.y : chipAmountHomePos.y - 0.4F};
    }
    chips->node()->transform().localPosition = position;
    if (engine::Node* equity = node()->find(kEquityAmountGroup, engine::Lookup::IncludeInactive)) {
        equity->transform().localPosition = position;
    }
    // Read after the move, so that the stored world position is the one where the chips now stand.
    chipAmountGroupLastPos = chips->node()->worldPosition();
}

// ---- Occupancy ----

void PlayerArea::showTaken(bool isTaken) const
{
    // The empty box is the opposite of the info box and the avatar, so a seat shows one look or
    // the other. Without a name box nothing changes, not even the avatar.
    PlayerBox* box = playerBox();
    if (box == nullptr) {
        return;
    }
    if (engine::Node* info = box->node()->find(PlayerBox::kInfoBox, engine::Lookup::IncludeInactive)) {
        info->setActive(isTaken);
    }
    if (engine::Node* empty = box->node()->find(PlayerBox::kEmptyBox, engine::Lookup::IncludeInactive)) {
        empty->setActive(!isTaken);
    }
    if (engine::Node* avatarBox = node()->find(kAvatarBox, engine::Lookup::IncludeInactive)) {
        avatarBox->setActive(isTaken);
    }
}

// Applies one seat entry from the server to the model fields and then to the view. Missing fields
// fall back to seat -1, zero chips, false flags or empty text. Whichever branch runs below,
// model_isSeat ends up true, so a later clearSeat needs isForce to empty the seat.
void PlayerArea::setPlayerSeatState(const engine::Json& sitter)
{
    const int32_t seat = PacketFields::intOr(sitter["seat"], -1);
    playerNum = seat;
    if (positionNum < 0) {
        positionNum = seat;
    }
    model_reservedForWaitPlayer = false;
    model_maxamount = PacketFields::longOr(sitter["chip"], 0);
    const bool isSitIn = PacketFields::boolOr(sitter["sitIn"], false);
    model_isSeat = isSitIn;
    model_reserved = PacketFields::boolOr(sitter["reserved"], false);
    externalId = PacketFields::textOf(sitter["id"]);
    resetUpPlayerGlowImg();
    setUpGlowImgFilter(false);
    // An entry without a bounty leaves both values alone. When one comes, the old value moves to
    // prevBounty first: with 500 held and 750 received, prevBounty becomes 500 and bounty 750.
    if (sitter.has("bounty")) {
        prevBounty = bounty;
        bounty = PacketFields::longOr(sitter["bounty"], 0);
    }
    if (sitter.has("bountyTarget")) {
        isTargetBountyPlayer = PacketFields::boolOr(sitter["bountyTarget"], false);
    }
    PlayerBox* box = playerBox();
    // A reserved seat that is also sitting in shows the reserved look, and its name is not taken
    // over. Any other combination is drawn as a taken seat, including a player who sits out.
    if (model_reserved && isSitIn) {
        setReservation(true);
    } else {
        nickname = PacketFields::textOf(sitter["name"]);
        if (box != nullptr) {
            box->setPlayerBox(seat, model_maxamount, nickname);
        }
        showTaken(true);
        const engine::Node* join = box != nullptr ? box->node()->find(PlayerBox::kJoinTableTxt, engine::Lookup::IncludeInactive) : nullptr;
        if (auto* text = join != nullptr ? join->getComponent<engine::Text>() : nullptr) {
            text->setText("");
        }
        if (engine::Node* light = node()->find(kAvatarLight, engine::Lookup::IncludeInactive)) {
            light->setActive(true);
        }
        if (!model_reserved && !isSitIn) {
            setPlayerAction(std::string(kSitOut), model_maxamount, 0);
        } else if (model_action == kSitOut) {
            // Back from sitting out: the seat is lit again.
            setSitIn();
        }
        // Undoes the false that was copied from sitIn above: a player who is sitting out still
        // holds the seat.
        model_isSeat = true;
    }
    const std::string avatarText = PacketFields::textOf(sitter["avatar"]);
    // Empty text is accepted and leads to the default picture. Text that is not a number ends the
    // method here, so the avatar and the bounty box keep their state while the name, chips and
    // flags above are already applied.
    if (!avatarText.empty() && !InvariantNumber::parseInteger(avatarText)) {
        engine::log::warn("seats: seat " + std::to_string(seat) + " has an avatar that is not a number");
        return;
    }
    SetAvatar(avatarText, false);
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(getId()) : nullptr;
    const tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    const bool hasBounty = sitter.has("bounty");
    const bool isTarget = PacketFields::boolOr(sitter["bountyTarget"], false);
    // The box depends on this entry, not on the remembered bounty: without a "bounty" field it is
    // hidden even though the member keeps its value. In a tournament that is not PKO it shows just
    // for a target player.
    if (hasBounty && ((tournament != nullptr && tournament->isPKO) || isTarget)) {
        showPkoBox(true, bounty);
    } else {
        showPkoBox(false, 0);
    }
}

void PlayerArea::setReservation(bool isTrue)
{
    model_reserved = isTrue;
    PlayerBox* box = playerBox();
    engine::Node* empty = box != nullptr ? box->node()->find(PlayerBox::kEmptyBox, engine::Lookup::IncludeInactive) : nullptr;
    engine::Node* join = box != nullptr ? box->node()->find(PlayerBox::kJoinTableTxt, engine::Lookup::IncludeInactive) : nullptr;
    auto* text = join != nullptr ? join->getComponent<engine::Text>() : nullptr;
    if (isTrue) {
        setEmptyBoxColor("Reserved");
        if (empty != nullptr) {
            empty->setActive(true);
        }
        if (text != nullptr) {
            text->setText(Format::ToUpperAscii(playerInfoText("reserved")));
        }
        return;
    }
    const engine::Node* info = box != nullptr ? box->node()->find(PlayerBox::kInfoBox, engine::Lookup::IncludeInactive) : nullptr;
    // The empty box is hidden only when the info box is showing, that is, when somebody has taken
    // the seat. A vacant seat that loses its reservation keeps its box, so the place does not go
    // blank.
    if (info == nullptr || !info->activeSelf()) {
        return;
    }
    if (empty != nullptr) {
        empty->setActive(false);
    }
    if (text != nullptr) {
        text->setText("");
    }
    setJoinRestriction(false);
}

void PlayerArea::setEmptyBoxColor(std::string_view type)
{
    engine::Color box = kEmptyLook;
    engine::Color text = engine::Color::kWhite;
    const engine::Json section
        = Global::global != nullptr ? Global::global->colorConfig["playerArea"] : engine::Json();
    // A configured value is used only if it is a string; otherwise the fallback is parsed. This
    // also covers a missing configuration, because the section is then an empty value.
    auto colourOf = [&section](std::string_view key, std::string_view fallback) {
        const engine::Json value = section[key];
        return Format::ParseColor(value.isString() ? value.asString() : std::string(fallback));
    };
    if (type == "Reserved") {
        box = colourOf("reservedBtnBg", "#ffffff");
        text = colourOf("reservedBtnTxt", "#000000");
    } else if (type == "Join") {
        box = colourOf("joinBtnBg", "#ff0000");
        text = colourOf("joinBtnTxt", "#ffffff");
    }
    PlayerBox* nameBox = playerBox();
    if (nameBox == nullptr) {
        return;
    }
    const engine::Node* empty = nameBox->node()->find(PlayerBox::kEmptyBox, engine::Lookup::IncludeInactive);
    if (auto* image = empty != nullptr ? empty->getComponent<engine::Image>() : nullptr) {
        image->setColor(box);
    }
    const engine::Node* join = nameBox->node()->find(PlayerBox::kJoinTableTxt, engine::Lookup::IncludeInactive);
    if (auto* label = join != nullptr ? join->getComponent<engine::Text>() : nullptr) {
        label->setColor(text);
    }
}

void PlayerArea::setJoinRestriction(bool isRestrictedJoinTable)
{
    const int32_t slot = getId();
    // Join restrictions apply to ordinary cash tables; tournaments and rush tables leave here with
    // their empty boxes untouched.
    if (!lib_pokerrule::isCashGame(slot) || lib_pokerrule::isRushPoker(slot)) {
        return;
    }
    const gameModel* model = tableModel();
    const bool isRestricted = isRestrictedJoinTable || (model != nullptr && model->isRestrictedJoinTable);
    // The box is hidden only when all of these hold: joining is restricted, the user has no seat
    // here, and this seat is neither taken nor reserved. A restricted table with mySeat at 4 still
    // shows its empty seats.
    const bool isShown = (model != nullptr && model->mySeat >= 0) || model_isSeat || !isRestricted || model_reserved;
    PlayerBox* box = playerBox();
    if (box == nullptr) {
        return;
    }
    const engine::Node* empty = box->node()->find(PlayerBox::kEmptyBox, engine::Lookup::IncludeInactive);
    if (auto* image = empty != nullptr ? empty->getComponent<engine::Image>() : nullptr) {
        // Disables the picture and makes the text transparent instead of switching the nodes off.
        // Node activity tells whether the seat is vacant and is managed by showTaken,
        // setReservation and clearSeat, so the two states do not overwrite each other.
        image->setEnabled(isShown);
    }
    setAlphaOfText(box->node(), PlayerBox::kJoinTableTxt, isShown ? 1 : 0);
}

void PlayerArea::clearSeat(bool isForce)
{
    // An unforced call is for seats that are already vacant; it must not remove a seated player or
    // a reservation.
    if (!isForce && (model_isSeat || model_reserved)) {
        return;
    }
    // Both flags are dropped before the rest runs, because setJoinRestriction at the end reads
    // them and would otherwise treat the seat as still taken.
    model_isSeat = false;
    model_reserved = false;
    model_maxamount = -1;
    initLayer(playerNum);
    const int32_t slot = getId();
    const bool isRush = lib_pokerrule::isRushPoker(slot);
    PlayerBox* box = playerBox();
    // On a rush table the info box and the avatar are left standing, so the seat keeps its last
    // look while the rest of its state is reset.
    if (!isRush && box != nullptr) {
        box->initLayer();
        if (engine::Node* info = box->node()->find(PlayerBox::kInfoBox, engine::Lookup::IncludeInactive)) {
            info->setActive(false);
        }
        if (engine::Node* avatarBox = node()->find(kAvatarBox, engine::Lookup::IncludeInactive)) {
            avatarBox->setActive(false);
        }
    }
    setSitIn();
    if (engine::Node* light = node()->find(kAvatarLight, engine::Lookup::IncludeInactive)) {
        light->setActive(false);
    }
    engine::Node* empty = box != nullptr ? box->node()->find(PlayerBox::kEmptyBox, engine::Lookup::IncludeInactive) : nullptr;
    engine::Node* join = box != nullptr ? box->node()->find(PlayerBox::kJoinTableTxt, engine::Lookup::IncludeInactive) : nullptr;
    auto* text = join != nullptr ? join->getComponent<engine::Text>() : nullptr;
    if (!lib_pokerrule::isTournament(slot) && !isRush) {
        if (empty != nullptr) {
            empty->setActive(true);
        }
        const gameModel* model = tableModel();
        // The join label is offered only while the user has neither a seat nor a reservation at
        // this table. Otherwise the box stays visible with the plain empty look and no text.
        if (model != nullptr && model->mySeat < 0 && model->reservedSeat < 0) {
            const std::string label = playerInfoText("join");
            if (text != nullptr) {
                text->setText(Format::ToUpperAscii(label.empty() ? std::string("JOIN") : label));
            }
            setEmptyBoxColor("Join");
        } else {
            if (text != nullptr) {
                text->setText("");
            }
            setEmptyBoxColor("Empty");
        }
    } else {
        if (empty != nullptr) {
            empty->setActive(false);
        }
        if (text != nullptr) {
            text->setText("");
        }
    }
    setJoinRestriction(false);
    showPkoBox(false, 0);
}

void PlayerArea::setSitIn()
{
    // A folded player who still holds cards keeps the "Fold" action and the current brightness. In
    // other cases the action is cleared, which also ends a sit-out.
    if (model_action == "Fold" && cardCount > 0) {
        return;
    }
    model_action.clear();
    setPlayerOn(true);
}

// Sets the alpha to an absolute 1 or 0.5 and does not multiply it, so calling it twice with false
// does not fade the seat further.
void PlayerArea::setPlayerOn(bool isTrue)
{
    const float alpha = isTrue ? 1 : kDimmed;
    setAlphaOfImage(node(), kAvatar, alpha);
    if (PlayerBox* box = playerBox()) {
        setAlphaOfImage(box->node(), PlayerBox::kInfoBg, alpha);
        setAlphaOfImage(box->node(), PlayerBox::kInfoBgForMySeat, alpha);
        setAlphaOfText(box->node(), PlayerBox::kInfoText, alpha);
        setAlphaOfText(box->node(), PlayerBox::kNickNameText, alpha);
    }
}

void PlayerArea::initPlayerBox()
{
    // A player who sits out stays dimmed when the box is reset; setSitIn is what brings the light
    // back.
    if (model_action != kSitOut) {
        setPlayerOn(true);
    }
}

bool PlayerArea::getPlayIn() const
{
    // Cards alone are not enough: the seat must be taken and its last action must not be a fold,
    // since a folded hand may still be on the table.
    return model_isSeat && model_action != "Fold" && cardCount > 0;
}

void PlayerArea::updateViewGetCardCondition()
{
    if (PlayerBox* box = playerBox(); box != nullptr && model_isSeat) {
        box->updateViewGetCardCondition();
    }
}

// ---- Avatar, bounty box and note ----

void PlayerArea::SetAvatar(const std::string& avatarName, bool /*isForced*/)
{
    // A name that is empty or not a number leaves the stored avatar as it was; the picture is
    // refreshed in either case.
    if (!avatarName.empty() && InvariantNumber::parseInteger(avatarName)) {
        avatar = avatarName;
    }
    // No per-player pictures: every seat shows the shared player logo.
    SetDefaultAvatar();
}

void PlayerArea::SetDefaultAvatar()
{
    const engine::Node* picture = node()->find(kAvatar, engine::Lookup::IncludeInactive);
    if (auto* image = picture != nullptr ? picture->getComponent<engine::Image>() : nullptr) {
        const bool hasLogo = Lib_sprite::sprite != nullptr && !Lib_sprite::sprite->playerLogo.empty();
        // Uses the configured player logo when the sprite table exists and names one, otherwise
        // the built-in sprite.
        image->setSprite(hasLogo ? Lib_sprite::sprite->playerLogo : std::string(kDefaultAvatarSprite));
        image->node()->transform().scale = {kDefaultAvatarScale, kDefaultAvatarScale};
    }
    const engine::Node* light = node()->find(kAvatarLight, engine::Lookup::IncludeInactive);
    if (auto* image = light != nullptr ? light->getComponent<engine::Image>() : nullptr) {
        image->setSprite("");
    }
}

void PlayerArea::showPkoBox(bool isShow, int64_t value)
{
    engine::Node* pko = node()->find(kPkoBox, engine::Lookup::IncludeInactive);
    if (pko != nullptr) {
        pko->setActive(isShow);
    }
    if (!isShow) {
        return;
    }
    // A negative value means "show the last known bounty": it does not overwrite pkoValue, and
    // setPkoBoxInfo reads the stored number instead.
    if (value >= 0) {
        pkoValue = value;
    }
    setPkoBoxInfo(value);
}

void PlayerArea::setPkoBoxInfo(int64_t value)
{
    const int64_t whole = value < 0 ? pkoValue : value;
    const int32_t slot = getId();
    const bool isHeadsUp = CtrUI::ctrUI != nullptr && CtrUI::ctrUI->isFinalHeadsUp(slot);
    // In a progressive knock-out the winner is paid half of the bounty, so half is shown, except
    // in the final heads-up or for a target player. With pkoValue 2001 and a value of -1, whole is
    // 2001 and the label gets 1000, as integer division drops the remainder.
    const int64_t shown = isHeadsUp || isTargetBountyPlayer ? whole : whole / 2;
    const gameModel* model = tableModel();
    const engine::Node* label = node()->find(kPkoLabel, engine::Lookup::IncludeInactive);
    if (auto* text = label != nullptr ? label->getComponent<engine::Text>() : nullptr) {
        text->setText(Format::CentFixFormat(shown, model != nullptr && model->mode == "real"));
    }
}

void PlayerArea::setNoteInfo(const std::string& text, const std::string& style, bool isNote)
{
    noteInfo.set("isNote", isNote);
    noteInfo.set("text", text);
    // An unknown style is stored as empty text, so getNoteInfo hands out nothing but names from
    // the colour table.
    noteInfo.set("style", noteColour(style) ? style : std::string());
    infoBoxDecoration(style);
    PlayerBox* box = playerBox();
    if (engine::Node* mark = box != nullptr ? box->node()->find(PlayerBox::kInfoBoxDecoration, engine::Lookup::IncludeInactive) : nullptr) {
        // The mark is hidden for the remove style and for a seat that is reserved and taken at
        // once, where the reserved look covers the info box.
        mark->setActive(style != kRemoveStyle && !(model_reserved && model_isSeat));
    }
}

void PlayerArea::infoBoxDecoration(const std::string& style)
{
    const std::optional<engine::Color> colour = noteColour(style);
    PlayerBox* box = playerBox();
    const engine::Node* mark = box != nullptr ? box->node()->find(PlayerBox::kInfoBoxDecoration, engine::Lookup::IncludeInactive) : nullptr;
    auto* image = mark != nullptr ? mark->getComponent<engine::Image>() : nullptr;
    // A style without a colour, the remove style included, leaves the mark's colour alone;
    // setNoteInfo decides separately whether the mark is visible.
    if (colour && image != nullptr) {
        image->setColor(*colour);
    }
}

engine::Json PlayerArea::getNoteInfo() const
{
    // Builds a new object on each call, so a caller can change it without touching the stored
    // note. The player's id is added from the last seat entry, and a seat without a note reports
    // isNote as false.
    engine::Json info = engine::Json::object();
    info.set("isNote", noteInfo["isNote"].asBool(false));
    info.set("externalId", externalId);
    info.set("text", noteInfo["text"].asString());
    info.set("style", noteInfo["style"].asString());
    return info;
}

