/*
 * Checks how a navigation screen follows its requirement, from Initialize to Terminate. A
 * requirement switched by hand stands in for real progress, and the fixture records each announced
 * state in order, so the tests can tell a repeated announcement from a missing one.
 */
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/navigation/NavigationScreenDefinition.h"
#include "platform/testing/EngineFixture.h"
#include "progression/unlockables/ARequirement.h"

namespace Cogfront::NavigationScreenDefinitionTests
{
namespace
{

// A requirement switched by the test, counting its listener registrations.
class SwitchedRequirement final : public Vesk::Unlockables::ARequirement
{
public:
    bool Evaluate() override { return value; }
    void RegisterListeners() override { ++listening; }
    void UnregisterListeners() override { --listening; }
    // Signals even when the value stays the same, and whatever `listening` says, so the test sees
    // how the screen itself reacts.
    void Switch(bool to)
    {
        value = to;
        DispatchStateChanged();
    }

    bool value = false;
    int listening = 0;
};

class NavigationScreenDefinitionTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // Attached before any test calls Initialize, so the announcement of the first check is
        // recorded too.
        screen->UnlockStateChanged.AddListener([this](bool state) { announced.push_back(state); });
    }

    Engine::Ptr<NavigationScreenDefinition> screen = Engine::MakeObject<NavigationScreenDefinition>();
    std::vector<bool> announced;
};

TEST_F(NavigationScreenDefinitionTest, AScreenWithoutRequirementIsOpenAndSaysSoOnEveryCheck)
{
    screen->Initialize();
    EXPECT_TRUE(screen->UnlockState());
    EXPECT_EQ(announced, std::vector<bool>{true});
    screen->CheckUnlockState();
    EXPECT_EQ(announced, (std::vector<bool>{true, true}));
    screen->Terminate();
}

TEST_F(NavigationScreenDefinitionTest, EachChangeOfTheRequirementIsAnnouncedOnceUntilTerminated)
{
    const auto requirement = Engine::MakeObject<SwitchedRequirement>();
    screen->m_UnlockRequirement = requirement;
    screen->Initialize();
    EXPECT_EQ(requirement->listening, 1);
    EXPECT_FALSE(screen->UnlockState());
    requirement->Switch(true);
    EXPECT_TRUE(screen->UnlockState());
    requirement->Switch(true);
    // The first entry comes from the check inside Initialize, the other two from the switches; the
    // second switch changed nothing but is announced all the same.
    EXPECT_EQ(announced, (std::vector<bool>{false, true, true}));

    screen->Terminate();
    EXPECT_EQ(requirement->listening, 0);
    // The signal still goes out here, so an unchanged count of three proves that the screen's
    // callback was really removed.
    requirement->Switch(false);
    EXPECT_EQ(announced.size(), 3u);
    // The requirement is now false, but the screen keeps the result of its last check.
    EXPECT_TRUE(screen->UnlockState());
}

} // namespace
} // namespace Cogfront::NavigationScreenDefinitionTests
