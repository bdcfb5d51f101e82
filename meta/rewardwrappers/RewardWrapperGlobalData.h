#pragma once

#include "data/globaldata/AGlobalDataObject.h"
#include "meta/rewardwrappers/RewardWrapperVisualDefinition.h"

namespace Cogfront
{

/// The game's two kinds of wrapped rewards, blueprints and items. One asset of global data.
class RewardWrapperGlobalData : public Vesk::Data::AGlobalDataObject<RewardWrapperGlobalData>
{
public:
    using DefinitionPtr = Engine::Ptr<RewardWrapperVisualDefinition>;

    /// Authored as "_Blueprints" and "_Items".
    DefinitionPtr m_Blueprints;
    DefinitionPtr m_Items;

    /// The kinds of the loaded asset; none without it.
    static DefinitionPtr Blueprints();
    static DefinitionPtr Items();

    /// Reads the two references.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Cogfront
