#pragma once

#include <cstdint>

#include "gameplay/utils/functions/ARangeListElement.h"
#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

/// One stage of a growth function: how the value grows over the span of indices up to RangeTo.
class MultiValueGrowthFunctionEntry : public ARangeListElement
{
public:
    /// How the stage grows the value.
    enum class AdditionType : int32_t
    {
        /// Adds `_Increment` per index.
        SimpleIncrement = 0,
        /// Adds `_BaseValueMultiplier` × the base value per index.
        BaseValueMultiplier = 1,
        /// Multiplies by `_Multiplier` once per started index.
        Multiplier = 2,
    };

    AdditionType m_CurrentType = AdditionType::SimpleIncrement;
    float m_Increment = 0.0f;
    float m_BaseValueMultiplier = 0.0f;
    float m_Multiplier = 0.0f;

    AdditionType CurrentType() const { return m_CurrentType; }
    float Increment() const { return m_Increment; }
    float BaseValueMultiplier() const { return m_BaseValueMultiplier; }
    float Multiplier() const { return m_Multiplier; }

    /// Reads "_RangeTo", "_CurrentType", "_Increment", "_BaseValueMultiplier" and "_Multiplier".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Cogfront

template <> struct Engine::EnumRange<Cogfront::MultiValueGrowthFunctionEntry::AdditionType>
{
    static constexpr auto First = Cogfront::MultiValueGrowthFunctionEntry::AdditionType::SimpleIncrement,
                          Last = Cogfront::MultiValueGrowthFunctionEntry::AdditionType::Multiplier;
};
