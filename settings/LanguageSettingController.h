// One row of the settings window's language page.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

#include <string>

namespace engine {
class Text;
} // namespace engine

class SettingController;

// The row's node is named by its language code and carries the row's button; its children are the
// title (the language's name in the current language) and the tick.
class LanguageSettingController : public engine::Component {
public:
    std::string languageType;

    // Builds a row under the page's contents.
    static LanguageSettingController* build(engine::Node* contents, const std::string& code, engine::Vec2 size, engine::Vec2 position);

    // Gives the row its code and its name from the "languages" section, escaped line breaks
    // removed.
    void setLanguageSetting(const std::string& code);
    // The name again in the current language, as the table gives it.
    void relabel();
    // Chooses this language: ticks the row, saves it in the profile and, once the back-end took
    // it, loads its text tables and relabels the lobby.
    void OnClickRow();

    engine::Text* title() const;
    bool isTicked() const;
    void setTicked(bool ticked);

private:
    SettingController* settings() const;
};
