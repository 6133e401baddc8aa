// The message centre's stored copy and a fetched answer: any two texts merge into a list of at
// most ten message objects, dated ones first and newest first, that stores and reads back as it
// is; expiry only removes, and the unread count and time texts never fail.
#include "fuzz/FuzzInput.h"
#include "lobby/MessageCenterData.h"
#include "platform/json/Json.h"

#include <optional>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLogs();
    const std::vector<std::string_view> parts = fuzz::lines(fuzz::asText(data, size));
    const std::string_view storedText = parts.empty() ? std::string_view() : parts[0];
    const std::string fetchedText = parts.size() > 1 ? std::string(parts[1]) : std::string(storedText);
    const engine::Json stored = MessageCenterData::parseStored(storedText);
    const engine::Json list = MessageCenterData::merge(stored, engine::Json::parse(fetchedText), 90);
    if (!list.isArray() || list.size() > MessageCenterData::kKept) {
        fuzz::fail("a merged list holds at most ten messages", list.dump());
    }
    std::optional<int64_t> previous;
    bool undatedSeen = false;
    for (const engine::Json& message : list.items()) {
        if (!message.isObject()) {
            fuzz::fail("a merged list holds only objects", list.dump());
        }
        const std::optional<int64_t> ticks = MessageCenterData::utcTicksOf(message["dateTime"], 90);
        if (ticks && (undatedSeen || (previous && *ticks > *previous))) {
            fuzz::fail("a merged list is newest first with undated messages last", list.dump());
        }
        undatedSeen = undatedSeen || !ticks;
        previous = ticks ? ticks : previous;
        MessageCenterData::timeText(message["dateTime"], 90);
        MessageCenterData::numberOf(message);
    }
    if (MessageCenterData::parseStored(list.dump()).dump() != list.dump()) {
        fuzz::fail("a stored list reads back as it was", list.dump());
    }
    const engine::Json kept = MessageCenterData::withoutExpired(list, 1767225600000, -300);
    if (kept.size() > list.size() || MessageCenterData::unreadCount(kept) > static_cast<int32_t>(kept.size())) {
        fuzz::fail("expiry only removes and the unread are among the kept", kept.dump());
    }
    return 0;
}
