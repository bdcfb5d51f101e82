#pragma once

#include "currency/model/CurrencyAmount.h"
#include "currency/model/Wallet.h"
#include "platform/object/Object.h"
#include "progression/unlockables/ABoolRequirement.h"

namespace Vesk::CurrencySystem
{
class ICurrencyManager;
} // namespace Vesk::CurrencySystem

namespace Cogfront
{

/// Met while the player holds an amount of an int currency.
class HasEnoughCurrencyRequirement : public Vesk::Unlockables::ABoolRequirement
{
public:
    /// Whether the currency manager holds the amount; false without one.
    bool GetValue() override;
    /// Listens to the balance once the currency manager is registered.
    void RegisterListeners() override;
    void UnregisterListeners() override;

    /// The amount set, else the authored one.
    const Engine::Ptr<Vesk::CurrencySystem::CurrencyAmountInt>& CurrencyAmount() const;
    void SetCurrencyAmount(Engine::Ptr<Vesk::CurrencySystem::ABaseCurrencyDefinition> currency, int32_t value);

    /// Reads "_ActivationRule" and "_CurrencyAmount" ({"_Definition": reference, "_Value": int}).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    void OnCurrencyManagerRegistered(Engine::Ptr<Vesk::CurrencySystem::ICurrencyManager> manager);
    void OnCurrencyChanged(Vesk::CurrencySystem::ACurrencyPocket<>* pocket,
                           const Vesk::CurrencySystem::ICurrencyChange* change);

    mutable Engine::Ptr<Vesk::CurrencySystem::CurrencyAmountInt> m_CurrencyAmount =
        Engine::MakeObject<Vesk::CurrencySystem::CurrencyAmountInt>();
    // The authored form, read where the database can empty the currency when it fails to load.
    Engine::Ptr<Vesk::CurrencySystem::ABaseCurrencyDefinition> m_AuthoredCurrency;
    bool m_IsAuthored = false;
};

} // namespace Cogfront
