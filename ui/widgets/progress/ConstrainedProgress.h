#pragma once

#include <string>
#include <string_view>

#include "platform/json/JsonFwd.h"

namespace Engine
{
class AssetLoadContext;
}

namespace Vesk::CustomUI
{

/// The clamp of a progress value that progress controllers and bars share: on or off, and the range it keeps to.
class ConstrainedProgress
{
public:
    bool Constrain() const { return m_Constrain; }
    void SetConstrain(bool constrain) { m_Constrain = constrain; }
    float RangeMin() const { return m_RangeMin; }
    float RangeMax() const { return m_RangeMax; }
    void SetRange(float min, float max);

protected:
    ConstrainedProgress() = default;
    ~ConstrainedProgress() = default;

    /// `progress` clamped to the range when constrained, else as given.
    float Constrained(float progress) const;
    /// Reads the switch under `constrainKey` and the range {"x": min, "y": max} under `rangeKey`. A reversed or
    /// non-finite range would make every clamp meaningless: it is logged as "[<logName>] Invalid range on <owner>,
    /// keeping <min>..<max>" and the range already set stays.
    void ReadConstraint(const Engine::Json& fields, Engine::AssetLoadContext& context, std::string_view constrainKey,
                        std::string_view rangeKey, const std::string& logName, const std::string& owner);

private:
    bool m_Constrain = true;
    float m_RangeMin = 0.0f;
    float m_RangeMax = 1.0f;
};

} // namespace Vesk::CustomUI
