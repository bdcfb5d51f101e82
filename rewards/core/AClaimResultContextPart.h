#pragma once

#include "platform/math/Vector3.h"
#include "platform/object/Object.h"

namespace Engine
{
class Transform;
} // namespace Engine

namespace Vesk::Rewards
{

/// One after-effect of a claim still to be shown (a display value to animate, a window to open later), played by
/// the context's visual claim.
class AClaimResultContextPart : public Engine::Object
{
public:
    /// True when this part took `other` in, so that `other` need not be kept.
    virtual bool TryMerge(const Engine::Ptr<AClaimResultContextPart>& other) = 0;
    /// Plays the after-effect from a scene transform (which may be missing).
    virtual void PerformVisualClaim(const Engine::Ptr<Engine::Transform>& sourceRoot) = 0;
    /// Plays the after-effect from a screen position.
    virtual void PerformVisualClaim(Engine::Vector3 sourceScreenPos) = 0;

protected:
    AClaimResultContextPart() = default;
};

} // namespace Vesk::Rewards
