// The play-it-safe offer of a table's action pad.
#include "table/controls/PlayItSafeView.h"

#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "table/scene/TableSlot.h"

PlayItSafeView* PlayItSafeView::build(engine::Node* parent, engine::Vec2 size, engine::Vec2 position)
{
    engine::Node* panel = engine::UiBuilder::node(parent, "PlayItSafeView", size, position);
    panel->setActive(false);
    return panel->addComponent<PlayItSafeView>();
}

void PlayItSafeView::awake() {}

int32_t PlayItSafeView::getId() const
{
    return TableSlot::of(*this, channel);
}

void PlayItSafeView::onChannel(int32_t slot)
{
    channel = slot;
}

void PlayItSafeView::showPlayItSafeIt(const engine::Json& /*actions*/, int32_t /*seconds*/)
{
    engine::log::debug("action pad: the play-it-safe offer is not built yet");
}

void PlayItSafeView::openLayer()
{
    isOpened = true;
    isMoving = true;
}

void PlayItSafeView::closeLayer()
{
    isOpened = false;
    isMoving = true;
}

void PlayItSafeView::OnClickRunButton() {}
void PlayItSafeView::OnClickNoButton() {}
void PlayItSafeView::OnClickInfoIcon() {}
void PlayItSafeView::runTimer(int32_t seconds)
{
    timeout = seconds;
}
void PlayItSafeView::updateTimer() {}
void PlayItSafeView::stopTimer() {}
void PlayItSafeView::startGlowAnimation() {}
void PlayItSafeView::stopGlowAnimation() {}
void PlayItSafeView::SetLocalizableString() {}
void PlayItSafeView::stopTimersAndAnimations() {}
void PlayItSafeView::update(double /*deltaTime*/) {}
void PlayItSafeView::onDestroy() {}

bool PlayItSafeView::isPlayerPanelShown() const { return false; }
bool PlayItSafeView::isObserverPanelShown() const { return false; }
bool PlayItSafeView::isGlowing() const { return false; }
bool PlayItSafeView::isTimerRunning() const { return false; }
std::string PlayItSafeView::timeText() const { return {}; }
std::string PlayItSafeView::runButtonText() const { return {}; }
engine::Vec2 PlayItSafeView::slidePosition() const { return {}; }

engine::Node* PlayItSafeView::part(std::string_view path) const
{
    return node()->find(path, engine::Lookup::IncludeInactive);
}

engine::Text* PlayItSafeView::text(std::string_view path) const
{
    engine::Node* found = part(path);
    return found != nullptr ? found->getComponent<engine::Text>() : nullptr;
}

void PlayItSafeView::showPart(std::string_view path, bool isShown) const
{
    if (engine::Node* found = part(path)) {
        found->setActive(isShown);
    }
}

void PlayItSafeView::answer(const std::string& /*flag*/, int64_t /*chip*/) {}
