#pragma once

// The events the game's tutorials send through the global event aggregator.

#include <cstdint>
#include <string>

#include "core/events/IEvent.h"
#include "platform/object/Object.h"

namespace Cogfront::Entities::Tutorial::Scripts
{

class TutorialStepList;

/// A step has been entered.
struct TutorialStepEnteredEvent final : public Vesk::Core::Events::IEvent
{
    TutorialStepEnteredEvent(Engine::Ptr<TutorialStepList> stepList, int32_t stepIndex)
        : StepList(std::move(stepList)), StepIndex(stepIndex)
    {
    }

    Engine::Ptr<TutorialStepList> StepList;
    int32_t StepIndex = 0;
};

/// A tutorial has finished; `Duration` is in milliseconds since its controller started it (0 when not measured).
struct TutorialCompletedEvent final : public Vesk::Core::Events::IEvent
{
    TutorialCompletedEvent(Engine::Ptr<TutorialStepList> stepList, int32_t stepIndex, float duration)
        : StepList(std::move(stepList)), StepIndex(stepIndex), Duration(duration)
    {
    }

    Engine::Ptr<TutorialStepList> StepList;
    int32_t StepIndex = 0;
    float Duration = 0.0f;
};

/// The tutorial window opened with a conversion identifier; analytics reports it as a conversion.
struct EventTutorialTriggered final : public Vesk::Core::Events::IEvent
{
    explicit EventTutorialTriggered(std::string tutorialId) : TutorialId(std::move(tutorialId)) {}

    std::string TutorialId;
};

} // namespace Cogfront::Entities::Tutorial::Scripts
