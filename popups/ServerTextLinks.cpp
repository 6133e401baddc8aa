// Link tags in server texts.
#include "popups/ServerTextLinks.h"

#include "platform/device/BrowserOpener.h"
#include "platform/engine/Services.h"
#include "platform/log/Log.h"
#include "popups/TournamentLobbyLink.h"

#include <cctype>

namespace {

bool startsWithIgnoringCase(std::string_view text, std::size_t at, std::string_view prefix)
{
    if (text.size() - at < prefix.size()) {
        return false;
    }
    for (std::size_t index = 0; index < prefix.size(); ++index) {
        if (std::tolower(static_cast<unsigned char>(text[at + index])) != prefix[index]) {
            return false;
        }
    }
    return true;
}

struct LinkTag {
    std::string id;
    // Position just past the '>'.
    std::size_t end = 0;
};

// Reads an opening link tag at `at` the way the label's markup reader does: <link="id"> or
// <link=id>.
std::optional<LinkTag> readOpeningLink(std::string_view text, std::size_t at)
{
    constexpr std::string_view kOpening = "<link=";
    if (!startsWithIgnoringCase(text, at, kOpening)) {
        return std::nullopt;
    }
    std::size_t index = at + kOpening.size();
    LinkTag tag;
    if (index < text.size() && text[index] == '"') {
        const std::size_t closeQuote = text.find('"', index + 1);
        if (closeQuote == std::string_view::npos) {
            return std::nullopt;
        }
        tag.id = std::string(text.substr(index + 1, closeQuote - index - 1));
        index = closeQuote + 1;
    } else {
        const std::size_t valueStart = index;
        while (index < text.size() && text[index] != '>' && text[index] != '<' && text[index] != '\n') {
            ++index;
        }
        tag.id = std::string(text.substr(valueStart, index - valueStart));
    }
    if (index >= text.size() || text[index] != '>') {
        return std::nullopt;
    }
    tag.end = index + 1;
    return tag;
}

// A '<' followed by an empty bold pair is not a tag to the markup reader, so the rest of the tag
// shows as written.
constexpr std::string_view kShownAsText = "<<b></b>";

// The text with every '<' shown as text, so no tag inside it (a quoted link value may hold one)
// is read as markup.
std::string shownAsText(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size() + kShownAsText.size());
    for (char c : text) {
        if (c == '<') {
            shown += kShownAsText;
        } else {
            shown += c;
        }
    }
    return shown;
}

} // namespace

std::optional<std::string> ServerTextLinks::addressOf(std::string_view linkId)
{
    if (linkId.empty()) {
        return std::nullopt;
    }
    // The message conversion links bare "www." addresses too; they are web pages.
    std::string address = startsWithIgnoringCase(linkId, 0, "www.") ? "https://" + std::string(linkId)
                                                                     : std::string(linkId);
    if (!engine::Services::current().browser().isAllowed(address)) {
        return std::nullopt;
    }
    return address;
}

bool ServerTextLinks::openInBrowser(std::string_view linkId, std::string_view shownBy)
{
    if (linkId.empty()) {
        return false;
    }
    // A failed opening is logged by the opener and otherwise ignored.
    if (std::optional<std::string> address = addressOf(linkId)) {
        return engine::Services::current().browser().open(*address);
    }
    engine::log::warn(std::string(shownBy) + ": a link with a scheme that may not open was ignored");
    return false;
}

std::string ServerTextLinks::showUnsafeLinksAsText(std::string_view markup, LobbyLinks lobbyLinks)
{
    const auto mayOpen = [lobbyLinks](const std::string& id) {
        // An empty link opens nothing when tapped, so it may stay markup.
        if (id.empty()) {
            return true;
        }
        if (lobbyLinks == LobbyLinks::Allowed && TournamentLobbyLink::isLobbyLink(id)) {
            return TournamentLobbyLink::parse(id).has_value();
        }
        return addressOf(id).has_value();
    };
    constexpr std::string_view kClosing = "</link>";
    std::string result;
    result.reserve(markup.size());
    // Set after a link tag was shown as text, so its closing tag shows too.
    bool inRefusedLink = false;
    std::size_t index = 0;
    while (index < markup.size()) {
        if (markup[index] == '<') {
            if (auto tag = readOpeningLink(markup, index)) {
                const std::string_view written = markup.substr(index, tag->end - index);
                if (mayOpen(tag->id)) {
                    result += written;
                    inRefusedLink = false;
                } else {
                    result += shownAsText(written);
                    inRefusedLink = true;
                }
                index = tag->end;
                continue;
            }
            if (inRefusedLink && startsWithIgnoringCase(markup, index, kClosing)) {
                result += kShownAsText;
                result += markup.substr(index + 1, kClosing.size() - 1);
                inRefusedLink = false;
                index += kClosing.size();
                continue;
            }
        }
        result += markup[index];
        ++index;
    }
    return result;
}
