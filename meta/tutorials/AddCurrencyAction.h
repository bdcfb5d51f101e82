#pragma once

#include "currency/model/ICurrencyAmount.h"
#include "liveops/tutorials/ATutorialAction.h"
#include "platform/object/Object.h"

namespace Cogfront::Entities::Tutorial::Scripts
{

/// Adds an amount to the player's balance through the currency manager, saved at the end of the frame; nothing
/// without the manager or the amount.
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

private:
    Engine::Ptr<Vesk::CurrencySystem::ICurrencyAmount<>> m_CurrencyAmount;
};

} // namespace Cogfront::Entities::Tutorial::Scripts
