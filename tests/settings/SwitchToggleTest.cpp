// The settings pages' switch: the knob and the track follow the toggle, from its creation on.
#include "core/Global.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "settings/SettingsBuildParts.h"
#include "settings/SettingsLayout.h"
#include "settings/SwitchToggle.h"
#include "tests/support/ClientFixture.h"

#include <gtest/gtest.h>

namespace testsettings {
namespace {

namespace layout = settings_layout;

// Builds one switch row under a hidden holder, so each test can set the toggle or the colours
// first and then show the holder to have the switch created.
class SwitchToggleTest : public testsupport::ClientFixture {
protected:
    void SetUp() override
    {
        state = root->addComponent<Global>();
        // The switch takes its on colour from this entry when it is created.
        state->colorConfig = engine::Json::parse(R"({"common": {"buttonBg": "#00FF00"}})");
        holder = root->createChild("Holder");
        holder->transform().size = {600, 400};
        // The switch is made hidden, so it is created when the holder first shows.
        holder->setActive(false);
        toggle = settings_build::makeSwitchRow(holder, "Row", 0, 600);
    }
    // The tests read the knob while its holder is still hidden, so the search must include
    // inactive nodes.
    engine::Node* knob() const { return toggle->node()->find(layout::kSwitchHandle, engine::Lookup::IncludeInactive); }
    engine::Image* track() const { return toggle->node()->getComponent<engine::Image>(); }

    Global* state = nullptr;
    engine::Node* holder = nullptr;
    engine::Toggle* toggle = nullptr;
};

TEST_F(SwitchToggleTest, ASwitchCreatedOnShowsTheKnobMirroredAndTheOnColourAtOnce)
{
    // Position and colour are read before the switch is created, giving the laid-out off state to
    // compare with.
    const engine::Vec2 laidOut = knob()->transform().localPosition;
    const engine::Color trackColour = track()->color();
    // No change is announced, so the switch must read the toggle's state for itself on creation. A
    // knob laid out at x -20 would then stand at 20.
    toggle->setIsOnWithoutNotify(true);
    holder->setActive(true);
    EXPECT_EQ(knob()->transform().localPosition.x, -laidOut.x);
    EXPECT_EQ(track()->color().toHtml(), "#00FF00FF");
    toggle->setIsOn(false);
    EXPECT_EQ(knob()->transform().localPosition.x, laidOut.x);
    EXPECT_EQ(track()->color(), trackColour);
    toggle->setIsOn(true);
    EXPECT_EQ(knob()->transform().localPosition.x, -laidOut.x);
}

TEST_F(SwitchToggleTest, WithoutAColourSectionTheOnColourIsTheDefaultAndWithoutAConfigurationTransparent)
{
    state->colorConfig = engine::Json::parse(R"({"settings": {}})");
    holder->setActive(true);
    EXPECT_EQ(toggle->node()->getComponent<SwitchToggle>()->backGroundActiveColor.toHtml(), "#FF0000FF");

    // The colour is chosen at creation and the first switch already exists, so the second case
    // needs a new row under its own hidden holder.
    engine::Node* other = root->createChild("Other");
    other->setActive(false);
    engine::Toggle* second = settings_build::makeSwitchRow(other, "Row", 0, 600);
    // Emptied before the holder is shown, because that is when the switch reads it.
    state->colorConfig = engine::Json();
    other->setActive(true);
    EXPECT_EQ(second->node()->getComponent<SwitchToggle>()->backGroundActiveColor, engine::Color());
}

} // namespace
} // namespace testsettings
