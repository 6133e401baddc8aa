// One row of the message centre.
#include "lobby/MessageCenterBodyRowController.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/PacketFields.h"
#include "lobby/MessageCenterController.h"
#include "lobby/MessageCenterData.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// Draws one message as a row and decides what a touch on it does. setMessageData() keeps the
// message and draws from it; OnClickRow() later works from that kept message and leaves marking
// and opening to the message centre found above the row. The icon dictionary has to be filled
// before setMessageData() runs, or the icon keeps the sprite it has.
bool isRead(const engine::Json& message)
{
    return PacketFields::boolOr(message["read"], false);
}

} // namespace

void MessageCenterBodyRowController::setStringSpriteDictionary(const std::map<std::string, std::string>& entries)
{
    // Entries are merged in: an existing key gets the new sprite, and keys not named here stay.
    for (const auto& [key, sprite] : entries) {
        m_readIconSprite[key] = sprite;
    }
}

void MessageCenterBodyRowController::start()
{
    // The button is looked up on the frame image's node; without a frame or a button there the row
    // does not react to touches.
    auto* button = btnFrame != nullptr ? btnFrame->node()->getComponent<engine::Button>() : nullptr;
    if (button != nullptr) {
        button->onClick.connect([self = weakRef(this)] {
            if (self) {
                self->OnClickRow();
            }
        });
    }
}

MessageCenterController* MessageCenterBodyRowController::owner() const
{
    for (const engine::Node* at = node()->parent(); at != nullptr; at = at->parent()) {
        if (auto* controller = at->getComponent<MessageCenterController>()) {
            return controller;
        }
    }
    return nullptr;
}

void MessageCenterBodyRowController::setMessageData(const engine::Json& item)
{
    // The message centre's redrawRows() passes the row's own messageItem, so this can be a
    // self-assignment.
    messageItem = item;
    if (messageText != nullptr) {
        messageText->setText(PacketFields::textOf(item["message"]));
        engine::RectTransform& frame = messageText->node()->transform();
        frame.localPosition.y = kMessageY;
        frame.size.y = kMessageHeight;
        messageText->setAutoSize(kMinFontSize, kMaxFontSize);
        messageText->setOverflow(engine::TextOverflow::Ellipsis);
    }
    if (timeText != nullptr) {
        timeText->setText(PacketFields::textOf(item["timeStr"]));
    }
    const bool read = isRead(item);
    if (readIcon != nullptr) {
        const auto found = m_readIconSprite.find(read ? "Read" : "Unread");
        if (found != m_readIconSprite.end()) {
            readIcon->setSprite(found->second);
        }
    }
    if (btnFrame != nullptr) {
        btnFrame->setColor(Format::ParseColor(read ? "#999999" : "#ffffff"));
    }
}

void MessageCenterBodyRowController::OnClickRow()
{
    MessageCenterController* controller = owner();
    if (controller == nullptr) {
        engine::log::warn("message centre: a row found no message centre");
        return;
    }
    const std::string number = MessageCenterData::numberOf(messageItem);
    // A message without a "read" field is drawn as unread but cannot be marked, so its link opens
    // at once instead of after the delay.
    const bool canBeMarked = messageItem.has("read") && !number.empty() && !isRead(messageItem);
    const std::string url = PacketFields::textOf(messageItem["url"]);
    if (!url.empty()) {
        if (!canBeMarked) {
            controller->openLink(url);
            return;
        }
        // The link opens shortly after the mark is asked, whatever the mark's outcome.
        controller->SendReadMessage(number, true);
        controller->openLinkLater(url);
        return;
    }
    // Reached only without a link: a message that has both a link and a tournament opens the link.
    const engine::Json tournament = messageItem["tournament"];
    if (!tournament.has("gameNumber") || !tournament.has("playType")) {
        return;
    }
    // The selections are stored before the page is asked for, because they name the tournament it
    // shows.
    if (Global* state = Global::global) {
        state->selectedBigLobbyGameNumber = PacketFields::intOr(tournament["gameNumber"], 0);
        state->selectedBigLobbyTournamentType = PacketFields::textOf(tournament["playType"]);
    }
    if (isRead(messageItem)) {
        controller->openTournamentPage();
        return;
    }
    // No canBeMarked test is needed: SendReadMessage() itself passes over an empty number or a
    // message that is not unread, and the page opens either way.
    controller->SendReadMessage(number, false);
    controller->openTournamentPageLater();
}
