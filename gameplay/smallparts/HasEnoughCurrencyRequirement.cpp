/*
 * Decides whether the player holds an amount of an int currency and announces balance changes that
 * leave enough of it. The amount comes from code through SetCurrencyAmount or from an asset
 * through ReadFields, and m_IsAuthored records which was used last. RegisterListeners waits for
 * the currency manager, whose arrival then subscribes to its change signal; UnregisterListeners
 * undoes both steps.
 */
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
    // Without this, CurrencyAmount would put the authored currency back in place of the one just
    // set.
    m_IsAuthored = false;
}

const Engine::Ptr<Vesk::CurrencySystem::CurrencyAmountInt>& HasEnoughCurrencyRequirement::CurrencyAmount() const
{
    // The authored currency is the one the database empties when it fails to load: the amount follows it.
    if (m_IsAuthored && m_CurrencyAmount->CurrencyDefinition() != m_AuthoredCurrency)
        m_CurrencyAmount =
            Engine::MakeObject<Vesk::CurrencySystem::CurrencyAmountInt>(m_AuthoredCurrency, m_CurrencyAmount->Value());
    return m_CurrencyAmount;
}

bool HasEnoughCurrencyRequirement::GetValue()
{
    Engine::Ptr<ICurrencyManager> manager;
    const auto& amount = CurrencyAmount();
    // The currency is tested first, so an amount without one is unmet before any service is looked
    // up.
    return amount->CurrencyDefinition() && AGame::TryGetService(manager) &&
           manager->HasEnoughCurrency(static_cast<const Vesk::CurrencySystem::ICurrencyAmount<>*>(amount.get()));
}

void HasEnoughCurrencyRequirement::RegisterListeners()
{
    AGame::OnServiceWeak<ICurrencyManager>(AGame::ServiceCallback<ICurrencyManager>::BindWeak(
        SharedAs<HasEnoughCurrencyRequirement>(), &HasEnoughCurrencyRequirement::OnCurrencyManagerRegistered));
}

void HasEnoughCurrencyRequirement::UnregisterListeners()
{
    // The pending wait is cancelled first, so a manager registered later does not subscribe this
    // object again. The callback must name the same object and method as the one in
    // RegisterListeners to match it.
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
    const auto& amount = CurrencyAmount();
    // A null pocket or one of another value type fails the cast and is ignored. For an amount of
    // 10, a change to 11 is announced and a change to 9 is not.
    if (typed && typed->Definition() == amount->CurrencyDefinition() && typed->Value() >= amount->Value())
        DispatchStateChanged();
}

void HasEnoughCurrencyRequirement::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ABoolRequirement::ReadFields(fields, context);
    context.ReadObject(fields, "_CurrencyAmount", [this, &context](const Engine::Json& amount) {
        // Clearing the member first keeps a second read from leaving the previous currency behind.
        m_AuthoredCurrency = nullptr;
        context.ReadReference(amount, "_Definition", m_AuthoredCurrency);
        int32_t value = 0;
        context.Read(amount, "_Value", value);
        // The amount gets its own reference to the currency, which is why CurrencyAmount later
        // compares it with the member.
        m_CurrencyAmount = Engine::MakeObject<Vesk::CurrencySystem::CurrencyAmountInt>(m_AuthoredCurrency, value);
        m_IsAuthored = true;
    });
}

} // namespace Cogfront
