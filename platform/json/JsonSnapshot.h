// A deep copy of a Json value that is made only when something needs it.
#pragma once

#include "platform/json/Json.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Holds a value as it was when the snapshot was taken, like value.clone() would, without copying
// at once: it shares the value's nodes while none of them changes. Just before a node that a
// snapshot may share is changed, every snapshot that still shares nodes makes its copy. Printing
// never copies; asking for the value gives the snapshot its own deep copy, which the caller may
// change like any other. Copies of a snapshot share what it took until one of them asks for its
// value. Snapshots belong to the thread that takes them, like the rest of the frame loop's data.
class JsonSnapshot {
public:
    JsonSnapshot() = default;
    explicit JsonSnapshot(const Json& value);
    // Takes the snapshot as the constructor above does and tells, from the same walk over the
    // value, whether an object at any depth has a member named `key`.
    JsonSnapshot(const Json& value, std::string_view key, bool& hasKey);
    // Takes a new snapshot of the value, as the constructor does.
    JsonSnapshot& operator=(const Json& value);

    bool isEmpty() const;
    // The snapshot's own deep copy, made on the first call.
    const Json& value() const;
    Json operator[](std::string_view key) const { return value()[key]; }

    // The compact text of the value as it was taken (or as the caller changed its own copy).
    std::string dump() const;
    void dumpTo(std::string& out) const;
    // A lower bound of dump().size() known without printing (escapes and the digits of doubles
    // are what it leaves out).
    std::size_t minTextLength() const;
    // True when this snapshot still shares the nodes of that very value, which therefore has not
    // changed since the snapshot was taken.
    bool isSharing(const Json& value) const;

    // Makes every snapshot of this thread that still shares nodes take its copy.
    static void copyAllShared();

private:
    friend class Json;
    struct Taken;

    void take(const Json& value, const std::string_view* key, bool& found);
    // The node may be shared by a snapshot that has not made its copy yet.
    static bool mayBeShared(const JsonNode& node);
    // Marks every node of the value with the turn and measures the text it prints as; with a
    // key, also sets `found` when an object has a member of that name.
    static std::size_t markNodes(const Json& value, uint64_t turn, const std::string_view* key, bool& found);

    // The thread's shared records, oldest first, and the turn of the newest snapshot.
    static thread_local Taken* s_oldestShared;
    static thread_local Taken* s_newestShared;
    static thread_local uint64_t s_lastTurn;

    mutable std::shared_ptr<Taken> m_taken;
    // Set when the value was asked for.
    mutable Json m_own;
    mutable bool m_hasOwn = false;
};

} // namespace engine
