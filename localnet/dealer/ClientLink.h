// Where the dealer's packets for one game client go: the client's connection while it is open.
// The dealer keeps weak handles, so a closed connection simply stops receiving.
#pragma once

#include <string>

namespace localnet::dealer {

class ClientLink {
public:
    virtual ~ClientLink() = default;
    // One text frame, sent at once.
    virtual void send(const std::string& text) = 0;
};

} // namespace localnet::dealer
