#pragma once

#include <vector>

#include "gameplay/utils/functions/MultiValueGrowthFunctionEntry.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"

namespace Cogfront
{

/// A value that grows with an index in stages (a stat by level): each entry grows it over its span of indices, up to
/// its RangeTo; past the last entry's RangeTo it no longer grows. A plain authored object, not an AFunction.
class MultiValueGrowthFunction : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    /// An authoring switch; evaluation does not read it.
    bool m_HasStartValue = true;
    float m_StartValue = 0.0f;
    std::vector<Engine::Ptr<MultiValueGrowthFunctionEntry>> m_Entries;

    /// Evaluate(`_StartValue`, index).
    float Evaluate(float index) const;
    /// The base value grown over the entries up to `index`. The multiplying kind multiplies once per started unit of
    /// span, but stops as soon as further products can no longer change the value, so a huge index under an
    /// unbounded entry ends quickly with the same result. Allocates nothing.
    float Evaluate(float baseValue, float index) const;

    /// Reads "_HasStartValue", "_StartValue" and "_Entries".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Cogfront
