// Which addresses the client may reach: TLS everywhere, plain text only on the loopback network.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Scheme, host and port of an absolute URL, lower-cased, with the scheme's default port filled in.
struct UrlOrigin {
    std::string scheme;
    std::string host;
    uint16_t port = 0;

    // "scheme://host:port".
    std::string text() const;

    bool operator==(const UrlOrigin&) const = default;
};

class UrlPolicy {
public:
    // 127.0.0.0/8, ::1 (bracketed or not) and "localhost".
    static bool isLoopbackHost(std::string_view host);

    // The origin of an absolute http, https, ws or wss URL; nullopt for anything else.
    static std::optional<UrlOrigin> originOf(std::string_view url);

    // https to any host, http only to a loopback host. On refusal `reason` says why.
    static bool isAllowedWebUrl(std::string_view url, std::string* reason = nullptr);

    // wss to any host, ws only to a loopback host.
    static bool isAllowedSocketUrl(std::string_view url, std::string* reason = nullptr);

private:
    static bool isAllowed(std::string_view url, std::string_view secureScheme, std::string_view plainScheme,
        std::string* reason);
};

} // namespace engine
