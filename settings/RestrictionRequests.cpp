// The responsible-gaming pages' requests.
#include "settings/RestrictionRequests.h"

#include "core/Global.h"
#include "core/LanguageText.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/promise/Error.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "server/RestConfiguration.h"

#include <memory>

namespace {

// Wraps the play-restriction requests so that a page gets one of two callbacks, with the spinner
// and the error texts handled here. A page passes the promise from get, put or closeAccount to
// run, and its failed callback receives a status that showFailure or showLoadFailure can put into
// a message. Both of those go through showMessage, which falls back to English.
void spinner(bool isOn)
{
    if (CommonUiLoading* loading = CommonUiLoading::loading) {
        isOn ? loading->spinOn() : loading->spinOff();
    }
}

// A rejected promise lets a missing client take the same failure path through run as a request the
// server refused.
engine::Promise<engine::Json> noClient()
{
    return engine::Promise<engine::Json>::rejected(engine::Error("http", "503"));
}

} // namespace

engine::Promise<engine::Json> RestrictionRequests::get()
{
    RestConfiguration* client = RestConfiguration::restConfiguration;
    return client != nullptr ? client->getPlayRestriction() : noClient();
}

engine::Promise<engine::Json> RestrictionRequests::put(const engine::Json& body)
{
    RestConfiguration* client = RestConfiguration::restConfiguration;
    return client != nullptr ? client->putPlayRestriction(body) : noClient();
}

engine::Promise<engine::Json> RestrictionRequests::closeAccount(const engine::Json& body)
{
    RestConfiguration* client = RestConfiguration::restConfiguration;
    return client != nullptr ? client->deletePlayRestrictionAccount(body) : noClient();
}

// The owner must not be null, as it is dereferenced at once to make the weak reference.
void RestrictionRequests::run(engine::Component* owner, engine::Promise<engine::Json> request, Answered answered, Failed failed)
{
    spinner(true);
    auto self = std::make_shared<engine::WeakRef<engine::Component>>(owner->weakRef(owner));
    // The spinner goes off before either callback runs, so a box opened by the page does not
    // appear under a running spinner.
    request.finally([] { spinner(false); })
        .then([self, answered, failed](const engine::Json& answer) {
            if (self->get() == nullptr) {
                return;
            }
            try {
                answered(answer);
            } catch (const std::exception& error) {
                // The exception is handled here, and "0" is passed as the status because no error
                // status came with the answer.
                engine::log::warn(std::string("restrictions: the answer could not be shown: ") + error.what());
                failed("0");
            }
        })
        .catchError([self, failed](const engine::Error& error) {
            // The failure is logged even when the page is gone; only the callback depends on the
            // owner.
            engine::log::warn("restrictions: the request failed: " + error.describe());
            if (self->get() != nullptr) {
                failed(error.message);
            }
        });
}

int64_t RestrictionRequests::serverNowMillis(const engine::Component& owner)
{
    // With a device clock of 10000 and an offset of -200 the result is 9800; without the global
    // object the offset counts as 0.
    const int64_t offset = Global::global != nullptr ? Global::global->diffServerTime : 0;
    return owner.engine().wallClock().nowUtcMillis() + offset;
}

void RestrictionRequests::showMessage(std::string_view key, std::string_view english, const std::string& status, inc_mode::PopupKind type)
{
    std::string text = LanguageText::findCommonMessage(key).value_or(std::string(english));
    // A key that exists with an empty text also falls back to English.
    if (text.empty()) {
        text = std::string(english);
    }
    // The search resumes behind the inserted status, so a status that itself contains "%1" cannot
    // make the loop run forever. With "503", "(error %1)" becomes "(error 503)".
    for (std::size_t at = text.find("%1"); at != std::string::npos; at = text.find("%1", at + status.size())) {
        text.replace(at, 2, status);
    }
    if (CommonUiPopup* box = CommonUiPopup::popup) {
        box->openPopUpWithOneButton(text, type);
    } else {
        engine::log::warn("restrictions: no message box for: " + text);
    }
}

void RestrictionRequests::showFailure(const std::string& status)
{
    showMessage("RG-request-failed", "Your change was not saved (error %1). Nothing was changed; please try again.", status);
}

void RestrictionRequests::showLoadFailure(const std::string& status)
{
    showMessage("RG-load-failed", "Your restrictions could not be loaded (error %1). Please try again.", status);
}
