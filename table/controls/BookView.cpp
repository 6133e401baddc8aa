// The sit-out book under a table's action pad.
#include "table/controls/BookView.h"

#include "core/Global.h"
#include "core/PacketFields.h"
#include "core/inc_mode.h"
#include "core/lib_pokerrule.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "popups/CommonUi.h"
#include "table/scene/CtrUI.h"
#include "table/scene/GameView.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/scene/TableSlot.h"

#include <string>

namespace {

constexpr engine::Vec2 kBoxSize{2.3F, 0.36F};
constexpr float kSquare = 0.26F;
constexpr float kLabelSize = 0.17F;
constexpr engine::Color kRow = engine::Color::fromBytes(0x12, 0x16, 0x1A, 0x01);
constexpr engine::Color kSquareColour = engine::Color::fromBytes(0xE8, 0xEC, 0xF0);
constexpr engine::Color kMark = engine::Color::fromBytes(0x2F, 0xA8, 0x4F);
constexpr engine::Color kLabel = engine::Color::fromBytes(0xE8, 0xEC, 0xF0);
constexpr float kDisabledAlpha = 0.4F;

// The language key of a box's label in the "padbutton_new" group.
std::string_view labelKey(std::string_view box)
{
    if (box == BookView::kSitOutNextHand) {
        return "sitout_hand";
    }
    if (box == BookView::kSitOutNextBB) {
        return "sitoutbbig";
    }
    return "runittwice";
}

engine::Vec2 boxPosition(std::string_view box)
{
    if (box == BookView::kSitOutNextHand) {
        return {0, 0.2F};
    }
    if (box == BookView::kSitOutNextBB) {
        return {0, -0.2F};
    }
    return {kBoxSize.x + 0.1F, 0.2F};
}

void paint(engine::Node* node, engine::Color colour)
{
    auto* image = node->addComponent<engine::Image>();
    image->setColor(colour);
    image->setRaycastTarget(false);
}

} // namespace

BookView* BookView::build(engine::Node* parent, engine::Vec2 position)
{
    engine::Node* book = parent->createChild("BookView");
    book->transform().size = {2 * kBoxSize.x, 2 * kBoxSize.y};
    book->transform().localPosition = position;
    for (std::string_view name : kBoxes) {
        engine::Node* row = book->createChild(std::string(name));
        row->transform().size = kBoxSize;
        row->transform().localPosition = boxPosition(name) - engine::Vec2{kBoxSize.x / 2, 0};
        row->addComponent<engine::Image>()->setColor(kRow);
        row->addComponent<engine::Toggle>();
        engine::Node* square = row->createChild("Square");
        square->transform().size = {kSquare, kSquare};
        square->transform().localPosition = {-kBoxSize.x / 2 + kSquare, 0};
        paint(square, kSquareColour);
        engine::Node* mark = square->createChild("Checkmark");
        mark->transform().size = {kSquare * 0.6F, kSquare * 0.6F};
        paint(mark, kMark);
        mark->setActive(false);
        engine::Node* label = row->createChild("Label");
        label->transform().size = {kBoxSize.x - 2 * kSquare, kBoxSize.y};
        label->transform().localPosition = {kSquare, 0};
        auto* text = label->addComponent<engine::Text>();
        text->setFontSize(kLabelSize);
        text->setColor(kLabel);
        text->setAlignment(engine::TextAlignment::MiddleLeft);
        text->setRaycastTarget(false);
    }
    // Run it twice shows only where the table offers it.
    book->find(kRunItTwice)->setActive(false);
    return book->addComponent<BookView>();
}

void BookView::awake()
{
    TableSlot::listen(*this, channel);
    for (std::string_view name : kBoxes) {
        if (engine::Toggle* toggle = box(name)) {
            toggle->onValueChanged.connect([this, name](bool isOn) { onPressed(name, isOn); });
        }
    }
    SetLocalizableString();
}

int32_t BookView::getId() const
{
    return TableSlot::of(*this, channel);
}

void BookView::onChannel(int32_t slot)
{
    channel = slot;
}

engine::Toggle* BookView::box(std::string_view name) const
{
    const engine::Node* row = node()->find(name, engine::Lookup::IncludeInactive);
    return row != nullptr ? row->getComponent<engine::Toggle>() : nullptr;
}

bool BookView::isBoxShown(std::string_view name) const
{
    const engine::Toggle* toggle = box(name);
    return toggle != nullptr && toggle->node()->activeSelf();
}

bool BookView::isBoxDisabled(std::string_view name) const
{
    const engine::Toggle* toggle = box(name);
    return toggle != nullptr && !toggle->interactable();
}

void BookView::setChecked(engine::Toggle* toggle, bool isCheck) const
{
    if (toggle == nullptr) {
        return;
    }
    toggle->setIsOnWithoutNotify(isCheck);
    if (engine::Node* mark = toggle->node()->find("Square/Checkmark", engine::Lookup::IncludeInactive)) {
        mark->setActive(isCheck);
    }
}

