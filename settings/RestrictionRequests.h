// What the responsible-gaming pages share around their requests: the spinner while one runs,
// the server's now, and the boxes that tell the player how a request ended.
#pragma once

#include "core/inc_mode.h"
#include "platform/json/Json.h"
#include "platform/promise/Promise.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class RestrictionRequests {
public:
    RestrictionRequests() = delete;

    using Answered = std::function<void(const engine::Json& answer)>;
    using Failed = std::function<void(const std::string& status)>;

    // Shows the spinner, waits for the request and hides the spinner whatever happens; then
    // `answered` or `failed` runs, only while `owner` lives. An answer that cannot be bound
    // (an exception while binding) counts as a failure.
    static void run(engine::Component* owner, engine::Promise<engine::Json> request, Answered answered, Failed failed);

    // The three requests of the configuration client; each rejects with "503" without one.
    static engine::Promise<engine::Json> get();
    static engine::Promise<engine::Json> put(const engine::Json& body);
    static engine::Promise<engine::Json> closeAccount(const engine::Json& body);

    // The device's clock plus the server-time offset, in UTC milliseconds.
    static int64_t serverNowMillis(const engine::Component& owner);

    // A one-button box of that button kind with a common message; `%1` becomes `status`. The
    // English text stands in for a key the language table lacks, so the box never shows empty.
    static void showMessage(std::string_view key, std::string_view english, const std::string& status = {},
        inc_mode::PopupKind type = inc_mode::ONE_CLOSE);
    // The box of a change that failed: nothing was changed.
    static void showFailure(const std::string& status);
    // The box of a load that failed: the page shows what it showed before.
    static void showLoadFailure(const std::string& status);
};
