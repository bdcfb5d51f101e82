#include "currency/flyin/GlobalMultiCurrencyChunksManager.h"

#include "core/globalmanager/AGame.h"

namespace Vesk::CurrencyFlyIn
{

using Core::GlobalManager::AGame;

void GlobalMultiCurrencyChunksManager::Awake()
{
    MultiCurrencyChunksManager::Awake();
    _currencyManager = AGame::Service<CurrencySystem::ICurrencyManager>();
}

void GlobalMultiCurrencyChunksManager::UpdateCurrency(int32_t chunkSize, const DefinitionPtr& currencyDefinition)
{
    MultiCurrencyChunksManager::UpdateCurrency(chunkSize, currencyDefinition);
    if (auto* currencyManager = CurrencyManager())
        currencyManager->AddToCurrencyDisplayValue<int32_t>(currencyDefinition, chunkSize);
}

void GlobalMultiCurrencyChunksManager::UpdateCurrency(double chunkSize, const DefinitionPtr& currencyDefinition)
{
    MultiCurrencyChunksManager::UpdateCurrency(chunkSize, currencyDefinition);
    if (auto* currencyManager = CurrencyManager())
        currencyManager->AddToCurrencyDisplayValue<double>(currencyDefinition, chunkSize);
}

CurrencySystem::ICurrencyManager* GlobalMultiCurrencyChunksManager::CurrencyManager()
{
    const auto alive = [](const Engine::Ptr<CurrencySystem::ICurrencyManager>& manager) {
        const auto* object = dynamic_cast<const Engine::Object*>(manager.get());
        return manager && (object == nullptr || object->IsAlive());
    };
    if (!alive(_currencyManager))
        _currencyManager = AGame::Service<CurrencySystem::ICurrencyManager>();
    return alive(_currencyManager) ? _currencyManager.get() : nullptr;
}

} // namespace Vesk::CurrencyFlyIn
