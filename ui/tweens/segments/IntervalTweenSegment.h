#pragma once

#include "platform/assets/ScriptableObject.h"
#include "ui/tweens/segments/ITweenSegment.h"

namespace Vesk::Tweens
{

/// Where an interval segment adds its interval.
enum class IntervalOperation
{
    /// At the end.
    AppendInterval = 0,
    /// At the start.
    PrependInterval = 1,
};

/// A segment adding an empty interval.
class IntervalTweenSegment : public Engine::Object,
                             public ITweenSegment,
                             public IDirectTweenSegment,
                             public IPresetTweenSegment,
                             public Engine::IAssetFieldReader
{
public:
    IntervalTweenSegment() = default;
    /// An interval of `interval` seconds added by `operation`.
    explicit IntervalTweenSegment(float interval, IntervalOperation operation = IntervalOperation::AppendInterval)
        : m_Operation(operation), m_Interval(interval)
    {
    }
    IntervalTweenSegment(const IntervalTweenSegment& other);
    IntervalTweenSegment& operator=(const IntervalTweenSegment&) = delete;

    /// Adds the interval at the end or the start. ArgumentOutOfRangeException for an unknown operation.
    void AddToSequence(const Engine::Ptr<Engine::Sequence>& sequence) override;
    /// The same; the target is not used.
    void AddToSequence(const Engine::Ptr<Engine::Sequence>& sequence, const Engine::Ptr<Engine::Object>& target);
    Engine::Ptr<ITweenSegment> GetCopy() const override { return Engine::MakeObject<IntervalTweenSegment>(*this); }

    /// Reads "_Operation" and "_Interval" (seconds; a negative one fails the asset).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    IntervalOperation m_Operation = IntervalOperation::AppendInterval;
    float m_Interval = 0.0f;
};

} // namespace Vesk::Tweens
