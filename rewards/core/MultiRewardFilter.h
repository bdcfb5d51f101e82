#pragma once

#include <cstdint>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/EnumRange.h"
#include "rewards/core/IRewardFilter.h"

namespace Vesk::Rewards::Filters
{

/// Joins filters by and or or, asking them in order until the answer is decided.
class MultiRewardFilter : public Engine::Object, public IRewardFilter, public Engine::IAssetFieldReader
{
public:
    enum class Operation : int32_t
    {
        And = 0,
        Or = 1,
    };

    Operation operation = Operation::And;
    std::vector<Engine::Ptr<IRewardFilter>> filters;

    /// And: every filter passes (none: true). Or: some filter passes (none: false). Another operation throws
    /// ArgumentOutOfRangeException.
    bool Evaluate(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) const override;
    /// Reads "operation" (an operation outside the enumeration fails the asset) and "filters" (null entries are
    /// reported and left out).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Vesk::Rewards::Filters

template <> struct Engine::EnumRange<Vesk::Rewards::Filters::MultiRewardFilter::Operation>
{
    static constexpr auto First = Vesk::Rewards::Filters::MultiRewardFilter::Operation::And;
    static constexpr auto Last = Vesk::Rewards::Filters::MultiRewardFilter::Operation::Or;
};
