// The merge of a data-set answer into a kept list.
#include "session/Ws_common.h"

#include "core/PacketFields.h"
#include "platform/log/Log.h"

#include <string>
#include <vector>

Ws_common* Ws_common::wscommon = nullptr;

void Ws_common::awake()
{
    keepInstanceIn(wscommon);
}

engine::Json Ws_common::dataSetOriginListItem(engine::Json originListItem, const engine::Json& payload)
{
    const engine::Json voidElements = payload["voidElements"];
    if (voidElements.isArray() && originListItem.isObject()) {
        std::vector<std::string> removed;
        removed.reserve(voidElements.size());
        for (const engine::Json& key : voidElements.items()) {
            removed.push_back(PacketFields::textOf(key));
        }
        originListItem.removeAll(removed);
    }
    engine::Json elements = payload["elements"];
    if (elements.isArray() && elements.size() == 0) {
        // An answer without rows may write them as an empty list.
        elements = engine::Json::object();
    }
    if (!elements.isObject()) {
        if (!elements.isEmpty() && !elements.isNull()) {
            engine::log::warn("data set: rows that are no object are not merged: " + elements.dump());
        }
        return originListItem;
    }
    const bool isCacheEmpty = !originListItem.isObject() || originListItem.size() == 0;
    const bool isComplete = static_cast<int64_t>(elements.size()) == PacketFields::longOr(payload["totalSize"], -1);
    if (isCacheEmpty || isComplete) {
        // A list of its own whose rows are the answer's, as the rows merged below are: the answer's
        // object never changes through the kept list, and a large answer is not copied row by row.
        engine::Json kept = engine::Json::object();
        kept.assign(elements);
        return kept;
    }
    // In one pass over the kept rows, however many rows the answer brings.
    originListItem.setAll(elements);
    return originListItem;
}
