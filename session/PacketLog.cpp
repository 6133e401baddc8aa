// A table's packet log.
#include "session/PacketLog.h"

#include "platform/log/Log.h"

namespace {

// Cuts a text to at most `limit` bytes without splitting a UTF-8 sequence.
void cutToLimit(std::string& text, std::size_t limit)
{
    if (text.size() <= limit) {
        return;
    }
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) {
        --end;
    }
    text.resize(end);
}

} // namespace

bool PacketLog::carriesPassword(const engine::Json& value)
{
    if (value.isObject()) {
        for (const auto& [key, member] : value.members()) {
            if (key == "password" || carriesPassword(member)) {
                return true;
            }
        }
    } else if (value.isArray()) {
        for (const engine::Json& item : value.items()) {
            if (carriesPassword(item)) {
                return true;
            }
        }
    }
    return false;
}

void PacketLog::prepend(std::string& log, const engine::Json& packet)
{
    if (carriesPassword(packet)) {
        engine::log::debug("packet log: a packet with a password was kept out");
        return;
    }
    std::string text = packet.dump();
    text += log;
    cutToLimit(text, kLimit);
    log = std::move(text);
}
