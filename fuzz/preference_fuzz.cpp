// The preference document of a front-end login answer: any answer yields an object whose
// completed sections are there, with no run-it-twice choice left at "none", and completing the
// completed document again changes nothing.
#include "fuzz/FuzzInput.h"
#include "platform/json/Json.h"
#include "session/PreferenceDocument.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLogs();
    const engine::Json answer = engine::Json::parse(fuzz::asText(data, size));
    engine::Json document = PreferenceDocument::choose(answer);
    PreferenceDocument::complete(document);
    if (!document.isObject()) {
        fuzz::fail("the chosen document must be an object", document.dump());
    }
    for (const char* section : {"themes", "mobileThemes", "runItTwice", "runItTwiceV2", "playItSafe", "hotKeys",
             "disableGames", "tournamentLobby", "buyInTopUp", "dontShowMe"}) {
        if (!document[section].isObject()) {
            fuzz::fail(std::string("a completed document must hold the section ") + section, document.dump());
        }
    }
    for (const char* choice : {"cash", "tournament"}) {
        const engine::Json value = document["runItTwiceV2"][choice];
        if (value.isString() && value.asString() == "none") {
            fuzz::fail("no run-it-twice choice may stay \"none\"", document.dump());
        }
    }
    const std::string once = document.dump();
    PreferenceDocument::complete(document);
    if (document.dump() != once) {
        fuzz::fail("completing a completed document must change nothing", once);
    }
    return 0;
}
