// The play-it-safe offer of a table's action pad: the player may take a fixed amount now instead
// of playing the hand out.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

#include <cstdint>
#include <string_view>
#include <string>

namespace engine {
class Node;
class Text;
} // namespace engine

// The panel's node holds the sliding part "Move" with the asked player's panel "PlayerPanel"
// (question "InfoLabel", seconds "TimeLabel", decline "NoBtn", accept "RunBtn", information
// "InfoIcon") and the waiting panel "ObserverPanel" ("WaitingLabel"), and the glow "Glow". The
// markers "CenterPos" and "HidePos" give the opened and closed positions of "Move".
class PlayItSafeView : public engine::Component {
public:
    // The slide's speed in world units per second: 6000 design pixels a second.
    static constexpr float kSlideSpeed = 6000.0F / 136.0F;
    // Seconds the waiting panel is up for after an answer.
    static constexpr int32_t kWaitingTimeout = 3;

    int32_t channel = -1;
    bool isOpened = false;
    int32_t timeout = 0;
    int64_t playItSafeAmount = 0;
    bool isMoving = false;
    engine::Vec2 openedPosition{};
    engine::Vec2 closedPosition{};

    static PlayItSafeView* build(engine::Node* parent, engine::Vec2 size, engine::Vec2 position);

    int32_t getId() const;
    void onChannel(int32_t slot);

    // Opens the panel: with the request's actions the offer and its countdown, without (null)
    // the waiting panel.
    void showPlayItSafeIt(const engine::Json& actions, int32_t seconds);
    void openLayer();
    void closeLayer();
    void OnClickRunButton();
    void OnClickNoButton();
    void OnClickInfoIcon();
    void runTimer(int32_t seconds);
    void updateTimer();
    void stopTimer();
    void startGlowAnimation();
    void stopGlowAnimation();
    void SetLocalizableString();
    void stopTimersAndAnimations();

    // The state on screen, for tests and the window's checks.
    bool isPlayerPanelShown() const;
    bool isObserverPanelShown() const;
    bool isGlowing() const;
    bool isTimerRunning() const;
    std::string timeText() const;
    std::string runButtonText() const;
    engine::Vec2 slidePosition() const;

protected:
    void awake() override;
    void update(double deltaTime) override;

private:
    engine::Node* part(std::string_view path) const;
    engine::Text* text(std::string_view path) const;
    void showPart(std::string_view path, bool isShown) const;
    void answer(const std::string& flag, int64_t chip);
    // Only the table on screen shows its panel.
    bool isShownTable() const;
    // The asked player's panel is up and its offer not answered yet.
    bool isAnswerable() const;

    // The offer shown to the asked player waits for one answer: a press or the time-out.
    bool m_isAnswerDue = false;
    std::string m_glowDefaultImg;
};
