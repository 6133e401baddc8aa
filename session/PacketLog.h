// A table's packet log: the texts of its latest packets, newest first, for error reports.
#pragma once

#include "platform/json/JsonSnapshot.h"

#include <cstddef>
#include <deque>
#include <string>

namespace engine {
class Json;
}

// Reads as one text of at most kLimit bytes (never ending inside a UTF-8 sequence): the newest
// entry's text first. A packet is kept as a snapshot of what it was when it was logged and is
// printed only when the log is read, so a log that nobody reads costs no printing; entries that
// can no longer reach the first kLimit bytes are let go.
class PacketLog {
public:
    // The most text a table's packet log keeps.
    static constexpr std::size_t kLimit = 3000;

    // Puts the packet's compact JSON text, as the packet is now, in front. A packet that carries
    // a password anywhere is kept out of the log.
    void prepend(const engine::Json& packet);
    // Puts a text in front.
    void prepend(std::string text);
    // A snapshot of the packet as it is now: the one the log took, when the packet has not
    // changed since it was logged, or a new one.
    engine::JsonSnapshot snapshotOf(const engine::Json& packet) const;
    void clear();

    bool empty() const { return m_entries.empty(); }
    std::string text() const;

    // True when an object at any depth has a member "password".
    static bool carriesPassword(const engine::Json& value);

private:
    struct Entry {
        engine::JsonSnapshot packet;
        std::string text;
        bool isText = false;
        // A lower bound of the entry's text length.
        std::size_t minLength = 0;
    };

    void letGoOfUnreachable();

    std::deque<Entry> m_entries;
    // The sum of the entries' lower bounds.
    std::size_t m_minLength = 0;
};
