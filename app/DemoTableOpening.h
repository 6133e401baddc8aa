// The run command's stand-in for the lobby's table joins: opens the scenario's table once the
// lobby has reached the game server.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <memory>

// Created in the lobby scene; opens `row` through the lobby's game-row service the first time the
// lobby's bridge is connected, once per run (`opened` is shared by every lobby scene of the run).
class DemoTableOpening : public engine::Component {
public:
    engine::Json row;
    std::shared_ptr<bool> opened;

protected:
    void awake() override;
    void update(double deltaTime) override;
};
