// Parsing a page-function call expression.
#include "platform/webview/ScriptCall.h"

#include "platform/webview/ScriptLiteral.h"

#include <cerrno>
#include <cstdlib>

namespace engine {

namespace {

class Reader {
public:
    explicit Reader(std::string_view text)
        : m_text(text)
    {
    }

    void skipSpace()
    {
        while (m_at < m_text.size()) {
            char character = m_text[m_at];
            if (character == ' ' || character == '\t' || character == '\r' || character == '\n') {
                ++m_at;
            } else {
                break;
            }
        }
    }

    bool atEnd() const { return m_at >= m_text.size(); }
    char peek() const { return atEnd() ? '\0' : m_text[m_at]; }
    bool take(char expected)
    {
        if (peek() != expected) {
            return false;
        }
        ++m_at;
        return true;
    }

    static bool isNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$'; }
    static bool isNamePart(char c) { return isNameStart(c) || (c >= '0' && c <= '9'); }

    std::string name()
    {
        std::size_t begin = m_at;
        if (!isNameStart(peek())) {
            return {};
        }
        while (!atEnd() && isNamePart(m_text[m_at])) {
            ++m_at;
        }
        return std::string(m_text.substr(begin, m_at - begin));
    }

    // Looks ahead for "window" "." without consuming anything else.
    bool takeWindowPrefix()
    {
        std::size_t saved = m_at;
        if (name() == "window") {
            skipSpace();
            if (take('.')) {
                skipSpace();
                return true;
            }
        }
        m_at = saved;
        return false;
    }

    std::optional<ScriptValue> value(std::string& error)
    {
        char first = peek();
        ScriptValue result;
        if (first == '\'' || first == '"') {
            std::size_t consumed = 0;
            std::optional<std::string> text = ScriptLiteral::unquote(m_text.substr(m_at), consumed, &error);
            if (!text) {
                return std::nullopt;
            }
            m_at += consumed;
            result.type = ScriptValue::Type::String;
            result.text = std::move(*text);
            return result;
        }
        if (first == '-' || (first >= '0' && first <= '9')) {
            return number(error);
        }
        std::string word = name();
        if (word == "true" || word == "false") {
            result.type = ScriptValue::Type::Bool;
            result.boolean = word == "true";
            return result;
        }
        if (word == "null" || word == "undefined") {
            return result;
        }
        error = word.empty() ? "unexpected character in the arguments" : "unsupported argument " + word;
        return std::nullopt;
    }

    std::optional<ScriptValue> number(std::string& error)
    {
        std::size_t begin = m_at;
        take('-');
        bool digits = false;
        bool integral = true;
        while (peek() >= '0' && peek() <= '9') {
            ++m_at;
            digits = true;
        }
        if (take('.')) {
            integral = false;
            while (peek() >= '0' && peek() <= '9') {
                ++m_at;
                digits = true;
            }
        }
        if (digits && (peek() == 'e' || peek() == 'E')) {
            integral = false;
            ++m_at;
            if (peek() == '+' || peek() == '-') {
                ++m_at;
            }
            bool exponentDigits = false;
            while (peek() >= '0' && peek() <= '9') {
                ++m_at;
                exponentDigits = true;
            }
            digits = exponentDigits;
        }
        if (!digits || isNamePart(peek())) {
            error = "broken number";
            return std::nullopt;
        }
        std::string text(m_text.substr(begin, m_at - begin));
        ScriptValue result;
        result.type = ScriptValue::Type::Number;
        result.number = std::strtod(text.c_str(), nullptr);
        if (integral) {
            errno = 0;
            long long parsed = std::strtoll(text.c_str(), nullptr, 10);
            if (errno == 0) {
                result.isInteger = true;
                result.integer = parsed;
            }
        }
        return result;
    }

private:
    std::string_view m_text;
    std::size_t m_at = 0;
};

} // namespace

std::optional<ScriptCall> ScriptCall::parse(std::string_view script, std::string* error)
{
    std::string why;
    auto fail = [&](std::string reason) -> std::optional<ScriptCall> {
        if (error != nullptr) {
            *error = std::move(reason);
        }
        return std::nullopt;
    };
    Reader reader(script);
    reader.skipSpace();
    reader.takeWindowPrefix();
    ScriptCall call;
    call.function = reader.name();
    if (call.function.empty()) {
        return fail("expected a function name");
    }
    reader.skipSpace();
    if (!reader.take('(')) {
        return fail("expected ( after " + call.function);
    }
    reader.skipSpace();
    if (!reader.take(')')) {
        while (true) {
            reader.skipSpace();
            std::optional<ScriptValue> argument = reader.value(why);
            if (!argument) {
                return fail(why);
            }
            call.arguments.push_back(std::move(*argument));
            reader.skipSpace();
            if (reader.take(')')) {
                break;
            }
            if (!reader.take(',')) {
                return fail("expected , or ) in the arguments");
            }
        }
    }
    reader.skipSpace();
    reader.take(';');
    reader.skipSpace();
    if (!reader.atEnd()) {
        return fail("unexpected text after the call");
    }
    return call;
}

} // namespace engine
