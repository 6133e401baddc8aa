// The run command's presses: lobby parts named on the command line, pressed in order once the
// lobby shows its home view, as a person would tap them.
#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

class DemoPresses : public engine::Component {
public:
    // Paths under the lobby canvas ("IntroView/Scroll/Contents/MainIntroCategory1/Holdem").
    std::vector<std::string> paths;
    // Shared by the lobby scenes of one run, so the presses happen once.
    std::shared_ptr<bool> done;

    // Seconds between two presses, so each view has switched before the next press.
    static constexpr double kGapSeconds = 0.6;

protected:
    void start() override;

private:
    engine::Routine pressAll();
};
