// A table's packet log.
#include "session/PacketLog.h"

#include "platform/json/Json.h"
#include "platform/log/Log.h"

#include <string_view>
#include <utility>

bool PacketLog::carriesPassword(const engine::Json& value)
{
    // Compared as a view, whose length is checked before its characters: this runs over every
    // key of every packet a table logs.
    constexpr std::string_view kPassword = "password";
    if (value.isObject()) {
        for (const auto& [key, member] : value.members()) {
            if (std::string_view(key) == kPassword || carriesPassword(member)) {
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

void PacketLog::prepend(const engine::Json& packet)
{
    // The snapshot's walk over the packet looks for the password too; a snapshot that is not
    // kept lets go of the packet at once.
    bool carries = false;
    Entry entry;
    entry.packet = engine::JsonSnapshot(packet, "password", carries);
    if (carries) {
        engine::log::debug("packet log: a packet with a password was kept out");
        return;
    }
    entry.minLength = entry.packet.minTextLength();
    m_minLength += entry.minLength;
    m_entries.push_front(std::move(entry));
    letGoOfUnreachable();
}

void PacketLog::prepend(std::string text)
{
    Entry entry;
    entry.minLength = text.size();
    entry.text = std::move(text);
    entry.isText = true;
    m_minLength += entry.minLength;
    m_entries.push_front(std::move(entry));
    letGoOfUnreachable();
}

engine::JsonSnapshot PacketLog::snapshotOf(const engine::Json& packet) const
{
    for (const Entry& entry : m_entries) {
        if (!entry.isText && entry.packet.isSharing(packet)) {
            return entry.packet;
        }
    }
    return engine::JsonSnapshot(packet);
}

void PacketLog::clear()
{
    m_entries.clear();
    m_minLength = 0;
}

void PacketLog::letGoOfUnreachable()
{
    // Once the entries in front of the last one surely fill the limit, it is never read.
    while (m_entries.size() > 1 && m_minLength - m_entries.back().minLength >= kLimit) {
        m_minLength -= m_entries.back().minLength;
        m_entries.pop_back();
    }
}

std::string PacketLog::text() const
{
    std::string text;
    for (const Entry& entry : m_entries) {
        if (text.size() > kLimit) {
            break;
        }
        if (entry.isText) {
            text += entry.text;
        } else {
            entry.packet.dumpTo(text);
        }
    }
    if (text.size() > kLimit) {
        // Cut at a character boundary: step back over continuation bytes.
        std::size_t end = kLimit;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) {
            --end;
        }
        text.resize(end);
    }
    return text;
}
