#pragma once

#include "currency/model/CurrencyAmountField.h"
#include "currency/model/ICurrencyAmount.h"
#include "liveops/tutorials/ATutorialAction.h"
#include "platform/object/Object.h"

namespace Cogfront::Entities::Tutorial::Scripts
{

/// Adds an amount to the player's balance through the currency manager, saved at the end of the frame; nothing
/// without the manager, and an amount without a currency is logged and adds nothing.
class AddCurrencyAction final : public Vesk::Tutorials::ATutorialAction
{
public:
    void Execute() override;
    /// Reads "_CurrencyAmount": {"_Definition": currency reference, "_Value": number}.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    void SetCurrencyAmount(Engine::Ptr<Vesk::CurrencySystem::ICurrencyAmount<>> amount)
    {
        m_CurrencyAmount = std::move(amount);
    }
    /// The amount added: the one set, else the authored one (none without its currency).
    Engine::Ptr<Vesk::CurrencySystem::ICurrencyAmount<>> CurrencyAmount() const;

private:
    Engine::Ptr<Vesk::CurrencySystem::ICurrencyAmount<>> m_CurrencyAmount;
    // The authored form: a reference may resolve after this asset has loaded, so it is kept here and the amount made
    // when needed.
    Engine::Ptr<Vesk::CurrencySystem::ABaseCurrencyDefinition> m_AuthoredCurrency;
    double m_AuthoredValue = 0.0;
    bool m_IsAuthored = false;
};

} // namespace Cogfront::Entities::Tutorial::Scripts
