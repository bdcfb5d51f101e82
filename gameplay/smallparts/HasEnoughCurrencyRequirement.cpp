#include "gameplay/smallparts/HasEnoughCurrencyRequirement.h"

#include "core/globalmanager/AGame.h"
#include "currency/model/ACurrencyPocket.h"
#include "currency/model/ICurrencyManager.h"
#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;
using Vesk::CurrencySystem::ICurrencyManager;

void HasEnoughCurrencyRequirement::SetCurrencyAmount(
    Engine::Ptr<Vesk::CurrencySystem::ABaseCurrencyDefinition> currency, int32_t value)
{
    m_CurrencyAmount = Engine::MakeObject<Vesk::CurrencySystem::CurrencyAmountInt>(std::move(currency), value);
}

bool HasEnoughCurrencyRequirement::GetValue()
{
    Engine::Ptr<ICurrencyManager> manager;
    return m_CurrencyAmount->CurrencyDefinition() && AGame::TryGetService(manager) &&
           manager->HasEnoughCurrency(
               static_cast<const Vesk::CurrencySystem::ICurrencyAmount<>*>(m_CurrencyAmount.get()));
}

void HasEnoughCurrencyRequirement::RegisterListeners()
{
    AGame::OnServiceWeak<ICurrencyManager>(AGame::ServiceCallback<ICurrencyManager>::BindWeak(
        SharedAs<HasEnoughCurrencyRequirement>(), &HasEnoughCurrencyRequirement::OnCurrencyManagerRegistered));
}

void HasEnoughCurrencyRequirement::UnregisterListeners()
{
    AGame::CancelOnServiceWeak<ICurrencyManager>(AGame::ServiceCallback<ICurrencyManager>::Bind(
        this, &HasEnoughCurrencyRequirement::OnCurrencyManagerRegistered));
    Engine::Ptr<ICurrencyManager> manager;
    if (AGame::TryGetService(manager) && manager->SignalOnCurrencyChange())
        manager->SignalOnCurrencyChange()->RemoveListener(Vesk::CurrencySystem::Wallet::ChangeSignal::Callback::Bind(
            this, &HasEnoughCurrencyRequirement::OnCurrencyChanged));
}

void HasEnoughCurrencyRequirement::OnCurrencyManagerRegistered(Engine::Ptr<ICurrencyManager> manager)
{
    if (manager && manager->SignalOnCurrencyChange())
        manager->SignalOnCurrencyChange()->AddListener(Vesk::CurrencySystem::Wallet::ChangeSignal::Callback::BindWeak(
            SharedAs<HasEnoughCurrencyRequirement>(), &HasEnoughCurrencyRequirement::OnCurrencyChanged));
}

void HasEnoughCurrencyRequirement::OnCurrencyChanged(Vesk::CurrencySystem::ACurrencyPocket<>* pocket,
                                                     const Vesk::CurrencySystem::ICurrencyChange*)
{
    // Only a balance that still suffices is announced; a change below the amount keeps the requirement unmet.
    const auto* typed = dynamic_cast<Vesk::CurrencySystem::ACurrencyPocket<int32_t>*>(pocket);
    if (typed && typed->Definition() == m_CurrencyAmount->CurrencyDefinition() &&
        typed->Value() >= m_CurrencyAmount->Value())
        DispatchStateChanged();
}

void HasEnoughCurrencyRequirement::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ABoolRequirement::ReadFields(fields, context);
    context.ReadObject(fields, "_CurrencyAmount", [this, &context](const Engine::Json& amount) {
        Engine::Ptr<Vesk::CurrencySystem::ABaseCurrencyDefinition> currency;
        int32_t value = 0;
        context.ReadReference(amount, "_Definition", currency);
        context.Read(amount, "_Value", value);
        SetCurrencyAmount(std::move(currency), value);
    });
}

} // namespace Cogfront
