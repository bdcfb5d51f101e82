#include "meta/tutorials/AddCurrencyAction.h"

#include "core/globalmanager/AGame.h"
#include "currency/model/ABaseCurrencyDefinition.h"
#include "currency/model/CurrencyAmountField.h"
#include "currency/model/ICurrencyManager.h"
#include "platform/assets/AssetLoadContext.h"

namespace Cogfront::Entities::Tutorial::Scripts
{

void AddCurrencyAction::Execute()
{
    Engine::Ptr<Vesk::CurrencySystem::ICurrencyManager> currencies;
    if (m_CurrencyAmount == nullptr || !Vesk::Core::GlobalManager::AGame::TryGetService(currencies))
        return;
    currencies->AddCurrency(*m_CurrencyAmount, Vesk::Saving::Dirty::DirtyFlag::OnEndOfFrame);
}

void AddCurrencyAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATutorialAction::ReadFields(fields, context);
    context.ReadObject(fields, "_CurrencyAmount", [this, &context](const Engine::Json& amount) {
        Engine::Ptr<Vesk::CurrencySystem::ABaseCurrencyDefinition> currency;
        double value = 0.0;
        context.ReadReference(amount, "_Definition", currency);
        context.Read(amount, "_Value", value);
        if (currency == nullptr)
        {
            context.NonFatalError("_CurrencyAmount", "names no currency; left unchanged");
            return;
        }
        m_CurrencyAmount = Vesk::CurrencySystem::CurrencyAmountField(std::move(currency), value).ToCurrencyAmount();
    });
}

} // namespace Cogfront::Entities::Tutorial::Scripts
