#pragma once

#include <cstdint>
#include <vector>

#include "gameplay/utils/functions/AFunction.h"

namespace Cogfront
{

/// A continuous broken line: `_YShift` up to the first segment's start, then each segment's slope from its start on;
/// the last segment extends without bound. The segments are kept ascending by start (as CompareTo orders them);
/// evaluation walks them in stored order.
class PiecewiseContinuousLinearFunction : public AFunction
{
public:
    /// One segment: its start and the slope inside it.
    class SegmentEntry : public Engine::Object, public Engine::IAssetFieldReader
    {
    public:
        /// A segment starting at `fromValue` with slope 0.
        explicit SegmentEntry(float fromValue = 0.0f) : m_FromValue(fromValue) {}

        float m_FromValue = 0.0f;
        float m_Increment = 0.0f;

        float FromValue() const { return m_FromValue; }
        float Increment() const { return m_Increment; }
        /// 0 for the same segment, 1 against none, else the starts compared (NaN first).
        int32_t CompareTo(const SegmentEntry* other) const;
        /// Reads "_FromValue" and "_Increment".
        void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    };

    std::vector<Engine::Ptr<SegmentEntry>> m_Segments;
    float m_YShift = 0.0f;

    float Evaluate(float x) const override;
    /// Reads "_Segments" and "_YShift".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Cogfront
