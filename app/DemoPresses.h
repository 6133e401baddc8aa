// The run command's presses: parts named on the command line, pressed in order as a person would
// tap them. Lobby parts are pressed once the lobby shows its home view (or, back from a table, its
// cash list), table parts (paths from the table scene's root, "GameRoot/...") once the table scene
// is up; a press that changes the scene leaves the rest to the presser of the next scene.
#pragma once

#include "platform/scene/Component.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>

class DemoPresses : public engine::Component {
public:
    // The presses still to come, shared by the scenes of one run: paths under the lobby canvas
    // ("IntroView/Scroll/Contents/MainIntroCategory1/Holdem") or under the table scene's root.
    std::shared_ptr<std::deque<std::string>> paths;
    // Whether this presser serves the table scene; otherwise the lobby.
    bool isTableScene = false;

    // Seconds between two presses, so each view has switched before the next press.
    static constexpr double kGapSeconds = 0.6;
    // Further gaps to wait for a part that is not there yet before it is given up.
    static constexpr int kPartWaitSteps = 5;
    static constexpr std::string_view kTableRoot = "GameRoot/";

    static bool isTablePath(std::string_view path) { return path.starts_with(kTableRoot); }

protected:
    void start() override;

private:
    engine::Routine pressAll();
    engine::Node* target(const std::string& path) const;
};
