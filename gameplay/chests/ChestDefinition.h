#pragma once

#include <vector>

#include "data/definitiontranslation/SavedDefinition.h"
#include "gameplay/claiming/ChestVisualDefinition.h"
#include "platform/assets/ValidationResult.h"
#include "platform/object/Object.h"
#include "presentation/localization/LocalizedString.h"
#include "rewards/core/IRewardInstance.h"
#include "rewards/generators/ARewardGenerator.h"

namespace Cogfront
{

/// A chest: its name, the generator that rolls its contents and the sprites it is shown with. Saves store its unique
/// identifier. A chest without a generator is an authoring error.
class ChestDefinition : public Vesk::Saving::DefinitionTranslation::SavedDefinition, public Engine::IAuthoringValidation
{
public:
    /// "_NameLocalized", "_RewardGenerator", "_ChestVisual".
    Engine::Ptr<Vesk::Localization::LocalizedString> m_NameLocalized;
    Engine::Ptr<Vesk::Rewards::Generators::ARewardGenerator> m_RewardGenerator;
    Engine::Ptr<ChestVisualDefinition> m_ChestVisual;

    const Engine::Ptr<Vesk::Localization::LocalizedString>& NameLocalized() const { return m_NameLocalized; }
    const Engine::Ptr<Vesk::Rewards::Generators::ARewardGenerator>& RewardGenerator() const
    {
        return m_RewardGenerator;
    }
    const Engine::Ptr<ChestVisualDefinition>& ChestVisual() const { return m_ChestVisual; }

    /// A simplified roll of the generator, with the context of the registered generator context provider (if any);
    /// an empty instance when the roll fails. Without a generator: the error is logged and the reward is empty.
    Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> GenerateReward() const;
    /// Every generator of the generator translator (the choice list when authoring).
    static std::vector<Engine::Ptr<Vesk::Rewards::Generators::ARewardGenerator>> GetAllRewardGenerators();

    void ValidateAuthoring(Engine::ValidationResult& result) const override;
    /// Reads the base's fields and the three above.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Cogfront
