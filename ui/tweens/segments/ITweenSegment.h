#pragma once

// The roles of tween segments: one step of an authored animation, and the markers that tell where a kind fits.

#include <vector>

#include "platform/object/Object.h"
#include "platform/tween/Sequence.h"
#include "ui/tweens/TweenInterfaces.h"

namespace Vesk::Tweens
{

/// One step of an authored animation: adds itself to a sequence under construction.
class ITweenSegment : public ITweenTargetProvider
{
public:
    /// Adds the segment to `sequence`.
    virtual void AddToSequence(const Engine::Ptr<Engine::Sequence>& sequence) = 0;
    /// A deep copy of the same runtime type (the objects and assets it names are shared).
    virtual Engine::Ptr<ITweenSegment> GetCopy() const = 0;
};

/// Marker of segments that may stand in a component's own list (they may name scene objects directly).
class IDirectTweenSegment
{
public:
    virtual ~IDirectTweenSegment() = default;
};

/// Marker of segments that may stand in an authored preset (they reach objects only through references).
class IPresetTweenSegment
{
public:
    virtual ~IPresetTweenSegment() = default;
};

/// A segment holding nested segments.
class IParentTweenSegment
{
public:
    virtual ~IParentTweenSegment() = default;
    /// The nested segments.
    virtual std::vector<Engine::Ptr<ITweenSegment>> GetChildSegments() const = 0;
};

/// Adds every present segment of `segments` to `sequence`, in list order.
inline void AddSegments(const std::vector<Engine::Ptr<ITweenSegment>>& segments,
                        const Engine::Ptr<Engine::Sequence>& sequence)
{
    for (const auto& segment : segments)
        if (segment)
            segment->AddToSequence(sequence);
}

namespace TweenSegmentExtensions
{
/// A deep copy of `segment`; none for none.
inline Engine::Ptr<ITweenSegment> GetCopy(const Engine::Ptr<ITweenSegment>& segment)
{
    return segment ? segment->GetCopy() : nullptr;
}
/// A deep copy of `segment` as its own kind; none for none.
template <class TSegment> Engine::Ptr<TSegment> GetCopy(const Engine::Ptr<TSegment>& segment)
{
    return segment ? std::dynamic_pointer_cast<TSegment>(segment->GetCopy()) : nullptr;
}
} // namespace TweenSegmentExtensions

} // namespace Vesk::Tweens
