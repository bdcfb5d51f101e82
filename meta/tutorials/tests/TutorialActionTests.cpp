/*
 * Runs single tutorial actions and a condition by calling Execute or Evaluate directly, with no
 * step, list or controller around them. The tests cover both sides: nothing changes while the
 * level manager, service or reference is absent, and the effect shows once it is there. The
 * fixture creates the game but no level, so a test that needs one builds it itself.
 */
#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "liveops/api/ATutorialSceneObjectReference.h"
#include "currency/model/CurrencyAmountField.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "meta/tutorials/AddCurrencyAction.h"
#include "meta/tutorials/AddGearsToShopQueue.h"
#include "meta/tutorials/EnableReferencedObject.h"
#include "meta/tutorials/IsScreenActiveCondition.h"
#include "meta/tutorials/ToggleLevelUIInteractibility.h"
#include "meta/tutorials/TogglePauseGameAction.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "view/screens/ScreenDefinition.h"

namespace Cogfront::TutorialActionTests
{
namespace
{

using namespace Entities::Tutorial::Scripts;

class TutorialActionTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
    }
    void TearDown() override
    {
        // The time scale is global and a pause sets it to 0. Resetting it here also covers a test
        // that stopped at a failed assertion before it could resume.
        Engine::Time::SetTimeScale(1.0f);
        GameFixture::TearDown();
    }
    static Engine::Ptr<TogglePauseGameAction> Pause(bool pause)
    {
        auto action = Engine::MakeObject<TogglePauseGameAction>();
        action->SetPause(pause);
        return action;
    }
    static Engine::Ptr<ToggleLevelUIInteractibility> Interactibility(bool enable)
    {
        auto action = Engine::MakeObject<ToggleLevelUIInteractibility>();
        action->SetEnableInteractibility(enable);
        return action;
    }
};

TEST_F(TutorialActionTest, LevelActionsActOnlyWithTheLevelManager)
{
    // There is no level manager yet, so the pause must leave the scale at 1 and the other call
    // just has to return.
    Pause(true)->Execute();
    Interactibility(false)->Execute();
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);

    const auto levels = Engine::GameObject::Create("Levels")->AddComponent<LevelManager>();
    ASSERT_TRUE(levels->Load(nullptr).IsCompletedSuccessfully());
    const auto scene = Engine::GameObject::Create("Level");
    const auto group = scene->AddComponent<Engine::CanvasGroup>();
    // The actions are given nothing but their flag, so they have to find the manager and this
    // scene handler by themselves.
    scene->AddComponent<LevelSceneHandler>()->SetMainUICanvasGroup(group);

    Pause(true)->Execute();
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    Pause(false)->Execute();
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    // False comes first, so the pass with true has to switch both flags back on and cannot succeed
    // on values left untouched.
    for (const bool enable : {false, true})
    {
        Interactibility(enable)->Execute();
        EXPECT_EQ(group->interactable(), enable);
        EXPECT_EQ(group->blocksRaycasts(), enable);
    }
}

TEST_F(TutorialActionTest, EnableReferencedObjectSwitchesWhatItsReferenceResolvesTo)
{
    const auto object = Engine::GameObject::Create("Hint");
    auto reference = Engine::MakeObject<Vesk::Tutorials::TutorialGameObjectReference>();
    reference->SetValue(object);
    auto action = Engine::MakeObject<EnableReferencedObject>();
    // Runs with no reference set at all, which must be harmless.
    action->Execute();
    action->SetReference(reference);
    action->SetState(false);
    action->Execute();
    EXPECT_FALSE(object->activeSelf());
    action->SetState(true);
    action->Execute();
    EXPECT_TRUE(object->activeSelf());
    // The reference is still set but now resolves to nothing. The object was left active by the
    // step before, so it must stay active although the action's state is false.
    reference->SetValue(nullptr);
    action->SetState(false);
    action->Execute();
    EXPECT_TRUE(object->activeSelf());
}

TEST_F(TutorialActionTest, WithoutTheirServicesTheActionsDoNothingAndNoScreenIsActive)
{
    auto gold = Engine::MakeObject<Vesk::CurrencySystem::CurrencyDefinitionInt>();
    auto add = Engine::MakeObject<AddCurrencyAction>();
    add->SetCurrencyAmount(Vesk::CurrencySystem::CurrencyAmountField(gold, 10.0).ToCurrencyAmount());
    // The amount is complete, 10 of `gold`, so the missing service is what keeps the action from
    // doing anything.
    add->Execute();
    Engine::MakeObject<AddGearsToShopQueue>()->Execute();
    auto screenActive = Engine::MakeObject<IsScreenActiveCondition>();
    screenActive->SetScreenDefinition(Engine::MakeObject<Vesk::View::ScreenDefinition>());
    EXPECT_FALSE(screenActive->Evaluate());
    // "rror" matches both "Error" and "error", so a message in either spelling fails the test.
    EXPECT_FALSE(log().ContainsFragment("rror"));
}

} // namespace
} // namespace Cogfront::TutorialActionTests
