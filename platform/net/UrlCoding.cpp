// Percent-encoding and query parsing on top of Boost.URL's character sets.
#include "platform/net/UrlCoding.h"

#include <boost/url/encode.hpp>
#include <boost/url/grammar/lut_chars.hpp>
#include <boost/url/rfc/unreserved_chars.hpp>

namespace engine::url {

namespace {

// Converts text to percent-encoded form and back, and splits query strings into decoded pairs.
// parseQuery cuts at "&" and "=" before percentDecode sees a piece, so an encoded "%26" or "%3D"
// stays inside its key or value. queryArguments then folds those pairs into a map. No function
// here keeps state between calls. This set is what formEncode leaves as it is; "~" is not in it,
// although percentEncode keeps that character.
constexpr boost::urls::grammar::lut_chars kFormKeptChars =
    boost::urls::grammar::lut_chars("abcdefghijklmnopqrstuvwxyz"
                                    "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                    "0123456789*-._");

} // namespace

int hexDigitValue(char character)
{
    if (character >= '0' && character <= '9') {
        return character - '0';
    }
    if (character >= 'a' && character <= 'f') {
        return character - 'a' + 10;
    }
    if (character >= 'A' && character <= 'F') {
        return character - 'A' + 10;
    }
    return -1;
}

std::string percentEncode(std::string_view text)
{
    return boost::urls::encode(text, boost::urls::unreserved_chars);
}

std::string formEncode(std::string_view text)
{
    boost::urls::encoding_opts options;
    // With this option "a b~" becomes "a+b%7E".
    options.space_as_plus = true;
    return boost::urls::encode(text, kFormKeptChars, options);
}

std::string percentDecode(std::string_view text, bool plusAsSpace)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        char character = text[index];
        // Both digits must lie inside the text, so a cut-off "%4" at the end falls through and is
        // copied as it stands.
        if (character == '%' && index + 2 < text.size()) {
            int high = hexDigitValue(text[index + 1]);
            int low = hexDigitValue(text[index + 2]);
            if (high >= 0 && low >= 0) {
                decoded.push_back(static_cast<char>(high * 16 + low));
                // Skips the two digits; the loop's own step passes the "%". For "%4a" the byte is
                // 4 * 16 + 10 = 74, "J". Leaving through continue also keeps a decoded "%2B" a
                // plus sign, whatever plusAsSpace says.
                index += 2;
                continue;
            }
        }
        if (character == '+' && plusAsSpace) {
            decoded.push_back(' ');
            continue;
        }
        decoded.push_back(character);
    }
    return decoded;
}

std::vector<std::pair<std::string, std::string>> parseQuery(std::string_view query)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    if (!query.empty() && query.front() == '?') {
        query.remove_prefix(1);
    }
    while (!query.empty()) {
        std::size_t end = query.find('&');
        std::string_view part = query.substr(0, end);
        query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
        // Skips the gaps that "a=1&&b=2" or a trailing "&" leave.
        if (part.empty()) {
            continue;
        }
        // Only the first "=" splits, so "a=b=c" gives the key "a" and the value "b=c".
        std::size_t equals = part.find('=');
        std::string_view key = part.substr(0, equals);
        std::string_view value = equals == std::string_view::npos ? std::string_view() : part.substr(equals + 1);
        pairs.emplace_back(percentDecode(key, true), percentDecode(value, true));
    }
    return pairs;
}

std::map<std::string, std::string> queryArguments(std::string_view query)
{
    std::map<std::string, std::string> arguments;
    for (auto& [key, value] : parseQuery(query)) {
        // emplace leaves an existing key alone, which is what makes the first value win.
        arguments.emplace(std::move(key), std::move(value));
    }
    return arguments;
}

} // namespace engine::url
