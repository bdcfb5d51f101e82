/*
 * Checks the trigger through the real event path: an event is sent to the game's global aggregator
 * and the shake component's count or the camera's position is read. The fixture builds a game and
 * a camera carrying both components.
 */
#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "platform/camerashake/CameraShake.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "utils/camerashake/CameraShakeEventTrigger.h"

namespace CameraShakeEventTriggerTestSupport
{

using Vesk::External::CameraShake::CameraShakeEvent;
using Vesk::External::CameraShake::CameraShakeEventTrigger;

class CameraShakeEventTriggerTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // The game comes first, because the trigger registers with the global aggregator when
        // enabled and would stay deaf without one.
        CreateGame();
        camera = Engine::GameObject::Create("Camera");
        // Added before the trigger, whose Awake looks for it once and does not search again.
        shake = camera->AddComponent<Engine::CameraShake>();
        trigger = camera->AddComponent<CameraShakeEventTrigger>();
    }

    static void TriggerShake() { GameTests::AGame::GlobalEventAggregator()->Trigger(CameraShakeEvent{}); }

    Engine::Ptr<Engine::GameObject> camera;
    Engine::Ptr<Engine::CameraShake> shake;
    Engine::Ptr<CameraShakeEventTrigger> trigger;
};

TEST_F(CameraShakeEventTriggerTest, AnEventShakesTheCameraOnlyWhileTheTriggerIsEnabled)
{
    TriggerShake();
    EXPECT_EQ(shake->ShakeCount(), 1);
    trigger->SetEnabled(false);
    TriggerShake();
    EXPECT_EQ(shake->ShakeCount(), 1);
    // Enabling again must register exactly once: the next event takes the count from 1 to 2, not
    // to 3.
    trigger->SetEnabled(true);
    TriggerShake();
    EXPECT_EQ(shake->ShakeCount(), 2);
}

TEST_F(CameraShakeEventTriggerTest, AShakeEndsWhereTheCameraStood)
{
    // A position away from the origin, so that returning to zero would not pass for returning to
    // the start. The second event comes four steps into the first shake and must not make a
    // displaced position the new resting place.
    camera->transform()->SetLocalPosition(Engine::Vector3(1.0f, 2.0f, -10.0f));
    TriggerShake();
    Step(4);
    TriggerShake(); // ends the first shake before starting again
    StepSeconds(0.5);
    EXPECT_EQ(camera->transform()->localPosition(), Engine::Vector3(1.0f, 2.0f, -10.0f));
}

TEST_F(CameraShakeEventTriggerTest, WithoutACameraShakeTheEventDoesNothing)
{
    auto bare = Engine::GameObject::Create("Bare")->AddComponent<CameraShakeEventTrigger>();
    TriggerShake();
    // Both triggers receive the event, but only the fixture's camera has a shake to start.
    EXPECT_EQ(shake->ShakeCount(), 1);
    Engine::Destroy(bare->gameObject());
    Step(1);
    TriggerShake();
    EXPECT_EQ(shake->ShakeCount(), 2);
}

} // namespace CameraShakeEventTriggerTestSupport
