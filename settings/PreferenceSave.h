// Saving the preference document from a settings page.
#pragma once

#include "platform/json/Json.h"
#include "platform/promise/Promise.h"

#include <initializer_list>
#include <string_view>

// A page never edits the shared document (`Global::preference`) itself: it sends a copy that holds
// its edits, and only a save the back-end took puts them into the shared document. So a failed
// save leaves nothing behind for the next page's save, and edits that were never applied are
// never sent. The spinner shows from the request until the save settles, whatever happens to the
// page meanwhile.
class PreferenceSave {
public:
    PreferenceSave() = delete;

    // A deep copy of the shared document (an empty object without one) with `key` replaced by a
    // deep copy of `section`.
    static engine::Json withSection(std::string_view key, const engine::Json& section);

    // Sends a whole document with the spinner shown; rejects with "503" when no configuration
    // client exists.
    static engine::Promise<engine::Json> send(const engine::Json& document);

    // Sends the shared document with one section replaced; once the back-end took it the shared
    // document holds that section (a copy of what was sent), and the promise resolves with the
    // shared document's new section object.
    static engine::Promise<engine::Json> saveSection(std::string_view key, const engine::Json& working);

    // Puts the given members of a sent document into the shared document, each as a deep copy;
    // "a/b/c" names member c of member b of section a. The shared document keeps every other
    // member, so handles that other parts hold to its sections stay valid.
    static void adopt(const engine::Json& sent, std::initializer_list<std::string_view> paths);
};
