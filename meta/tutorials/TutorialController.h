#pragma once

#include <map>
#include <optional>

#include "liveops/tutorials/ATutorialController.h"
#include "meta/tutorials/TutorialStep.h"
#include "meta/tutorials/TutorialStepList.h"
#include "platform/object/Object.h"
#include "platform/runtime/Stopwatch.h"

namespace Engine
{
class Transform;
} // namespace Engine

namespace Cogfront::Entities::Tutorial::Scripts
{

/// The game's tutorial controller: the framework's controller that places the bubble under its step's screen
/// anchor, softens the spotlight per step, reports each entered step and the finished tutorial with its duration.
class TutorialController final
    : public Vesk::Tutorials::ATutorialController<Scripts::TutorialStepList, Scripts::TutorialStep>
{
public:
    using ScreenPositionParents = std::map<BubblePosition, Engine::Ptr<Engine::Transform>>;

    /// The framework's start, then a new stopwatch for this list's duration.
    void Initialize(FinishCallback onFinish) override;
    /// Moves the bubble under the step's anchor (scale one, position zero), then the framework's show.
    void ShowBubble(const Engine::Ptr<Vesk::Tutorials::ATutorialStep>& step) override;

    /// The anchor of `position`: its own when configured, else the default parent.
    Engine::Ptr<Engine::Transform> ScreenParentFor(BubblePosition position) const;

    /// Reads the framework's fields, "_DefaultScreenParent" (the path of the anchor's object below the controller's)
    /// and "_ScreenPositionParents" (an object from a BubblePosition's name, or its number, to such a path).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// Authored set-up ("_DefaultScreenParent", "_ScreenPositionParents"), before the component is created.
    void SetDefaultScreenParent(Engine::Ptr<Engine::Transform> parent) { m_DefaultScreenParent = std::move(parent); }
    void SetScreenPositionParents(ScreenPositionParents parents) { m_ScreenPositionParents = std::move(parents); }

protected:
    /// Reports the step, shows its bubble, sets the spotlight's softness, then the framework's entering.
    void EnterStep(const Engine::Ptr<Vesk::Tutorials::ATutorialStep>& step) override;
    /// Reports the finished list with its duration, then the framework's finish (which may start the chained list).
    void FinishTutorial() override;

private:
    Engine::Ptr<Engine::Transform> m_DefaultScreenParent;
    ScreenPositionParents m_ScreenPositionParents;
    std::optional<Engine::Stopwatch> _stopwatch;
};

} // namespace Cogfront::Entities::Tutorial::Scripts