void BookView::onPressed(std::string_view name, bool isOn)
{
    if (name == kRunItTwice) {
        setChecked(box(name), isOn);
        return;
    }
    // The table controller decides what a sit-out tick means; until it has, the box keeps its
    // state (a seven-card table has no next-big-blind tick).
    setChecked(box(name), !isOn);
    CtrUI* controller = CtrUI::ctrUI;
    if (controller == nullptr) {
        return;
    }
    if (name == kSitOutNextHand) {
        controller->SetSitOutNextHandCheck(getId(), isOn);
    } else {
        controller->SetSitOutNextBbCheck(getId(), isOn);
    }
}

bool BookView::getButtonChecked(std::string_view name) const
{
    for (std::string_view known : kBoxes) {
        if (known == name) {
            const engine::Toggle* toggle = box(name);
            return toggle != nullptr && toggle->isOn();
        }
    }
    return false;
}

void BookView::setButtonChecked(std::string_view name, bool isCheck)
{
    if (name == kSitOutNextHand || name == kSitOutNextBB) {
        setChecked(box(name), isCheck);
        if (isCheck) {
            setChecked(box(name == kSitOutNextHand ? kSitOutNextBB : kSitOutNextHand), false);
        }
    } else if (name == kRunItTwice) {
        setChecked(box(name), isCheck);
    }
}

void BookView::setDisabled(std::string_view name, bool isDisabled) const
{
    engine::Toggle* toggle = box(name);
    if (toggle == nullptr) {
        return;
    }
    toggle->setInteractable(!isDisabled);
    if (engine::Node* label = toggle->node()->find("Label", engine::Lookup::IncludeInactive)) {
        if (auto* text = label->getComponent<engine::Text>()) {
            engine::Color colour = kLabel;
            colour.a = isDisabled ? kDisabledAlpha : 1;
            text->setColor(colour);
        }
    }
}

void BookView::SetAllBButtonsDisabled(bool isDisabled)
{
    for (std::string_view name : kBoxes) {
        setDisabled(name, isDisabled);
    }
    if (isDisabled) {
        return;
    }
    const GameView* view = CommonUi::tableViewOf(node());
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model != nullptr && (model->category == inc_mode::CATEGORY_CASH || model->category == inc_mode::CATEGORY_RUSH)
        && !model->isParticipant) {
        setDisabled(kSitOutNextBB, true);
    }
}

void BookView::setBButtonDisabled(int32_t code, bool isDisabled)
{
    if (code == kCodeSitOutNextBB) {
        setDisabled(kSitOutNextBB, isDisabled);
    } else if (code == kCodeSitOutNextHand) {
        setDisabled(kSitOutNextHand, isDisabled);
    } else if (code == kCodeRunItTwice) {
        setDisabled(kRunItTwice, isDisabled);
    }
}

void BookView::setBookButtonAllUnChecked()
{
    const GameView* view = CommonUi::tableViewOf(node());
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model != nullptr && model->isObserved) {
        return;
    }
    setChecked(box(kSitOutNextHand), false);
    setChecked(box(kSitOutNextBB), false);
}

void BookView::showBox(std::string_view name, bool isShown) const
{
    if (engine::Toggle* toggle = box(name)) {
        toggle->node()->setActive(isShown);
    }
}

void BookView::setBButton()
{
    for (std::string_view name : kBoxes) {
        showBox(name, false);
    }
    const GameView* view = CommonUi::tableViewOf(node());
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    const tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    if (model == nullptr || tournament == nullptr) {
        return;
    }
    const bool isTournament =
        model->category == inc_mode::CATEGORY_SITNGO || model->category == inc_mode::CATEGORY_SCHEDULED;
    const bool isRunItTwicePossible = model->limitType != inc_mode::LIMIT_NORMAL
        && !lib_pokerrule::is7Card(model->gameType) && (!isTournament || model->isRunItMore)
        && (!tournament->isFleetorSatellite || model->isRunItMore);
    if (isRunItTwicePossible) {
        showBox(kSitOutNextHand, true);
        showBox(kSitOutNextBB, !tournament->isJackpot && !isTournament);
        if (model->limitType != inc_mode::LIMIT_ALLINORFOLD) {
            showBox(kRunItTwice, true);
            const bool isAlways = Global::global != nullptr
                && PacketFields::textOf(Global::global->preference["runItTwiceV2"]["cash"]) == "always";
            if (isAlways) {
                setButtonChecked(kRunItTwice, true);
            }
        }
        return;
    }
    showBox(kSitOutNextHand, true);
    showBox(kSitOutNextBB, !tournament->isJackpot && !isTournament && !lib_pokerrule::is7Card(model->gameType));
}

void BookView::SetLocalizableString()
{
    if (Global::global == nullptr) {
        return;
    }
    const engine::Json group = Global::global->langGameView["padbutton_new"];
    for (std::string_view name : kBoxes) {
        const engine::Json entry = group[labelKey(name)]["text"];
        const engine::Toggle* toggle = box(name);
        const engine::Node* label = toggle != nullptr ? toggle->node()->find("Label", engine::Lookup::IncludeInactive) : nullptr;
        if (label != nullptr && entry.isString()) {
            label->getComponent<engine::Text>()->setText(entry.asString());
        }
    }
}
