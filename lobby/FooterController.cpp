// The lobby footer.
#include "lobby/FooterController.h"

#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"

namespace {

const engine::Color kMarked = engine::Color::fromBytes(0xF2, 0xC1, 0x4E);
const engine::Color kUnmarked = engine::Color::kWhite;

} // namespace

void FooterController::setActiveMenu(const std::string& menuName)
{
    m_activeMenu = menuName;
    for (engine::Node* tab : node()->children()) {
        if (engine::Node* caption = tab->find("Text", engine::Lookup::IncludeInactive)) {
            if (auto* label = caption->getComponent<engine::Text>()) {
                label->setColor(tab->name() == menuName ? kMarked : kUnmarked);
            }
        }
    }
}

void FooterController::SetLocalizableString()
{
    engine::log::debug("lobby: the footer's texts are not built yet");
}
