#pragma once

#include <cstdint>

#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/object/EnumRange.h"

namespace Vesk::Rewards::Generators
{

/// How the generator displays show a generator's rewards. Authored data stores the numbers.
enum class DisplayStrategyType : int32_t
{
    Expanded = 0,
    Compact = 1,
};

} // namespace Vesk::Rewards::Generators

template <> struct Engine::EnumRange<Vesk::Rewards::Generators::DisplayStrategyType>
{
    static constexpr auto First = Vesk::Rewards::Generators::DisplayStrategyType::Expanded,
                          Last = Vesk::Rewards::Generators::DisplayStrategyType::Compact;
};

namespace Vesk::Rewards::Generators
{

/// The display settings of a generator.
struct GeneratorDisplayStrategy
{
    DisplayStrategyType m_DefaultDisplayStrategy = DisplayStrategyType::Expanded;

    /// "_DefaultDisplayStrategy".
    DisplayStrategyType DefaultDisplayStrategy() const { return m_DefaultDisplayStrategy; }

    /// Reads "_DefaultDisplayStrategy".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
    {
        context.Read(fields, "_DefaultDisplayStrategy", m_DefaultDisplayStrategy,
                     Engine::AssetLoadContext::OutOfRange::FailsAsset);
    }
};

} // namespace Vesk::Rewards::Generators
