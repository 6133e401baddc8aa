// Reading the settings window's skin colours.
#include "settings/SettingsColors.h"

#include "core/Format.h"
#include "core/Global.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "settings/SettingsBuildParts.h"
#include "settings/SettingsLayout.h"

#include <string>

// Looks colours up in the global JSON configuration, one section at a time, and paints the frame
// shared by the pages with them. Nothing is cached, so a lookup sees the configuration as it is at
// that moment.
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
        // A path that runs on past a plain value also ends here, because that value is not an
        // object.
        if (!node.isObject() || !node.has(part)) {
            return Format::ParseColor(fallback);
        }
        node = node[part];
    }
    return Format::ParseColor(node.asString());
}

// Does not test isLoaded itself: without a configuration it paints the defaults given here, so a
// caller that wants to keep the laid-out colours has to test first.
void SettingsColors::paintPageFrame(engine::Node* page, std::string_view cancelPath, engine::Color cancel)
{
    using settings_build::partAt;
    const engine::Color background = at({"common", "mainBg"}, "#102544");
    for (engine::Image* image : {page->getComponent<engine::Image>(), partAt<engine::Image>(page, settings_layout::kHeader)}) {
        if (image != nullptr) {
            image->setColor(background);
        }
    }
    if (auto* back = partAt<engine::Text>(page, std::string(settings_layout::kBackButton) + "/Text")) {
        back->setColor(at({"settings", "backBtn"}, "#ffffff"));
    }
    if (auto* image = cancelPath.empty() ? nullptr : partAt<engine::Image>(page, cancelPath)) {
        image->setColor(cancel);
    }
}
