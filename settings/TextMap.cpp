// Text maps of JSON objects.
#include "settings/TextMap.h"

std::map<std::string, std::string> TextMap::of(const engine::Json& object)
{
    std::map<std::string, std::string> pairs;
    if (!object.isObject()) {
        return pairs;
    }
    for (const auto& [key, value] : object.members()) {
        if (value.isString()) {
            pairs[key] = value.asString();
        } else if (value.isBool()) {
            pairs[key] = value.asBool() ? "True" : "False";
        } else if (value.isNumber()) {
            // The writer prints integers and integral doubles without a fraction and any other
            // double in its shortest round-trip form.
            pairs[key] = value.dump();
        }
    }
    return pairs;
}

bool TextMap::equal(const engine::Json& baseline, const engine::Json& working)
{
    const std::map<std::string, std::string> stored = of(baseline);
    const std::map<std::string, std::string> edited = of(working);
    if (stored.size() != edited.size()) {
        return false;
    }
    for (const auto& [key, text] : edited) {
        const auto found = stored.find(key);
        if (found == stored.end() || found->second != text) {
            return false;
        }
    }
    return true;
}
