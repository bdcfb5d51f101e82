/*
 * Passes the amount as a raw pointer to the manager's untyped check, which forwards to the global
 * wallet; an unset amount counts as held.
 */
#include "currency/model/HasEnoughCurrencyCondition.h"

#include "core/globalmanager/AGame.h"
#include "currency/model/ICurrencyManager.h"

namespace Vesk::CurrencySystem
{

bool HasEnoughCurrencyCondition::GetValue()
{
    Engine::Ptr<ICurrencyManager> manager;
    if (!Core::GlobalManager::AGame::TryGetService(manager))
        return false;
    return manager->HasEnoughCurrency(static_cast<const ICurrencyAmount<>*>(m_CurrencyAmount.get()));
}

} // namespace Vesk::CurrencySystem
