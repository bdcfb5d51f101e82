#pragma once

#include <string>

#include "data/definitiontranslation/ASavedDefinition.h"
#include "gameplay/claiming/ChestVisualDefinition.h"
#include "platform/render/Sprite.h"
#include "presentation/localization/LocalizedString.h"

namespace Cogfront
{

/// Base of the chests described by a drop definition: an identifier that is also the saved one, a name, the sprites
/// of the claim window and the sprite of the chest as a reward.
class AChest : public Vesk::Saving::DefinitionTranslation::ASavedDefinition
{
public:
    /// "_UniqueID", "_ChestNameLocalized", "VisualDefinition", "_ChestSpriteReward" (a sprite, set in code).
    std::string m_UniqueID;
    Engine::Ptr<Vesk::Localization::LocalizedString> m_ChestNameLocalized;
    Engine::Ptr<ChestVisualDefinition> VisualDefinition;
    Engine::Ptr<Engine::Sprite> m_ChestSpriteReward;

    const std::string& UniqueID() const override { return m_UniqueID; }
    const std::string& SaveID() const override { return m_UniqueID; }
    void SetSaveID(std::string saveID) override { m_UniqueID = std::move(saveID); }
    const Engine::Ptr<Vesk::Localization::LocalizedString>& ChestNameLocalized() const { return m_ChestNameLocalized; }
    const Engine::Ptr<Engine::Sprite>& ChestSpriteItemReward() const { return m_ChestSpriteReward; }

    /// Reads the base's fields, "_UniqueID", "_ChestNameLocalized" and "VisualDefinition"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    AChest() = default;
};

} // namespace Cogfront
