// The session services' readers of outside input: the balance answer stored in the global state,
// and the texts of client error reports with their secrets hidden and the text of a caught error
// capped. The first line of the input names the reader ("balance" or "report"); the rest is its
// input. The published version's comparison is fuzzed with the update manifest.
#include "core/Global.h"
#include "fuzz/FuzzInput.h"
#include "platform/engine/Engine.h"
#include "platform/json/Json.h"
#include "platform/time/WallClock.h"
#include "server/CtrLog.h"
#include "server/LogController.h"
#include "server/RestCash.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr int64_t kUnset = -7;

void checkBalance(Global& state, std::string_view text)
{
    state.cashAmount = kUnset;
    state.tournamentDollars = kUnset;
    state.playMoney = kUnset;
    const engine::Json answer = engine::Json::parse(text);
    try {
        RestCash::storeBalances(answer);
    } catch (const std::exception&) {
        // A broken value ends the storing, as the answer's handler catches it.
    }
    const struct {
        const char* key;
        int64_t value;
    } fields[] = {{"real", state.cashAmount}, {"tournamentDollars", state.tournamentDollars}, {"play", state.playMoney}};
    for (const auto& field : fields) {
        if (!answer.has(field.key) && field.value != kUnset) {
            fuzz::fail("a balance the answer does not hold was changed", field.key);
        }
    }
}

void checkReport(const Global& state, std::string_view text)
{
    const std::string hidden = LogController::withoutSecrets(std::string(text));
    for (const std::string& secret : {state.internalToken, state.sessionToken}) {
        if (hidden.find(secret) != std::string::npos) {
            fuzz::fail("a report kept a token", hidden);
        }
    }
    const engine::Json record = LogController::buildRecord("d", "Cash", 1, 2, 3, -1217, std::string(text));
    (void)LogController::buildBody(record).dump();

    const std::string details = CtrLog::formatExceptionDetails(std::runtime_error(std::string(text)));
    std::size_t characters = 0;
    for (char c : details) {
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    if (characters > CtrLog::kExceptionTextLimit + 2 + CtrLog::kOmissionLine.size()) {
        fuzz::fail("an error text passed its cap");
    }
    if (details.empty() || details.back() != '\n') {
        fuzz::fail("an error text does not end its last line");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLogs();
    const std::string_view input = fuzz::asText(data, size);
    const std::size_t split = input.find('\n');
    const std::string_view reader = input.substr(0, split);
    const std::string_view rest = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

    engine::Engine engine(std::make_shared<engine::ManualWallClock>());
    Global* state = engine.scenes().createRoot("Global")->addComponent<Global>();
    state->setEnabled(false);
    state->internalToken = "internal-fuzz-token";
    state->sessionToken = "session-fuzz-token";
    if (reader == "balance") {
        checkBalance(*state, rest);
    } else {
        checkReport(*state, rest);
    }
    engine.scenes().destroyAll();
    return 0;
}
