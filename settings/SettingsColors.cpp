// Reading the settings window's skin colours.
#include "settings/SettingsColors.h"

#include "core/Format.h"
#include "core/Global.h"

bool SettingsColors::isLoaded()
{
    return Global::global != nullptr && Global::global->colorConfig.isObject();
}

engine::Color SettingsColors::at(std::initializer_list<std::string_view> path, std::string_view fallback)
{
    if (!isLoaded() || path.size() == 0) {
        return Format::ParseColor(fallback);
    }
    engine::Json node = Global::global->colorConfig;
    for (std::string_view part : path) {
        if (!node.isObject() || !node.has(part)) {
            return Format::ParseColor(fallback);
        }
        node = node[part];
    }
    return Format::ParseColor(node.asString());
}
