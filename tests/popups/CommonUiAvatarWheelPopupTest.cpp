// The avatar wheel: splitting an avatar number into set and face, choosing a face, reporting
// the choice, and stepping round the regular and professional sets.
#include "TablePopupFixture.h"

#include "platform/ui/Image.h"
#include "popups/CommonUiAvatarWheelPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testpopups::kFocusedSlot;

// Wraps each avatar number in an object under the key "avatar", as text. The number holds set and
// face together, so "701" stands for set 70, face 1.
std::vector<engine::Json> professionals(std::initializer_list<const char*> avatars)
{
    std::vector<engine::Json> list;
    for (const char* avatar : avatars) {
        engine::Json entry = engine::Json::object();
        entry.set("avatar", avatar);
        list.push_back(entry);
    }
    return list;
}

// Opens the wheel at the focused table and collects what its callback reports, so a test can check
// both the content and the number of reports.
class CommonUiAvatarWheelPopupTest : public testpopups::TablePopupFixture {
protected:
    void SetUp() override
    {
        enterTableWithPopups();
        wheel = at<CommonUiAvatarWheelPopup>(kFocusedSlot);
    }

    // Leaving out the professionals passes no list at all, which differs in type from passing an
    // empty one. The 4 comes back in the report as the seat number.
    void open(int32_t avatarNumber, const std::optional<std::vector<engine::Json>>& pros = std::nullopt)
    {
        wheel->showAvatarWheelView(true, avatarNumber, 4, 1, pros, [this](const engine::Json& result, const auto&) {
            reports.push_back(result);
        });
    }

    std::string centrePicture() const { return wheel->avatar()->getComponent<engine::Image>()->sprite(); }

    CommonUiAvatarWheelPopup* wheel = nullptr;
    std::vector<engine::Json> reports;
};

// The last digit is the face and the rest is the set: 253 gives set 25 and face 3. Picture names
// count from zero, so face 3 uses Avatar25_2 and face 5 uses Avatar25_4.
TEST_F(CommonUiAvatarWheelPopupTest, AnAvatarShowsItsSetWithTheFaceInTheCentreAndAFaceCanBeChosen)
{
    open(253);
    EXPECT_FALSE(wheel->getHidden());
    EXPECT_EQ(wheel->avatarNum, 25);
    EXPECT_EQ(wheel->faceCategoryNum, 3);
    EXPECT_EQ(centrePicture(), "DynamicImg/SelectAvatar/Avatar25/Avatar25_2");
    EXPECT_EQ(wheel->avatar()->transform().scale, (engine::Vec2{1.6F, 1.6F}));
    EXPECT_TRUE(wheel->face(5)->activeSelf());
    EXPECT_EQ(wheel->face(5)->getComponent<engine::Image>()->sprite(), "DynamicImg/SelectAvatar/Avatar25/Avatar25_4");

    // Pressing a face only changes the selection, here to 25 * 10 + 5 = 255. The report follows
    // when the centre is pressed.
    ASSERT_TRUE(engine.services().events().press(wheel->face(5)));
    EXPECT_EQ(wheel->selectedAvatarNum, 255);
    ASSERT_TRUE(engine.services().events().press(wheel->avatar()));
    ASSERT_EQ(reports.size(), 1U);
    // The whole text is compared, which pins the key order as well and the fact that the chosen
    // number is sent as a string.
    EXPECT_EQ(reports[0].dump(),
        R"({"preference_modifiedProPlayerAvatar":false,"modifiedProPlayerAvatar":false,"seatNumber":4,"selectedAvatarNum":"255"})");
    EXPECT_TRUE(wheel->getHidden());
    EXPECT_FALSE(wheel->face(1)->activeSelf());
}

// 7 has no set part, as 7 / 10 is 0, so the wheel shows no faces and leaves the centre at scale 1
// instead of 1.6. The report then says "0", not the 7 it was opened with.
TEST_F(CommonUiAvatarWheelPopupTest, NoAvatarShowsTheEmptyWheelAndReportsZero)
{
    open(7);
    EXPECT_EQ(wheel->avatarNum, 0);
    EXPECT_FALSE(wheel->face(1)->activeSelf());
    EXPECT_EQ(centrePicture(), std::string(CommonUiAvatarWheelPopup::kEmptyWheelPicture));
    EXPECT_EQ(wheel->avatar()->transform().scale, (engine::Vec2{1, 1}));
    wheel->OnCenterFaceClicked();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0]["selectedAvatarNum"].asString(), "0");
    // A face digit outside 1 to 5 counts as face 1.
    open(128);
    EXPECT_EQ(wheel->faceCategoryNum, 1);
}

// Sets run from 0 to 49, then through the professional sets, then back to 0. Professional sets
// follow the order of the list, not their numbers: "701", "652", "883" are visited as 70, 65, 88.
// Without a list, 49 and 0 are neighbours.
TEST_F(CommonUiAvatarWheelPopupTest, TheSetsWrapRoundThroughTheProfessionalSets)
{
    struct Case {
        int32_t set;
        bool isRight;
        std::vector<engine::Json> pros;
        int32_t expected;
    };
    const std::vector<engine::Json> none;
    const std::vector<engine::Json> pros = professionals({"701", "652", "883"});
    const Case cases[] = {
        {49, true, none, 0},
        {0, false, none, 49},
        {0, true, none, 1},
        {12, false, none, 11},
        {49, true, pros, 70},
        {70, true, pros, 65},
        {88, true, pros, 0},
        {0, false, pros, 88},
        {70, false, pros, 49},
        {65, false, pros, 70},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(CommonUiAvatarWheelPopup::nextSet(row.set, row.isRight, row.pros), row.expected)
            << row.set << (row.isRight ? " right" : " left");
    }
}

TEST_F(CommonUiAvatarWheelPopupTest, SteppingAwayFromTheCurrentSetMarksTheChoiceModified)
{
    // The player's current avatar is set before the wheel opens, because the modified flag depends
    // on it: stepping to set 70 raises the flag, and returning to 49 clears it.
    state->avatar = "493";
    open(493, professionals({"701"}));
    wheel->changeAvatar("right");
    EXPECT_EQ(wheel->avatarNum, 70);
    // A step starts the new set at face 1, although the wheel was opened on face 3.
    EXPECT_EQ(wheel->faceCategoryNum, 1);
    EXPECT_TRUE(wheel->modifiedProPlayerAvatar);
    wheel->changeAvatar("left");
    EXPECT_EQ(wheel->avatarNum, 49);
    EXPECT_FALSE(wheel->modifiedProPlayerAvatar);
    // The professional list is kept from the last opening that brought one.
    open(493, std::vector<engine::Json>{});
    // An empty list counts as bringing none, so the single entry of the first opening is still
    // there.
    EXPECT_EQ(wheel->proPlayerAvatar.size(), 1U);
    // Tapping beside the wheel hides it without reporting.
    wheel->OnPanelClicked();
    EXPECT_TRUE(wheel->getHidden());
    EXPECT_TRUE(reports.empty());
}

} // namespace
