/*
 * Adds a currency amount that is either handed in by a setter or read from authored fields.
 * Reading keeps the authored currency and number as separate parts, and Execute asks for the
 * finished amount just before passing it to the currency manager.
 */
#include "meta/tutorials/AddCurrencyAction.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "currency/model/ABaseCurrencyDefinition.h"
#include "currency/model/CurrencyAmountField.h"
#include "currency/model/ICurrencyManager.h"
#include "platform/assets/AssetLoadContext.h"

namespace Cogfront::Entities::Tutorial::Scripts
{

Engine::Ptr<Vesk::CurrencySystem::ICurrencyAmount<>> AddCurrencyAction::CurrencyAmount() const
{
    // An amount that was set wins over the authored one. With neither, this returns null, which
    // Execute takes as nothing to add.
    if (m_CurrencyAmount != nullptr || !m_IsAuthored)
        return m_CurrencyAmount;
    return Vesk::CurrencySystem::CurrencyAmountField(m_AuthoredCurrency, m_AuthoredValue).ToCurrencyAmount();
}

void AddCurrencyAction::Execute()
{
    Engine::Ptr<Vesk::CurrencySystem::ICurrencyManager> currencies;
    if (!Vesk::Core::GlobalManager::AGame::TryGetService(currencies))
        return;
    const Engine::Ptr<Vesk::CurrencySystem::ICurrencyAmount<>> amount = CurrencyAmount();
    if (amount == nullptr)
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<AddCurrencyAction>() + "No currency amount: nothing added");
        return;
    }
    currencies->AddCurrency(*amount, Vesk::Saving::Dirty::DirtyFlag::OnEndOfFrame);
}

void AddCurrencyAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATutorialAction::ReadFields(fields, context);
    context.ReadObject(fields, "_CurrencyAmount", [this, &context](const Engine::Json& amount) {
        // Marks that authored parts were read, so an action without them yields null instead of an
        // amount built from no currency and 0.0.
        m_IsAuthored = true;
        context.ReadReference(amount, "_Definition", m_AuthoredCurrency);
        context.Read(amount, "_Value", m_AuthoredValue);
    });
}

} // namespace Cogfront::Entities::Tutorial::Scripts
