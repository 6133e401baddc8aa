// The detail panels' container and their shared slide.
#include "tournaments/lists/TournamentPanelsContainerController.h"

#include "platform/scene/Node.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

using engine::Vec2;

namespace {

// Closes a detail panel when a tap lands outside it, and slides the panel's body and dim frame by
// frame. A tap reaches the panel through closePanel, while the slide finds its container by
// walking up from the panel's own node. beginOpening and beginClosing only set flags and ask for
// updates; step then does the moving until the body arrives, and closeAtOnce skips the slide. Both
// end places come from recordPositions, so it has to run before the first slide.
bool contains(const engine::Node* node, Vec2 point)
{
    const Vec2 centre = node->worldPosition();
    // Half the scaled size is the reach on either side of the centre: a width of 200 at scale 1.5
    // reaches 150 each way.
    const Vec2 half{node->transform().size.x * node->transform().scale.x / 2, node->transform().size.y * node->transform().scale.y / 2};
    return std::abs(point.x - centre.x) <= half.x && std::abs(point.y - centre.y) <= half.y;
}

} // namespace

// ---- Container ----

void TournamentPanelsContainerController::openContainer()
{
    node()->setActive(true);
}

void TournamentPanelsContainerController::closeContainer(bool isClose)
{
    node()->setActive(!isClose);
}

bool TournamentPanelsContainerController::acceptsPointerClick() const
{
    return node()->activeInHierarchy() && childPanel != nullptr && childPanel->activeSelf();
}

// Works in two passes, so a tap inside one panel's body keeps all the panels open, whatever their
// order among the components. The position is compared with world positions and must be in that
// space.
void TournamentPanelsContainerController::onPointerClick(Vec2 position)
{
    if (!node()->activeSelf() || childPanel == nullptr || !childPanel->activeSelf()) {
        return;
    }
    // Gathered into a separate list so that the component list is not being walked while
    // closePanel runs.
    std::vector<ClosablePanel*> panels;
    for (const auto& component : childPanel->components()) {
        if (auto* panel = dynamic_cast<ClosablePanel*>(component.get())) {
            panels.push_back(panel);
        }
    }
    // A tap on the panel itself, or on anything inside it, is not a tap on the container.
    for (ClosablePanel* panel : panels) {
        const engine::Node* inside = panel->panelBody() != nullptr ? panel->panelBody() : childPanel;
        // A hidden body cannot hold a tap back, even when the point lies within its bounds.
        if (inside->activeInHierarchy() && contains(inside, position)) {
            return;
        }
    }
    for (ClosablePanel* panel : panels) {
        panel->closePanel(false);
    }
}

// The search starts at the parent, so a container on the node itself is not found. The nearest one
// wins.
TournamentPanelsContainerController* TournamentPanelsContainerController::above(const engine::Node* node)
{
    for (engine::Node* at = node != nullptr ? node->parent() : nullptr; at != nullptr; at = at->parent()) {
        if (auto* container = at->getComponent<TournamentPanelsContainerController>()) {
            return container;
        }
    }
    return nullptr;
}

// ---- Slide ----

TournamentPanelsContainerController* SlidingPanel::container() const
{
    return TournamentPanelsContainerController::above(node());
}

// The parent's local origin is taken as its centre, so a parent 800 high has its bottom edge at
// -400. Without a body or parent the edge is 0.
float SlidingPanel::bottomEdge() const
{
    const engine::Node* parent = body != nullptr ? body->parent() : nullptr;
    return parent != nullptr ? -parent->transform().size.y / 2 : 0.0F;
}

// With the edge at -400, a local y of -900 reads as -500. The edge is worked out on each call, so
// recorded places follow a change in the parent's height.
Vec2 SlidingPanel::bodyPosition() const
{
    if (body == nullptr) {
        return {};
    }
    return {body->transform().localPosition.x, body->transform().localPosition.y - bottomEdge()};
}

// The inverse of bodyPosition: it adds the edge back, turning -500 into a local y of -900.
void SlidingPanel::placeBody(Vec2 position)
{
    if (body != nullptr) {
        body->transform().localPosition = {position.x, position.y + bottomEdge()};
    }
}

float SlidingPanel::dimAlpha() const
{
    return dim != nullptr ? dim->alpha() : 0.0F;
}

void SlidingPanel::setDimAlpha(float alpha)
{
    if (dim != nullptr) {
        dim->setAlpha(alpha);
    }
}

// The raw dim pointer is only handed out while the weak reference to the owner holds, so the owner
// must be the component whose life bounds the dim. With a null owner, header() stays null.
void SlidingPanel::setHeader(engine::Component* owner, PanelHeaderDim* dimOfHeader)
{
    m_headerOwner = owner != nullptr ? owner->weakRef(owner) : engine::WeakRef<engine::Component>();
    m_header = dimOfHeader;
}

// Call it while the body rests in its closed place, because the current position becomes that
// place. A closed y of -500 gives an open y of 500. It also resets openingGoal, so a panel with
// its own goal must set it afterwards.
void SlidingPanel::recordPositions()
{
    closedPosition = bodyPosition();
    originalClosedPosition = closedPosition;
    openedPosition = {closedPosition.x, -closedPosition.y};
    originalOpenedPosition = openedPosition;
    openingGoal = openedPosition;
}

