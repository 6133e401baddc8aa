// Building the my-tournaments view: the running tables above the registered tournaments, each
// list under its caption and column names, in one scrolled area.
#include "tournaments/lists/MyTournamentsBuilder.h"

#include "lobby/LobbyBuilderParts.h"
#include "lobby/LobbyLayout.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "tournaments/lists/MyTournamentsController.h"
#include "tournaments/lists/MyTournamentsRow.h"

#include <string>

using engine::Color;
using engine::TextAlignment;
using engine::UiBuilder;
using engine::Vec2;

namespace {

// The lobby's look: light rows under dark column headers.
const Color& kBackground = lobby_build::kBackground;
// The names shift by one step: the header takes the lobby's row colour, and the rows take its
// field colour. A change to either lobby colour shows here too, since these are references and not
// copies.
const Color& kHeader = lobby_build::kRow;
const Color& kRow = lobby_build::kField;
const Color& kMuted = lobby_build::kMuted;
constexpr float kRowHeight = 96;

// Text too long for its box ends in an ellipsis. Callers that expect several lines turn on word
// wrap afterwards.
engine::Text* label(engine::Node* parent, const char* name, Vec2 size, Vec2 position, float font, Color colour,
    TextAlignment alignment = TextAlignment::MiddleLeft)
{
    engine::Text* made = UiBuilder::label(parent, name, size, position, {}, font, colour, alignment);
    made->setOverflow(engine::TextOverflow::Ellipsis);
    return made;
}

// A list's caption and its two column names; returns the column row.
engine::Node* makeCaptions(engine::Node* content, const char* name, float width, engine::Text*& information,
    engine::Text*& nameColumn, engine::Text*& stateColumn)
{
    information = label(content, (std::string(name) + "Information").c_str(), {width - 40, 60}, {}, 24, Color::kWhite);
    information->setWordWrap(true);
    engine::Node* columns = UiBuilder::panel(content, std::string(name) + "Columns", {width - 24, 44}, {}, kHeader)->node();
    // The columns are fractions of the width: at 1000 the name box is 600 wide at -180 and the
    // state box 300 wide at 310. buildRow() places its texts by the same offsets, so a change here
    // needs one there to keep captions and cells in line.
    nameColumn = label(columns, "Name", {width * 0.6F, 40}, {-width * 0.18F, 0}, 20, kMuted);
    stateColumn = label(columns, "State", {width * 0.3F, 40}, {width * 0.31F, 0}, 20, kMuted);
    return columns;
}

} // namespace

MyTournamentsController* MyTournamentsBuilder::buildView(engine::Node* view)
{
    const Vec2 size = view->transform().size;
    engine::Node* title = view->find(lobby_layout::kViewTitle, engine::Lookup::IncludeInactive);
    // A view without a title node gives its full height to the lists.
    const float titleHeight = title != nullptr ? 100 : 0;
    auto* controller = view->addComponent<MyTournamentsController>();
    const Vec2 area{size.x, size.y - titleHeight};
    // The area is shortened by the title's height and shifted by half of it, so it fills the rest
    // of the view: a height of 900 with a title leaves 800, moved by -50.
    engine::Node* scrollArea = UiBuilder::panel(view, "ScrollRect", area, {0, -titleHeight / 2}, kBackground)->node();
    controller->scrollRect = scrollArea;
    auto* scroll = scrollArea->addComponent<engine::ScrollRect>();
    scroll->setHorizontal(false);
    engine::Node* content = UiBuilder::node(scrollArea, "Contents", area);
    // The name has to match the node made just above; layoutLists() also looks up "Contents" under
    // the scroll area.
    scroll->setContent("Contents");

    // The running block is added before the registered one because layoutLists() stacks the
    // content's children as children() lists them.
    makeCaptions(content, "Running", size.x, controller->runningInformationLabel, controller->tableNamesLabel,
        controller->runningContent_StateLabel);
    // The height of 1 is a placeholder until layoutLists() sets it from the rows.
    controller->runningContents = UiBuilder::panel(content, "RunningContents", {size.x, 1}, {}, kBackground)->node();
    makeCaptions(content, "Registered", size.x, controller->registeredInformationLabel, controller->tournamentNameLabel,
        controller->registeredContent_StateLabel);
    controller->registeredContents = UiBuilder::panel(content, "RegisteredContents", {size.x, 1}, {}, kBackground)->node();
    // Registered rows go into this inner node, and layoutLists() copies its height to the outer
    // panel. The running list has no inner node and holds its rows directly.
    controller->registeredContentContainer = UiBuilder::node(controller->registeredContents, "Container", {size.x, 1});
    controller->myTournamentRow = [](engine::Node* container) { return buildRow(container); };
    return controller;
}

// The container must already have its width, since the row takes its own from it, less 24. The row
// node carries the MyTournamentsRow component that the controller looks up to hand over the data.
engine::Node* MyTournamentsBuilder::buildRow(engine::Node* container)
{
    const float width = container->transform().size.x - 24;
    engine::Node* row = UiBuilder::node(container, "MyTournamentRow", {width, kRowHeight});
    auto* controller = row->addComponent<MyTournamentsRow>();
    // The frame is 6 lower than its row, 90 against 96, which leaves a gap between neighbouring
    // rows.
    engine::Image* frame = UiBuilder::panel(row, "Frame", {width, kRowHeight - 6}, {}, kRow);
    controller->btnFrame = frame->node()->addComponent<engine::Button>();
    controller->tournamentName
        = label(frame->node(), "TournamentName", {width * 0.6F, 60}, {-width * 0.18F, 0}, 22, Color::kBlack);
    controller->tournamentName->setFontStyle(engine::FontStyle::Bold);
    controller->state = label(frame->node(), "State", {width * 0.34F, 80}, {width * 0.31F, 0}, 20, Color::kBlack);
    controller->state->setWordWrap(true);
    return row;
}
