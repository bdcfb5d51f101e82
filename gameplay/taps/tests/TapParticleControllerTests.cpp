/*
 * Runs the controller in a small game with simulated touches and stepped time, and judges it by
 * the active children under its parent transform. Each test begins touches, steps past the 0.15 s
 * check and looks at what Shown returns. SetUp supplies the window manager, the switch and an
 * empty particle prefab.
 */
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "data/variables/preferences/PlayerPrefsBoolVariable.h"
#include "gameplay/taps/TapParticleController.h"
#include "platform/assets/Prefab.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceStore.h"
#include "view/windows/WindowController.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

namespace Cogfront::TapParticleControllerTests
{
namespace
{

using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector2;
using Vesk::DataStructures::Variables::PersistentVariables::PlayerPrefsBoolVariable;

class TapParticleControllerTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // Preferences go to the test's data folder, and the store is reset after the move so that
        // no earlier values remain in use.
        Engine::DataFolder::SetPersistentRoot(dataFolder() / "prefs");
        Engine::PreferenceStore::ResetGlobal();
        CreateGame();
        windows = GameObject::Create("Windows")->AddComponent<Vesk::View::WindowManager>();
        ASSERT_TRUE(windows->Load(nullptr).IsCompletedSuccessfully());
        enabled = Engine::MakeObject<PlayerPrefsBoolVariable>();
        enabled->SetUniqueSaveID("tapParticles");
        enabled->SetValue(true);
        particles = GameObject::Create("Particles")->transform();
        controller = GameObject::Create("Taps")->AddComponent<TapParticleController>();
        controller->m_TapParticleTemplate = Engine::Prefab::FromFiller("Particle", [](const Ptr<GameObject>&) {});
        controller->m_Parent = particles;
        controller->m_TapParticleEnabledVariable = enabled;
        // Start reads the template, parent and switch, so they are set before this first step runs
        // it.
        Step();
    }
    void TearDown() override
    {
        Engine::PreferenceStore::ResetGlobal();
        Engine::DataFolder::ResetPersistentRoot();
        GameFixture::TearDown();
    }

    // The positions of the particles shown now.
    std::vector<Engine::Vector3> Shown() const
    {
        std::vector<Engine::Vector3> shown;
        // Recycled particles may stay as inactive children, so only active ones count.
        for (int index = 0; index < particles->childCount(); ++index)
            if (auto child = particles->GetChild(index); child->gameObject()->activeSelf())
                shown.push_back(child->position());
        return shown;
    }
    Engine::Vector3 OnTopUI(Vector2 screen) const
    {
        // Uses the same conversion as the controller, so expectations hold for whatever mapping
        // the window manager applies.
        return windows->TransformScreenPositionToTopUI(Engine::Vector3(screen.x, screen.y, 0.0f), true);
    }

    Ptr<Vesk::View::WindowManager> windows;
    Ptr<PlayerPrefsBoolVariable> enabled;
    Ptr<Engine::Transform> particles;
    Ptr<TapParticleController> controller;
};

TEST_F(TapParticleControllerTest, ATapShowsAParticleAtThePressPositionForTwoSecondsOfRealTime)
{
    // With game time stopped, both delays can only elapse if they run on real time.
    Engine::Time::SetTimeScale(0.0f);
    Engine::Input::SimulateTouchBegin(0, {100, 200});
    Step(3);
    // The finger is up before the check, so the press position is the one expected.
    Engine::Input::SimulateTouchEnd(0);
    Step(4);
    EXPECT_TRUE(Shown().empty()) << "nothing before 0.15 s";
    StepSeconds(0.15);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], OnTopUI({100, 200}));
    StepSeconds(2.0);
    EXPECT_TRUE(Shown().empty()) << "back in the pool after two seconds";
}

TEST_F(TapParticleControllerTest, AHeldTouchShowsAtItsPositionUnlessItMovedMoreThanHalfAnInch)
{
    const float inch = Engine::Screen::dpi();
    Engine::Input::SimulateTouchBegin(0, {100, 200});
    Engine::Input::SimulateTouchBegin(1, {500, 500});
    Step();
    // Both fingers stay down, so both distances are measured: 0.4 inch is within the 0.5 limit and
    // 0.6 is not. The accepted tap shows where the finger is now, not where it began.
    Engine::Input::SimulateTouchMove(0, {100 + inch * 0.4f, 200});
    Engine::Input::SimulateTouchMove(1, {500 + inch * 0.6f, 500});
    StepSeconds(0.2);
    ASSERT_EQ(Shown().size(), 1u) << "the drag shows nothing";
    EXPECT_EQ(Shown()[0], OnTopUI({100 + inch * 0.4f, 200}));
}

TEST_F(TapParticleControllerTest, TwoFingersInOneFrameGetTwoParticles)
{
    Engine::Input::SimulateTouchBegin(0, {100, 200});
    Engine::Input::SimulateTouchBegin(1, {300, 400});
    // One Update sees both touches begin and has to start a routine for each.
    Step();
    Engine::Input::SimulateTouchEnd(0);
    Engine::Input::SimulateTouchEnd(1);
    StepSeconds(0.2);
    EXPECT_EQ(Shown().size(), 2u);
}

TEST_F(TapParticleControllerTest, WithAWindowOpenATapOutsideUIShowsNothing)
{
    auto window = Engine::MakeObject<Vesk::View::WindowDefinition>();
    window->SetUniqueID("Window");
    window->SetPrefab(Engine::Prefab::FromFiller(
        "Window", [](const Ptr<GameObject>& root) { root->AddComponent<Vesk::View::WindowController<>>(); }));
    windows->OpenWindowOnRoot(window);
    Step(3);
    ASSERT_FALSE(windows->OpenedWindows().empty());
    // No screen is listed in this test, so the open window alone causes the restriction.
    EXPECT_TRUE(controller->ShouldDisplayOnlyOverUI());

    Engine::Input::SimulateTouchBegin(0, {100, 200});
    Step();
    Engine::Input::SimulateTouchEnd(0);
    StepSeconds(0.2);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(TapParticleControllerTest, SwitchingOffStopsNewTapsAndVisibleParticlesStillReturn)
{
    Engine::Input::SimulateTouchBegin(0, {100, 200});
    Step();
    Engine::Input::SimulateTouchEnd(0);
    StepSeconds(0.2);
    ASSERT_EQ(Shown().size(), 1u);

    controller->SetTapParticleEnabled(false);
    EXPECT_FALSE(controller->IsTapCheckRunning());
    EXPECT_FALSE(enabled->LoadValue()) << "saved at once";
    // The timing lets one final check cover both claims. The first particle, shown at about 0.15
    // s, is due back at 2.15, while a second tap accepted at about 0.2 would show from 0.35 to
    // 2.35. Nothing visible at about 2.2 s therefore proves the return and the refusal.
    Engine::Input::SimulateTouchBegin(1, {300, 400});
    Step();
    Engine::Input::SimulateTouchEnd(1);
    StepSeconds(2.0);
    EXPECT_TRUE(Shown().empty());
}

} // namespace
} // namespace Cogfront::TapParticleControllerTests
