// The table controller of popups shown at a table.
#include "table/scene/CtrUiPopup.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/TextReplace.h"
#include "core/inc_mode.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/scene/Node.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "popups/CommonUiPopup.h"
#include "session/GamesApiBuy.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"

#include <memory>
#include <utility>


// Builds the texts of a table's popups and opens them in the message box that belongs to the
// slot's view. The box is looked up again on each call, and a slot without one gets no popup. The
// bomb-pot notice and the view-players question first read a stored answer and skip the box when
// it is "true". The reshuffle notice stores nothing itself and hands its check box state to the
// caller.
CtrUiPopup* CtrUiPopup::ctrUiPopup = nullptr;

void CtrUiPopup::awake()
{
    keepInstanceIn(ctrUiPopup);
}

void CtrUiPopup::OnStopBeforePopUp(int32_t slot)
{
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    if (CommonUiPopup* box = view != nullptr ? view->messagePopup() : nullptr) {
        box->closePopUp();
    }
}

std::string CtrUiPopup::bombPotNoticeText(int32_t slot) const
{
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        // The count, limit type and multiplier come from the model, so without one the text is
        // empty rather than half filled.
        return {};
    }
    const std::string hoursInfo = Global::global != nullptr
        ? Global::global->websiteConfig["siteUrl"]["desktopWebsite"]["bombPotHoursInfo"].asString()
        : std::string();
    std::string text = LanguageText::commonMessage("GC-bomb-pot-notice");
    text = TextReplace::replaceAll(text, "%1", "<span " + hoursInfo + ">");
    text = TextReplace::replaceAll(text, "%2", "</span>");
    // The order matters: the migration sees the finished span tags, while the values for "%3" and
    // "%4" go in afterwards and do not pass through it.
    text = Format::MigrateMsg(text);
    text = TextReplace::replaceAll(text, "%3", model->bombPotCountPerHour);
    // Fixed-limit tables count the pot in small bets, the others in big blinds. Only the big-blind
    // words are lowered to fit inside a sentence. A missing language entry leaves the multiplier
    // with no unit after it.
    const std::string size = model->limitType != "fixed"
        ? Format::ToLowerAscii(LanguageText::findGameView("buy", "big-blinds").value_or(""))
        : LanguageText::findGameView("buy", "small-bets").value_or("");
    return TextReplace::replaceAll(text, "%4", std::to_string(model->bombPotMultiplier) + " " + size);
}

void CtrUiPopup::showBombPotNoticePopup(
    int32_t slot, std::string_view dontShowKey, std::function<void()> onAfterAckOrSkipped)
{
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    CommonUiPopup* box = view != nullptr ? view->messagePopup() : nullptr;
    if (box == nullptr) {
        // Without a box the follow-up is not run either, so a caller must not count on it for an
        // empty slot.
        return;
    }
    engine::KeyValueStore& store = engine().services().keyValueStore();
    const std::string stored = store.get(dontShowKey);
    // The button handler below writes "True" or "False", hence the lowering before the comparison.
    // A stored "True" skips the notice, while "False" or no value shows it.
    if (!stored.empty() && Format::ToLowerAscii(stored) == "true") {
        if (onAfterAckOrSkipped) {
            onAfterAckOrSkipped();
        }
        return;
    }
    // The handler runs long after this call returns, when the characters behind the string_view
    // may be gone, so it captures its own copy.
    const std::string key(dontShowKey);
    box->openPopUpWithCheckBoxOneButton(bombPotNoticeText(slot), LanguageText::commonMessage("GT-jackpot-rejoin-check"),
        inc_mode::ONE_BUTTON_DEFAULT,
        [key, followUp = std::move(onAfterAckOrSkipped)](bool isChecked) {
            engine::Services::current().keyValueStore().set(key, isChecked ? "True" : "False");
            if (followUp) {
                followUp();
            }
        },
        {}, kBombPotNoticeSeconds, false);
}

