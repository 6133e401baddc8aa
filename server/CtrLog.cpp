// Client error reports of the tables, and the text of a caught error.
#include "server/CtrLog.h"

#include "core/DateFormat.h"
#include "core/inc_mode.h"
#include "platform/log/Log.h"
#include "server/LogController.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

// Turns a slot number into the table's identity for an error report, and a caught exception into
// readable text. A report goes from the slot's view to its model and on to the report queue, and
// is dropped when one of them is absent. Exception text is gathered line by line in a capped
// buffer while the chain of nested errors is followed inward.
CtrLog* CtrLog::ctr = nullptr;

namespace {

// Inner errors followed at most; a chain is never longer in practice.
constexpr int kMaxInnerErrors = 16;

// In UTF-8 each byte after the first of a character has the bit form 10xxxxxx. Counting the other
// bytes counts characters: "메시지" is nine bytes but three characters.
bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (char c : text) {
        count += isContinuationByte(c) ? 0 : 1;
    }
    return count;
}

// The first `count` characters, never cutting a character's bytes apart.
std::string_view firstCharacters(std::string_view text, std::size_t count)
{
    std::size_t at = 0;
    std::size_t seen = 0;
    while (at < text.size()) {
        // Stops only at the start of the next character, so the trailing bytes of the last one
        // kept are still taken: one character of "메시지" gives three bytes.
        if (!isContinuationByte(text[at])) {
            if (seen == count) {
                break;
            }
            ++seen;
        }
        ++at;
    }
    return text.substr(0, at);
}

std::string typeName(const std::exception& exception)
{
    const char* mangled = typeid(exception).name();
    int status = 0;
    // The demangler returns a buffer from malloc, so the pointer must release it with std::free
    // rather than delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled != nullptr ? std::string(demangled.get()) : std::string(mangled);
}

// Lines, each ended by a line feed, up to the limit; the line that would pass it is cut and
// followed by the omission line, and nothing more is taken.
class CappedLines {
public:
    void add(std::string_view line)
    {
        if (m_isFull) {
            return;
        }
        const std::size_t characters = characterCount(line);
        if (m_count + characters > CtrLog::kExceptionTextLimit) {
            m_text += firstCharacters(line, CtrLog::kExceptionTextLimit - m_count);
            m_text += '\n';
            m_text += CtrLog::kOmissionLine;
            m_text += '\n';
            m_isFull = true;
            return;
        }
        m_text += line;
        m_text += '\n';
        // The line feed counts too: a line of 10 characters adds 11.
        m_count += characters + 1;
    }
    bool isFull() const { return m_isFull; }
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
    std::size_t m_count = 0;
    bool m_isFull = false;
};

void addDetails(CappedLines& lines, const std::exception& exception)
{
    lines.add(std::string("메시지: ") + exception.what());
    lines.add("타입: " + typeName(exception));
    // A C++ error carries no stack trace of its own.
    lines.add("스택 트레이스: ");
}

// Each inner error (std::nested_exception) in turn, from the outermost one down.
void addInnerErrors(CappedLines& lines, const std::exception& exception, int depth)
{
    const auto* nested = dynamic_cast<const std::nested_exception*>(&exception);
    // A nested_exception built while no error was being handled holds a null pointer, which must
    // not be rethrown. Depth starts at 0, so at most 16 inner errors are written.
    if (nested == nullptr || nested->nested_ptr() == nullptr || depth >= kMaxInnerErrors || lines.isFull()) {
        return;
    }
    try {
        // An exception_ptr gives no direct access to its error; rethrowing and catching it is how
        // the message and type are reached. The recursion stays inside the handler, where the
        // inner error is still alive.
        std::rethrow_exception(nested->nested_ptr());
    } catch (const std::exception& inner) {
        lines.add("=== 내부 예외 ===");
        addDetails(lines, inner);
        addInnerErrors(lines, inner, depth + 1);
    } catch (...) {
        // A thrown value that is not a std::exception has no message to read and no link further
        // inward, so the chain ends here.
        lines.add("=== 내부 예외 ===");
        lines.add("메시지: ");
        lines.add("타입: unknown");
        lines.add("스택 트레이스: ");
    }
}

} // namespace

void CtrLog::awake()
{
    keepInstanceIn(ctr);
}

std::string CtrLog::playType(int32_t channel)
{
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(channel) : nullptr;
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return {};
    }
    // The tournament flags are tested before the category, so a sit-and-go table marked as jackpot
    // reports "Jackpots", not "SnG". Without a tournament the category alone decides, and any
    // category not matched below counts as "Cash".
    const tournamentModel* tournament = view->tournament();
    if (tournament != nullptr && tournament->isJackpot) {
        return "Jackpots";
    }
    if (tournament != nullptr && tournament->isFleetorSatellite) {
        return "Wendral";
    }
    if (model->category == inc_mode::CATEGORY_SITNGO) {
        return "SnG";
    }
    if (model->category == inc_mode::CATEGORY_SCHEDULED) {
        return "Scheduled";
    }
    if (model->category == inc_mode::CATEGORY_RUSH) {
        return "Fleetor";
    }
    return "Cash";
}

void CtrLog::requestErrorLogToServer(int32_t channel, int32_t errorCode, const std::string& description)
{
    if (channel < 0) {
        return;
    }
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(channel) : nullptr;
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    // The queue is looked up only once a table is known, so the warning stands for a real report
    // that was lost.
    LogController* reports = LogController::logCtr;
    if (reports == nullptr) {
        engine::log::warn("report: no report queue; the report of slot " + std::to_string(channel) + " is lost");
        return;
    }
    reports->requestErrorLogToServer(DateFormat::getUTCDateISO8601String(), playType(channel), model->gameNumber,
        model->tableNumber, model->handNumber, errorCode, description);
}

std::string CtrLog::formatExceptionDetails(const std::exception& exception)
{
    CappedLines lines;
    lines.add("=== 예외 발생 ===");
    addDetails(lines, exception);
    addInnerErrors(lines, exception, 0);
    return lines.text();
}
