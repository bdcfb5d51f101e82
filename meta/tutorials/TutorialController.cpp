/*
 * Adds screen anchors, spotlight softness, progress events and timing to the framework's tutorial
 * controller. ReadFields fills the anchors that ShowBubble later looks up by the step's bubble
 * position. Initialize starts the stopwatch and FinishTutorial reads and clears it. The overrides
 * for entering a step, showing the bubble and finishing do their own work first and call the
 * framework last, so the order inside them matters.
 */
#include "meta/tutorials/TutorialController.h"

#include <iterator>
#include <string>

#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "liveops/tutorials/TutorialBubbleController.h"
#include "liveops/tutorials/TutorialSpotlightController.h"
#include "liveops/tutorials/TutorialTemplateReferences.h"
#include "meta/tutorials/TutorialEvents.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Transform.h"

namespace Cogfront::Entities::Tutorial::Scripts
{

using Vesk::Core::GlobalManager::AGame;

namespace
{

// A position's name ("TopLeft") or number ("0"); false for anything else.
bool TutorialControllerParsePosition(const std::string& text, BubblePosition& position)
{
    // The index found here is cast to BubblePosition, so the names must stay in the order of that
    // type's values. Both "BotRight" and "3" give index 3. The match is exact, so "botright" or
    // "03" is refused.
    static constexpr const char* names[] = {"TopLeft", "TopRight", "MidRight", "BotRight",
                                            "BotLeft", "MidLeft",  "Center"};
    for (int32_t index = 0; index < static_cast<int32_t>(std::size(names)); ++index)
        if (text == names[index] || text == std::to_string(index))
        {
            position = static_cast<BubblePosition>(index);
            return true;
        }
    return false;
}

} // namespace

void TutorialController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATutorialController::ReadFields(fields, context);
    Vesk::Tutorials::TutorialTemplateReferences& parts = TemplateReferences();
    parts.Read(fields, "_DefaultScreenParent", context,
               [this](const Engine::Ptr<Engine::GameObject>& anchor) { m_DefaultScreenParent = anchor->transform(); });
    context.ReadObject(fields, "_ScreenPositionParents", [this, &parts, &context](const Engine::Json& anchors) {
        for (const auto& [key, value] : anchors.items())
        {
            static_cast<void>(value);
            BubblePosition position = BubblePosition::MidRight;
            if (!TutorialControllerParsePosition(key, position))
            {
                // A bad key costs only its own anchor: it is reported and the loop goes on with
                // the next one.
                context.MarkRead(anchors, key);
                context.NonFatalError(key, "is no BubblePosition (TopLeft, TopRight, MidRight, BotRight, BotLeft, "
                                           "MidLeft, Center or 0 to 6); left out");
                continue;
            }
            // The position is copied into the callback, so each anchor keeps its own key however
            // late its path is resolved. If "TopLeft" and "0" both appear, they write the same
            // entry and the last one resolved stays.
            parts.Read(anchors, key, context, [this, position](const Engine::Ptr<Engine::GameObject>& anchor) {
                m_ScreenPositionParents[position] = anchor->transform();
            });
        }
    });
}

void TutorialController::Initialize(FinishCallback onFinish)
{
    ATutorialController::Initialize(std::move(onFinish));
    _stopwatch = Engine::Stopwatch::StartNew();
}

void TutorialController::EnterStep(const Engine::Ptr<Vesk::Tutorials::ATutorialStep>& step)
{
    if (step == nullptr)
        return;
    // Sent before the framework enters the step, so listeners hear of it first, with the index as
    // it stands at this point.
    if (const auto events = AGame::GlobalEventAggregator())
        events->Trigger(TutorialStepEnteredEvent(TutorialStepList(), CurrentStepIndex()));
    ShowBubble(step);
    const auto gameStep = std::dynamic_pointer_cast<TutorialStep>(step);
    // The softness is set before the framework's entering, so it is in place by then. A step of
    // another type, or one without a spotlight, leaves the last value unchanged.
    if (gameStep != nullptr && gameStep->HasSpotlight() && Engine::IsAlive(TutorialSpotlight))
        TutorialSpotlight->SetFeather(gameStep->SpotlightFeather());
    ATutorialController::EnterStep(step);
}

void TutorialController::ShowBubble(const Engine::Ptr<Vesk::Tutorials::ATutorialStep>& step)
{
    if (Engine::IsAlive(BubbleController))
    {
        const auto gameStep = std::dynamic_pointer_cast<TutorialStep>(step);
        // A step that is not the game's own type has no bubble position to ask for, so it uses
        // MidRight.
        const BubblePosition position = gameStep != nullptr ? gameStep->GetBubblePosition() : BubblePosition::MidRight;
        const Engine::Ptr<Engine::Transform> bubble = BubbleController->transform();
        if (const Engine::Ptr<Engine::Transform> anchor = ScreenParentFor(position); Engine::IsAlive(anchor))
            bubble->SetParent(anchor, false);
        // Scale and position are reset after the change of parent, as they are relative to it;
        // this puts the bubble exactly on its anchor. Without a live anchor the bubble keeps its
        // parent but is still reset.
        bubble->SetLocalScale(Engine::Vector3::one());
        bubble->SetLocalPosition(Engine::Vector3::zero());
    }
    ATutorialController::ShowBubble(step);
}

Engine::Ptr<Engine::Transform> TutorialController::ScreenParentFor(BubblePosition position) const
{
    // The default covers a position with no entry. An entry that holds null is returned as it is,
    // and ShowBubble then leaves the parent alone.
    if (const auto found = m_ScreenPositionParents.find(position); found != m_ScreenPositionParents.end())
        return found->second;
    return m_DefaultScreenParent;
}

void TutorialController::FinishTutorial()
{
    // The duration is in milliseconds, so 2.5 seconds is reported as 2500, and it is 0 when no
    // stopwatch was started. It is read before the reset below, and the event goes out while the
    // list and index still describe the finished tutorial.
    const float duration = _stopwatch ? static_cast<float>(_stopwatch->ElapsedMilliseconds()) : 0.0f;
    if (const auto events = AGame::GlobalEventAggregator())
        events->Trigger(TutorialCompletedEvent(TutorialStepList(), CurrentStepIndex(), duration));
    // Stopped before the framework's finish: a chained list starts its own stopwatch from there.
    _stopwatch.reset();
    ATutorialController::FinishTutorial();
}

} // namespace Cogfront::Entities::Tutorial::Scripts
