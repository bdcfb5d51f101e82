/*
 * Forwards each share reported by the multi-currency fly-in to the currency manager service, as a
 * change of the currency's display value. Both UpdateCurrency overloads run the base first, then
 * fetch the manager through CurrencyManager(); without one, the display value is left alone.
 */
#include "currency/flyin/GlobalMultiCurrencyChunksManager.h"

#include "core/globalmanager/AGame.h"
#include "currency/model/ACurrencyDefinition.h"

namespace Vesk::CurrencyFlyIn
{

using Core::GlobalManager::AGame;

void GlobalMultiCurrencyChunksManager::Awake()
{
    MultiCurrencyChunksManager::Awake();
    _currencyManager = AGame::Service<CurrencySystem::ICurrencyManager>();
}

// The definition's type, not the chunk's, picks the call: a whole chunk of 3 for a fractional
// currency is added as 3.0.
void GlobalMultiCurrencyChunksManager::UpdateCurrency(int32_t chunkSize, const DefinitionPtr& currencyDefinition)
{
    MultiCurrencyChunksManager::UpdateCurrency(chunkSize, currencyDefinition);
    auto* currencyManager = CurrencyManager();
    if (currencyManager == nullptr)
        return;
    // Whole chunks of a fractional currency (its gain flown in whole units) still move its display value.
    if (std::dynamic_pointer_cast<CurrencySystem::ACurrencyDefinition<double>>(currencyDefinition) != nullptr)
        currencyManager->AddToCurrencyDisplayValue<double>(currencyDefinition, static_cast<double>(chunkSize));
    else
        currencyManager->AddToCurrencyDisplayValue<int32_t>(currencyDefinition, chunkSize);
}

void GlobalMultiCurrencyChunksManager::UpdateCurrency(double chunkSize, const DefinitionPtr& currencyDefinition)
{
    MultiCurrencyChunksManager::UpdateCurrency(chunkSize, currencyDefinition);
    if (auto* currencyManager = CurrencyManager())
        currencyManager->AddToCurrencyDisplayValue<double>(currencyDefinition, chunkSize);
}

// Uses the cached service while it lives and looks it up again otherwise. The new result is tested
// as well, so callers get a live manager or null.
CurrencySystem::ICurrencyManager* GlobalMultiCurrencyChunksManager::CurrencyManager()
{
    const auto alive = [](const Engine::Ptr<CurrencySystem::ICurrencyManager>& manager) {
        const auto* object = dynamic_cast<const Engine::Object*>(manager.get());
        // A manager that is no Engine::Object has no life state to ask, so being non-null is
        // enough.
        return manager && (object == nullptr || object->IsAlive());
    };
    if (!alive(_currencyManager))
        _currencyManager = AGame::Service<CurrencySystem::ICurrencyManager>();
    return alive(_currencyManager) ? _currencyManager.get() : nullptr;
}

} // namespace Vesk::CurrencyFlyIn
