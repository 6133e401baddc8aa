// The span markup of server texts shown in the table notices.
#include "popups/SpanMarkup.h"

#include <boost/regex.hpp>

std::vector<std::string> SpanMarkup::openingTags(const std::string& text)
{
    // The '-' of the character class is escaped: this regular-expression engine refuses a range
    // that ends in a range. The engine works without recursion, so a long text cannot exhaust
    // the stack.
    static const boost::regex kOpening(R"(<span\s[a-zA-Z0-9\-_\.\/\?=&"\s:]+[>$])", boost::regex::perl);
    std::vector<std::string> tags;
    for (boost::sregex_iterator it(text.begin(), text.end(), kOpening), end; it != end; ++it) {
        tags.push_back((*it)[0].str());
    }
    return tags;
}

std::vector<std::string> SpanMarkup::addresses(const std::string& tag)
{
    static const boost::regex kAddress(R"((https?:\/\/|www\.)[a-zA-Z0-9\-_\.\/\?=&]+)", boost::regex::perl);
    std::vector<std::string> found;
    for (boost::sregex_iterator it(tag.begin(), tag.end(), kAddress), end; it != end; ++it) {
        found.push_back((*it)[0].str());
    }
    return found;
}

std::string_view SpanMarkup::attributes(std::string_view tag)
{
    if (!tag.empty() && (tag.back() == '>' || tag.back() == '$')) {
        tag.remove_suffix(1);
    }
    return tag;
}