// Neither the body nor the alpha is reset, so opening during a slide-out turns the panel round
// from where it is.
void SlidingPanel::beginOpening()
{
    if (TournamentPanelsContainerController* holder = container()) {
        holder->openContainer();
    }
    node()->setActive(true);
    if (dim != nullptr) {
        dim->node()->setActive(true);
    }
    if (body != nullptr) {
        body->setActive(true);
    }
    isDimFading = true;
    isMoving = true;
    isOpened = true;
    if (PanelHeaderDim* header = this->header()) {
        header->activateDim();
    }
    setWantsUpdate(true);
}

void SlidingPanel::beginClosing(ContainerOnClose onEnd)
{
    if (dim != nullptr) {
        dim->node()->setActive(false);
    }
    isDimFading = true;
    isMoving = true;
    isOpened = false;
    if (PanelHeaderDim* header = this->header()) {
        header->deactivateDim(false);
    }
    // Kept for step, which hides the container on arrival only for AtSlideEnd.
    m_slideEnd = onEnd;
    if (onEnd == ContainerOnClose::AtOnce) {
        if (TournamentPanelsContainerController* holder = container()) {
            holder->closeContainer(true);
        }
    }
    setWantsUpdate(true);
}

// Ends a running slide on the spot, without calling onSlideOutEnded.
void SlidingPanel::closeAtOnce(ContainerOnClose containerClose)
{
    if (dim != nullptr) {
        dim->node()->setActive(false);
        dim->setAlpha(0);
    }
    isMoving = false;
    placeBody(closedPosition);
    if (body != nullptr) {
        body->setActive(false);
    }
    if (PanelHeaderDim* header = this->header()) {
        header->deactivateDim(true);
    }
    // With no slide left to wait for, AtOnce and AtSlideEnd both hide the container here.
    if (containerClose != ContainerOnClose::No) {
        if (TournamentPanelsContainerController* holder = container()) {
            holder->closeContainer(true);
        }
    }
    setWantsUpdate(false);
}

void SlidingPanel::step(double deltaTime)
{
    if (!isMoving) {
        setWantsUpdate(false);
        return;
    }
    const auto seconds = static_cast<float>(deltaTime);
    // The speed is 13200 units a second, or 220 in a frame of 1/60 second; a path of 1000 units
    // takes five such frames.
    const float stepLength = seconds * kStepPerSecond;
    const auto moveTowards = [&](Vec2 goal) {
        const Vec2 at = bodyPosition();
        const float dx = goal.x - at.x;
        const float dy = goal.y - at.y;
        const float distance = std::sqrt(dx * dx + dy * dy);
        // A goal within one step is taken exactly, which prevents overshooting and keeps a zero
        // distance out of the division.
        placeBody(distance <= stepLength || distance == 0.0F ? goal : Vec2{at.x + dx / distance * stepLength, at.y + dy / distance * stepLength});
    };
    const auto distanceTo = [&](Vec2 goal) {
        const Vec2 at = bodyPosition();
        return std::hypot(goal.x - at.x, goal.y - at.y);
    };
    if (isOpened) {
        float alpha = dimAlpha();
        if (isDimFading) {
            // From 0 the rise to 0.35 takes 0.125 seconds.
            alpha = std::min(kDimAlpha, alpha + kDimRisePerSecond * seconds);
            isDimFading = alpha < kDimAlpha;
        }
        moveTowards(openingGoal);
        // Arrival is measured against openedPosition, not openingGoal, so a different goal does
        // not end the slide by itself.
        if (distanceTo(openedPosition) < kArrival) {
            isMoving = false;
            placeBody(openedPosition);
            // The body can arrive before the fade is done, so the alpha is brought to its full
            // value here.
            alpha = kDimAlpha;
        }
        setDimAlpha(alpha);
        if (PanelHeaderDim* header = this->header(); header != nullptr && dim != nullptr) {
            const engine::Color colour = dim->color();
            header->applyDimColor(colour.r, colour.g, colour.b, alpha);
        }
    } else {
        if (isDimFading) {
            if (dimAlpha() <= 0.0F) {
                isDimFading = false;
            } else {
                const float alpha = std::max(0.0F, dimAlpha() - kDimFallPerSecond * seconds);
                setDimAlpha(alpha);
                if (PanelHeaderDim* header = this->header(); header != nullptr && dim != nullptr) {
                    const engine::Color colour = dim->color();
                    header->applyDimColor(colour.r, colour.g, colour.b, alpha);
                }
            }
        }
        moveTowards(closedPosition);
        if (distanceTo(closedPosition) < kArrival) {
            isMoving = false;
            placeBody(closedPosition);
            if (body != nullptr) {
                body->setActive(false);
            }
            if (m_slideEnd == ContainerOnClose::AtSlideEnd) {
                if (TournamentPanelsContainerController* holder = container()) {
                    holder->closeContainer(true);
                }
            }
            onSlideOutEnded();
        }
    }
    // Checked again because onSlideOutEnded may start a new slide, whose request for updates must
    // survive.
    if (!isMoving) {
        setWantsUpdate(false);
    }
}
