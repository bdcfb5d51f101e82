#pragma once

#include <vector>

#include "platform/json/JsonFwd.h"
#include "platform/tween/Sequence.h"
#include "ui/tweens/segments/ITweenSegment.h"

namespace Engine
{
class AssetLoadContext;
} // namespace Engine

namespace Vesk::Tweens
{

/// An authored list of segments, built into a new sequence of the tween library each time. Copies are deep.
class TweenSequence : public ITweenTargetProvider
{
public:
    using SegmentList = std::vector<Engine::Ptr<ITweenSegment>>;

    TweenSequence() = default;
    /// A sequence of `segments`.
    explicit TweenSequence(SegmentList segments) : m_Segments(std::move(segments)) {}
    /// A deep copy of `other`.
    TweenSequence(const TweenSequence& other);
    TweenSequence& operator=(const TweenSequence&) = delete;

    /// The segments ("_Segments"), in the order they are added.
    const SegmentList& Segments() const { return m_Segments; }
    /// The segments, to change.
    SegmentList& Segments() { return m_Segments; }

    /// A new sequence with every present segment added in list order (no settings of its own).
    virtual Engine::Ptr<Engine::Sequence> CreateSequence() const;

    /// Reads "_Segments".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);

private:
    SegmentList m_Segments;
};

} // namespace Vesk::Tweens
