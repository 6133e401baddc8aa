// The lobby canvas's fit to a window of a new shape.
#include "lobby/LobbyScreenFit.h"

#include "platform/device/DeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Node.h"
#include "platform/ui/Canvas.h"

void LobbyScreenFit::awake()
{
    const engine::ScreenSize screen = engine().services().device().screenSize();
    m_fittedWidth = screen.width;
    m_fittedHeight = screen.height;
    setWantsUpdate(true);
}

void LobbyScreenFit::update(double /*deltaTime*/)
{
    const engine::ScreenSize screen = engine().services().device().screenSize();
    if ((screen.width == m_fittedWidth && screen.height == m_fittedHeight) || screen.width <= 0 || screen.height <= 0) {
        return;
    }
    m_fittedWidth = screen.width;
    m_fittedHeight = screen.height;
    auto* canvas = node()->getComponent<engine::Canvas>();
    const engine::Vec2 laidOut = node()->transform().size;
    if (canvas == nullptr || laidOut.x <= 0 || laidOut.y <= 0) {
        return;
    }
    // The reference is the laid-out lobby itself; the canvas fits whichever side is the tighter.
    canvas->setReferenceResolution(laidOut);
    const float shape = static_cast<float>(screen.height) / static_cast<float>(screen.width);
    canvas->setMatchWidthOrHeight(shape < laidOut.y / laidOut.x ? 1.0F : 0.0F);
}
