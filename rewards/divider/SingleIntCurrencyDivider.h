#pragma once

#include <cstdint>
#include <vector>

#include "currency/model/ABaseCurrencyDefinition.h"
#include "platform/object/EnumRange.h"
#include "rewards/currency/CurrencyRewardInstance.h"
#include "rewards/divider/ARewardTypeDivider.h"

namespace Vesk::Rewards
{

/// Divides one int currency reward (of the currencies its filter lets through) over the buckets; units that land
/// in one bucket are summed into one instance.
class SingleIntCurrencyDivider : public ARewardTypeDivider<CurrencyRewards::CurrencyIntRewardInstance>
{
public:
    /// Which currencies the divider takes. Authored data stores the numbers.
    enum class CurrencyFilterMode : int32_t
    {
        NoFilter = 0,
        Whitelist = 1,
        Blacklist = 2,
    };

    CurrencyFilterMode m_FilterMode = CurrencyFilterMode::NoFilter;
    std::vector<Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>> m_Currencies;

    /// Whitelist: `currency` is in the list (an empty list takes none); Blacklist: it is not; otherwise true.
    bool ShouldApply(const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& currency) const;

    /// Reads the base's fields, "FilterMode" and "Currencies".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    bool Initialize(const Engine::Ptr<Interface::IRewardInstance>& originalRewardInstance, int32_t count,
                    const Engine::Ptr<RewardBucketList>& destList) override;
    /// A new instance of the remembered currency with `amount`, summed into the bucket's instance of that currency
    /// when it has one.
    void FillRewardInstance(int32_t index, int32_t amount, bool fromLeft) override;
    int32_t GetAvailableAmount() override;
    Engine::Ptr<RewardBucketList> CleanupAndReturnResult() override;

private:
    Engine::Ptr<CurrencyRewards::CurrencyIntRewardInstance> _currencyIntRewardInstance;
};

} // namespace Vesk::Rewards

template <> struct Engine::EnumRange<Vesk::Rewards::SingleIntCurrencyDivider::CurrencyFilterMode>
{
    static constexpr auto First = Vesk::Rewards::SingleIntCurrencyDivider::CurrencyFilterMode::NoFilter,
                          Last = Vesk::Rewards::SingleIntCurrencyDivider::CurrencyFilterMode::Blacklist;
};
