/*
 * Rolls a chest's contents through its reward generator, and loads and checks the authored data
 * that the roll depends on. ReadFields fills the generator and visual references, and
 * ValidateAuthoring reports a chest left without a generator. GenerateReward still meets such a
 * chest at run time with a logged error and an empty reward.
 */
#include "gameplay/chests/ChestDefinition.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "presentation/localization/LocalizedStringJson.h"
#include "rewards/core/EmptyRewardInstance.h"
#include "rewards/generators/IRewardGeneratorContextProvider.h"
#include "rewards/generators/RewardGeneratorDefinitionsTranslator.h"

namespace Cogfront
{

Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> ChestDefinition::GenerateReward() const
{
    if (!m_RewardGenerator)
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<ChestDefinition>() + "Chest '" + UniqueID() +
                         "' has no reward generator - it holds nothing");
        // An empty instance instead of null lets the caller hand the result straight to the global
        // claimer.
        return Engine::MakeObject<Vesk::Rewards::EmptyRewardInstance>();
    }
    // Stays null when no provider is registered; the generator is then called with a null context.
    Engine::Ptr<Vesk::Rewards::Generators::IRewardGeneratorContext> context;
    Engine::Ptr<Vesk::Rewards::Generators::IRewardGeneratorContextProvider> provider;
    if (Vesk::Core::GlobalManager::AGame::TryGetService(provider) && provider)
        context = provider->GetContext();
    // Nothing is cached here, so a caller that needs the same contents twice must keep the
    // returned instance, as ChestRewardClaimer does for its claim window.
    return m_RewardGenerator->GenerateReward(true, context);
}

std::vector<Engine::Ptr<Vesk::Rewards::Generators::ARewardGenerator>> ChestDefinition::GetAllRewardGenerators()
{
    if (const auto translator = Vesk::Rewards::Generators::RewardGeneratorDefinitionsTranslator::Instance())
        return translator->Definitions();
    return {};
}

void ChestDefinition::ValidateAuthoring(Engine::ValidationResult& result) const
{
    if (!m_RewardGenerator)
        result.AddError("Chest has no reward generator!");
}

void ChestDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    SavedDefinition::ReadFields(fields, context);
    Vesk::Localization::LocalizedStringJson::Read(fields, "_NameLocalized", context, m_NameLocalized);
    context.ReadReference(fields, "_RewardGenerator", m_RewardGenerator);
    context.ReadReference(fields, "_ChestVisual", m_ChestVisual);
}

} // namespace Cogfront
