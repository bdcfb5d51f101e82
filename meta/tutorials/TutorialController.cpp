#include "meta/tutorials/TutorialController.h"

#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "liveops/tutorials/TutorialBubbleController.h"
#include "liveops/tutorials/TutorialSpotlightController.h"
#include "meta/tutorials/TutorialEvents.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Transform.h"

namespace Cogfront::Entities::Tutorial::Scripts
{

using Vesk::Core::GlobalManager::AGame;

void TutorialController::Initialize(FinishCallback onFinish)
{
    ATutorialController::Initialize(std::move(onFinish));
    _stopwatch = Engine::Stopwatch::StartNew();
}

void TutorialController::EnterStep(const Engine::Ptr<Vesk::Tutorials::ATutorialStep>& step)
{
    if (step == nullptr)
        return;
    if (const auto events = AGame::GlobalEventAggregator())
        events->Trigger(TutorialStepEnteredEvent(TutorialStepList(), CurrentStepIndex()));
    ShowBubble(step);
    const auto gameStep = std::dynamic_pointer_cast<TutorialStep>(step);
    if (gameStep != nullptr && gameStep->HasSpotlight() && Engine::IsAlive(TutorialSpotlight))
        TutorialSpotlight->SetFeather(gameStep->SpotlightFeather());
    ATutorialController::EnterStep(step);
}

void TutorialController::ShowBubble(const Engine::Ptr<Vesk::Tutorials::ATutorialStep>& step)
{
    if (Engine::IsAlive(BubbleController))
    {
        const auto gameStep = std::dynamic_pointer_cast<TutorialStep>(step);
        const BubblePosition position = gameStep != nullptr ? gameStep->GetBubblePosition() : BubblePosition::MidRight;
        const Engine::Ptr<Engine::Transform> bubble = BubbleController->transform();
        if (const Engine::Ptr<Engine::Transform> anchor = ScreenParentFor(position); Engine::IsAlive(anchor))
            bubble->SetParent(anchor, false);
        bubble->SetLocalScale(Engine::Vector3::one());
        bubble->SetLocalPosition(Engine::Vector3::zero());
    }
    ATutorialController::ShowBubble(step);
}

Engine::Ptr<Engine::Transform> TutorialController::ScreenParentFor(BubblePosition position) const
{
    if (const auto found = m_ScreenPositionParents.find(position); found != m_ScreenPositionParents.end())
        return found->second;
    return m_DefaultScreenParent;
}

void TutorialController::FinishTutorial()
{
    const float duration = _stopwatch ? static_cast<float>(_stopwatch->ElapsedMilliseconds()) : 0.0f;
    if (const auto events = AGame::GlobalEventAggregator())
        events->Trigger(TutorialCompletedEvent(TutorialStepList(), CurrentStepIndex(), duration));
    // Stopped before the framework's finish: a chained list starts its own stopwatch from there.
    _stopwatch.reset();
    ATutorialController::FinishTutorial();
}

} // namespace Cogfront::Entities::Tutorial::Scripts
