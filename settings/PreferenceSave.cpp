// Saving the preference document from a settings page.
#include "settings/PreferenceSave.h"

#include "core/Global.h"
#include "platform/promise/Error.h"
#include "popups/CommonUiLoading.h"
#include "server/RestConfiguration.h"

#include <string>

namespace {

// Sends a copy of the preference document with a page's edits in it, and copies those edits into
// the shared document only after the request succeeds. saveSection drives the sequence:
// withSection builds the copy, send shows the spinner around the request, and adopt writes the
// accepted part back. A rejected request skips adopt, so the shared document stays as it was.
void spinner(bool isOn)
{
    if (CommonUiLoading* loading = CommonUiLoading::loading) {
        isOn ? loading->spinOn() : loading->spinOff();
    }
}

} // namespace

engine::Json PreferenceSave::withSection(std::string_view key, const engine::Json& section)
{
    engine::Json document
        = Global::global != nullptr && Global::global->preference.isObject() ? Global::global->preference.clone() : engine::Json::object();
    document.set(key, section.clone());
    return document;
}

engine::Promise<engine::Json> PreferenceSave::send(const engine::Json& document)
{
    RestConfiguration* client = RestConfiguration::restConfiguration;
    if (client == nullptr) {
        // The rejection comes before the spinner is turned on, so there is nothing to turn off on
        // this path.
        return engine::Promise<engine::Json>::rejected(engine::Error("http", "503"));
    }
    spinner(true);
    return client->setPreference(document).finally([] { spinner(false); });
}

engine::Promise<engine::Json> PreferenceSave::saveSection(std::string_view key, const engine::Json& working)
{
    const engine::Json document = withSection(key, working);
    // The key is copied into a string because the caller's view may be gone when the answer
    // arrives. Only this section is adopted, so changes made to other sections during the request
    // survive.
    return send(document).then([document, key = std::string(key)](const engine::Json&) {
        adopt(document, {key});
        return Global::global != nullptr ? Global::global->preference[key] : engine::Json();
    });
}

void PreferenceSave::adopt(const engine::Json& sent, std::initializer_list<std::string_view> paths)
{
    if (Global::global == nullptr) {
        return;
    }
    if (!Global::global->preference.isObject()) {
        Global::global->preference = engine::Json::object();
    }
    // For "a/b/c" the loop steps into "a", then "b", and leaves "c" as the last part; a path
    // without a slash skips the loop and names a top-level member. Both cursors are handles, so
    // set on `into` changes the shared document itself.
    for (std::string_view path : paths) {
        engine::Json into = Global::global->preference;
        engine::Json from = sent;
        std::size_t start = 0;
        for (std::size_t slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/', start)) {
            const std::string_view part = path.substr(start, slash - start);
            if (!into[part].isObject()) {
                into.set(part, engine::Json::object());
            }
            into = into[part];
            from = from[part];
            start = slash + 1;
        }
        const std::string_view last = path.substr(start);
        into.set(last, from[last].clone());
    }
}
