#pragma once

#include "platform/object/Object.h"

namespace Engine
{
class Prefab;
} // namespace Engine

namespace Vesk::InfoBubbles
{

/// What a bubble is shown from: the bubble template and its optional time-out.
class IInfoBubbleDefinition
{
public:
    virtual ~IInfoBubbleDefinition() = default;
    /// The bubble template (its root holds an info-bubble controller); none when unset.
    virtual Engine::Ptr<Engine::Prefab> Template() const = 0;
    /// Whether the bubble hides itself after `ShowDuration`.
    virtual bool HideAfterTime() const = 0;
    /// Seconds of game time the bubble stays when it hides itself.
    virtual float ShowDuration() const = 0;
};

} // namespace Vesk::InfoBubbles