void CtrUiPopup::confirmPopUpForViewPlayers(int32_t slot)
{
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    CommonUiPopup* box = view != nullptr ? view->messagePopup() : nullptr;
    if (model == nullptr || box == nullptr) {
        return;
    }
    // Shared by both ways to a yes: the remembered choice runs it at once, and the popup gets it
    // as a callback. It holds only the slot number and looks up GamesApiBuy when it runs.
    const auto useTicket = [slot] {
        if (GamesApiBuy::gamesApiBuy != nullptr) {
            GamesApiBuy::gamesApiBuy->sendMessage_UseRailTableTicket(slot);
        }
    };
    engine::KeyValueStore& store = engine().services().keyValueStore();
    if (store.has(kViewPlayersDontShow) && Format::ToLowerAscii(store.get(kViewPlayersDontShow)) == "true") {
        useTicket();
        return;
    }
    std::string message = TextReplace::replaceAll(
        LanguageText::commonMessage("GC-view-player"), "%1", std::to_string(model->extraRailTableTicketCnt));
    message = TextReplace::replaceAll(message, "<span></span>", "");
    box->openPopUpWithCheckBoxTwoButton(message, LanguageText::commonMessage("GT-jackpot-rejoin-check"),
        inc_mode::TWO_BUTTON_DEFAULT,
        [](bool isChecked) {
            engine::Services::current().keyValueStore().set(kViewPlayersDontShow, isChecked ? "True" : "False");
        },
        {}, useTicket);
}

namespace {

CommonUiPopup* messageBoxOf(int32_t slot)
{
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    return view != nullptr ? view->messagePopup() : nullptr;
}

} // namespace

void CtrUiPopup::showReshuffleNotice(int32_t slot, std::function<void(bool isChecked)> onClosed)
{
    CommonUiPopup* box = messageBoxOf(slot);
    if (box == nullptr) {
        return;
    }
    const std::string address = Global::global != nullptr
        ? Global::global->websiteConfig["siteUrl"]["desktopWebsite"]["learnAboutReshuffle"].asString()
        : std::string();
    std::string text = LanguageText::commonMessage(kReshuffleNotice);
    text = TextReplace::replaceAll(text, "%1", "<span " + address + ">");
    text = TextReplace::replaceAll(text, "%2", "</span>");
    // The box's state and the closing arrive in two separate callbacks, so both hold this one
    // shared value. It starts as false, which is what onClosed gets if no state was reported
    // before the closing.
    auto checked = std::make_shared<bool>(false);
    box->openPopUpWithCheckBoxOneButton(Format::MigrateMsg(text), LanguageText::commonMessage(kDontShowAgain),
        inc_mode::ONE_BUTTON_DEFAULT, [checked](bool isChecked) { *checked = isChecked; },
        [checked, onClosed = std::move(onClosed)] {
            if (onClosed) {
                onClosed(*checked);
            }
        },
        0, false);
}

void CtrUiPopup::showErrorBox(int32_t slot, const std::string& code)
{
    if (CommonUiPopup* box = messageBoxOf(slot)) {
        box->onErrorPopupRequest(code);
    }
}

void CtrUiPopup::showMessageBox(int32_t slot, const std::string& text, inc_mode::PopupKind type)
{
    if (CommonUiPopup* box = messageBoxOf(slot)) {
        box->openPopUpWithOneButton(text, type, [] {});
    }
}

void CtrUiPopup::showPrivatePassword(
    int32_t slot, std::function<void(const std::string& password)> onContinue, std::function<void()> onCancel)
{
    if (CommonUiPopup* box = messageBoxOf(slot)) {
        // Both callbacks are moved into the box. When the slot has no box, neither of them runs.
        box->showPrivatePopup(inc_mode::TWO_CONTINUE_CANCEL_CALLBACK, std::move(onContinue), std::move(onCancel));
    }
}

void CtrUiPopup::hideIncorrectPassword(int32_t slot)
{
    const CommonUiPopup* box = messageBoxOf(slot);
    // The box and its line are checked separately, since a box may have no incorrect-password line
    // to hide.
    if (engine::Text* line = box != nullptr ? box->incorrectPasswordText() : nullptr) {
        line->node()->setActive(false);
    }
}

bool CtrUiPopup::isMessageBoxOpened(int32_t slot) const
{
    const CommonUiPopup* box = messageBoxOf(slot);
    // A slot without a box counts as not opened.
    return box != nullptr && box->isOpened;
}
