// The container a sliding detail panel sits in, and the slide that the panels share: the panel
// rises from below the screen over a dim layer, and a tap on the container around it closes it.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"
#include "platform/ui/IPointerClickHandler.h"

namespace engine {
class Image;
class Node;
} // namespace engine

// A panel that a container can close; every component of a container's child panel that has a
// `closePanel` implements this.
class ClosablePanel {
public:
    virtual ~ClosablePanel() = default;
    // False starts the slide-out; true closes at once.
    virtual void closePanel(bool immediateClose) = 0;
    // The part of the panel a tap closes nothing on; null takes the whole child panel.
    virtual engine::Node* panelBody() const { return nullptr; }
};

// The lobby header's own dim, which follows a panel's dim.
class PanelHeaderDim {
public:
    virtual ~PanelHeaderDim() = default;
    virtual void activateDim() = 0;
    virtual void deactivateDim(bool immediateClose) = 0;
    virtual void applyDimColor(float r, float g, float b, float a) = 0;
};

class TournamentPanelsContainerController : public engine::Component, public engine::IPointerClickHandler {
public:
    // The node that carries the panel's controller.
    engine::Node* childPanel = nullptr;

    void openContainer();
    // Hides the container when isClose, shows it otherwise.
    void closeContainer(bool isClose);

    // A tap on the container: outside the panel body it asks every closable panel component of the
    // child panel for an animated close.
    void onPointerClick(engine::Vec2 position) override;
    bool acceptsPointerClick() const override;

    // The container above a node, or null.
    static TournamentPanelsContainerController* above(const engine::Node* node);
};

// The slide of one panel: its body moves between the closed place (as laid out, below the
// container's bottom edge) and the open place (the same distance above that edge), while its dim
// fades in to 0.35 or out to 0.
class SlidingPanel : public engine::Component {
public:
    static constexpr float kStepPerSecond = 220.0F * 60.0F;
    static constexpr float kDimAlpha = 0.35F;
    static constexpr float kDimRisePerSecond = 2.8F;
    static constexpr float kDimFallPerSecond = 2.4F;
    static constexpr float kArrival = 0.001F;

    // When a close hides the container.
    enum class ContainerOnClose { AtOnce, AtSlideEnd, No };

    engine::Image* dim = nullptr;
    // The moving part of the panel.
    engine::Node* body = nullptr;
    engine::Node* closeBtn = nullptr;

    // Positions are the body's local positions, measured from the container's bottom edge.
    engine::Vec2 openedPosition;
    engine::Vec2 closedPosition;
    engine::Vec2 originalOpenedPosition;
    engine::Vec2 originalClosedPosition;
    bool isMoving = false;
    bool isOpened = false;
    bool isDimFading = false;

    // Records the closed place as laid out and the open place mirrored over the bottom edge.
    void recordPositions();
    // The common opening: container and dim shown, the slide towards the open place started.
    void beginOpening();
    // The common animated close; the container hides as `onEnd` says.
    void beginClosing(ContainerOnClose onEnd);
    // The common immediate close; `container` says whether the container hides.
    void closeAtOnce(ContainerOnClose container);
    // One frame of the slide.
    void step(double deltaTime);
    // The body's position in the bottom-edge space.
    engine::Vec2 bodyPosition() const;
    void placeBody(engine::Vec2 position);
    // The place the opening moves to; the open place unless a panel says otherwise.
    engine::Vec2 openingGoal;
    float dimAlpha() const;
    // The lobby header's dim, held no longer than its component lives.
    void setHeader(engine::Component* owner, PanelHeaderDim* header);
    PanelHeaderDim* header() const { return m_headerOwner ? m_header : nullptr; }

protected:
    void update(double deltaTime) override { step(deltaTime); }
    bool updateNeedsFrames() const override { return isMoving; }
    // Runs when a slide-out reaches the closed place.
    virtual void onSlideOutEnded() {}

    ContainerOnClose m_slideEnd = ContainerOnClose::AtSlideEnd;

private:
    engine::WeakRef<engine::Component> m_headerOwner;
    PanelHeaderDim* m_header = nullptr;

private:
    float bottomEdge() const;
    void setDimAlpha(float alpha);
    TournamentPanelsContainerController* container() const;
};
