#pragma once

#include "platform/object/Object.h"

namespace Engine
{
class Transform;
} // namespace Engine

namespace Cogfront::Entities::Tutorials
{

/// The level scene's animated hand that shows a tutorial drag; the level scene handler holds it for the tutorials.
class ITutorialHandGuideController
{
public:
    virtual ~ITutorialHandGuideController() = default;

    /// Starts showing a drag from `origin` to `target`, again and again until terminated.
    virtual void InitializeDragGuide(const Engine::Ptr<Engine::Transform>& origin,
                                     const Engine::Ptr<Engine::Transform>& target) = 0;
    /// Stops the guide and hides it at once; harmless when it is not running.
    virtual void TerminateDragGuide() = 0;
};

} // namespace Cogfront::Entities::Tutorials
