/*
 * Tests the saved frame rate and the animated toggle that switches it. Both work on global state:
 * the application's target rate, the preference store and the setter's listeners. The tests
 * therefore set a known rate before they act, and the fixture drops the listeners afterwards.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "integrations/platform/FrameRateAnimatedToggleDisplay.h"
#include "integrations/platform/FrameRateSetter.h"
#include "platform/animation/Animator.h"
#include "platform/runtime/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Button.h"

namespace Vesk::Utils::FrameRateSetting
{
namespace
{

using Engine::Application;
using Engine::PreferenceStore;

class FrameRateTest : public Engine::EngineFixture
{
protected:
    void TearDown() override
    {
        // The toggle test's listener writes to a vector local to that test; left registered, it
        // would refer to a dead object.
        FrameRateSetter::ClearListeners();
        Engine::EngineFixture::TearDown();
    }
};

TEST_F(FrameRateTest, StartUpAppliesOnlyAStoredChoiceAboveZero)
{
    struct Case
    {
        // Empty means that no value is stored, which differs from a stored 0.
        std::optional<int> stored;
        int expected;
    };
    // 45 is the rate in force beforehand. It survives an empty store, 0 and -5; only the stored 30
    // replaces it.
    const std::vector<Case> cases{{std::nullopt, 45}, {30, 30}, {0, 45}, {-5, 45}};
    for (size_t i = 0; i < cases.size(); ++i)
    {
        PreferenceStore::Global()->DeleteAll();
        if (cases[i].stored)
            PreferenceStore::Global()->SetInt("TargetFPS", *cases[i].stored);
        Application::SetTargetFrameRate(45);
        FrameRateSetter::ApplySavedTargetFps();
        EXPECT_EQ(Application::targetFrameRate(), cases[i].expected) << "case " << i;
        // A default applies only while the player chose nothing.
        FrameRateSetter::SetDefaultFrameRate(50);
        // A stored value counts as a choice even when it was not applied: with 0 or -5 the rate
        // stays 45, and only the empty store takes the default of 50.
        EXPECT_EQ(Application::targetFrameRate(), cases[i].stored ? cases[i].expected : 50) << "case " << i;
    }
    PreferenceStore::Global()->DeleteAll();
    // With nothing stored the getter gives INT32_MIN, which cannot be mistaken for a stored 0 or
    // -5.
    EXPECT_EQ(FrameRateSetter::GetDefaultSavedFPSValue(), INT32_MIN);
}

TEST_F(FrameRateTest, TheToggleSwitchesToSixtyFromAnythingButSixtyKeepsTheChoiceAndShowsIt)
{
    auto controller = Engine::MakeObject<Engine::AnimatorController>();
    for (const char* name : {"To60", "To30", "At60", "At30"})
    {
        Engine::AnimatorStateDefinition state;
        state.name = name;
        controller->AddState(state);
    }
    auto object = Engine::GameObject::Create("Toggle");
    // Kept inactive until the references and state names are set, so that the toggle does not wake
    // without them.
    object->SetActive(false);
    auto animator = object->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    auto button = object->AddComponent<Engine::Button>();
    auto toggle = object->AddComponent<FrameRateAnimatedToggleDisplay>();
    toggle->Animator = animator;
    toggle->Button = button;
    toggle->ToggleAnimation1ID = "To60";
    toggle->ToggleAnimation2ID = "To30";
    toggle->ToggleAnimation1EndID = "At60";
    toggle->ToggleAnimation2EndID = "At30";
    std::vector<int> changes;
    FrameRateSetter::OnTargetFpsChanged().AddListener(
        Engine::Signal<int32_t>::Callback([&changes](int32_t fps) { changes.push_back(fps); }));
    const auto lastPlay = [&animator] { return animator->plays().back().stateNameHash; };

    Application::SetTargetFrameRate(45);
    object->SetActive(true);
    // At 45 the toggle rests in the state for 30, as only 60 counts as switched on.
    EXPECT_EQ(lastPlay(), Engine::Animator::StringToHash("At30"));
    button->Press();
    // The first press goes from 45 to 60, the second from 60 to 30; 45 does not come back.
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(lastPlay(), Engine::Animator::StringToHash("To60"));
    button->Press();
    EXPECT_EQ(Application::targetFrameRate(), 30);
    EXPECT_EQ(lastPlay(), Engine::Animator::StringToHash("To30"));
    EXPECT_EQ(changes, (std::vector<int>{60, 30}));

    // The choice was saved at once: the next start applies it.
    PreferenceStore::ResetGlobal();
    // Overwrites the 30 still in force, so that the 30 checked below can only come from the store.
    Application::SetTargetFrameRate(-1);
    FrameRateSetter::ApplySavedTargetFps();
    EXPECT_EQ(Application::targetFrameRate(), 30);

    // Hidden, the toggle no longer answers its button.
    toggle->SetForceHidden(true);
    button->Press();
    // A toggle still listening would have switched 30 to 60.
    EXPECT_EQ(Application::targetFrameRate(), 30);
}

} // namespace
} // namespace Vesk::Utils::FrameRateSetting
