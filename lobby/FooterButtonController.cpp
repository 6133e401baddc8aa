// One tab of the lobby footer.
#include "lobby/FooterButtonController.h"

#include "lobby/FooterController.h"
#include "lobby/LobbyController.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"

#include <string>

// Handles a tap on one footer tab in two steps: the footer bar marks this tab by its menu name,
// then the lobby root is asked for the view or page behind it. Bar and root are looked up through
// the node tree on each tap, one and two levels above the tab, so the tab must stay a direct child
// of the bar. When either is missing, its step is skipped and the other still runs.
void FooterButtonController::markOwnTab()
{
    engine::Node* bar = node()->parent();
    if (auto* footer = bar != nullptr ? bar->getComponent<FooterController>() : nullptr) {
        footer->setActiveMenu(menu);
    }
}

LobbyController* FooterButtonController::lobbyRoot() const
{
    engine::Node* bar = node()->parent();
    LobbyController* root = bar != nullptr ? LobbyController::find(bar->parent()) : nullptr;
    if (root == nullptr) {
        engine::log::warn("lobby: a footer tab found no lobby root");
    }
    return root;
}

void FooterButtonController::OnClickMenu()
{
    markOwnTab();
}

void FooterButtonController::onClickHome()
{
    markOwnTab();
    if (LobbyController* root = lobbyRoot()) {
        root->setActiveView(LobbyMenu::Intro);
    }
}

void FooterButtonController::onClickProfile()
{
    markOwnTab();
    if (LobbyController* root = lobbyRoot()) {
        root->onClickProfile();
    }
}

void FooterButtonController::OnClickCashier()
{
    markOwnTab();
    if (LobbyController* root = lobbyRoot()) {
        root->OnClickCashier();
    }
}

void FooterButtonController::OnClickInbox()
{
    markOwnTab();
    if (LobbyController* root = lobbyRoot()) {
        root->OnClickMessageCenter();
    }
}

void FooterButtonController::OnClickRefer()
{
    markOwnTab();
    if (LobbyController* root = lobbyRoot()) {
        root->OnClickRefer();
    }
}

void FooterButtonController::setNewMsgIcon(int32_t newMsgCnt)
{
    // Zero and negative counts fall through to the hiding code, which leaves the count text
    // untouched. That is harmless because the next positive count rewrites it: 3, 0, 5 shows 3,
    // then no mark, then 5.
    if (newMsgCnt > 0) {
        if (newMessage != nullptr) {
            newMessage->setActive(true);
        }
        if (newMessageCntText != nullptr) {
            newMessageCntText->setText(std::to_string(newMsgCnt));
        }
        return;
    }
    if (newMessage != nullptr) {
        newMessage->setActive(false);
    }
}
