#pragma once

#include <string>

#include "data/definitiontranslation/ASavedDefinition.h"
#include "meta/rewardwrappers/RewardWrapperSkin.h"

namespace Cogfront
{

/// One skinned kind of wrapped reward: an identifier that is also the saved one, and the skin it is drawn with. Its
/// title and sprites are the skin's; without a skin there are none.
class RewardWrapperVisualDefinition : public Vesk::Saving::DefinitionTranslation::ASavedDefinition
{
public:
    /// "_UniqueID", "_RewardWrapperSkin".
    std::string m_UniqueID;
    Engine::Ptr<ABaseRewardWrapperSkin> m_RewardWrapperSkin;

    const std::string& UniqueID() const override { return m_UniqueID; }
    const std::string& SaveID() const override { return m_UniqueID; }
    void SetSaveID(std::string saveID) override { m_UniqueID = std::move(saveID); }
    const Engine::Ptr<ABaseRewardWrapperSkin>& RewardWrapperSkin() const { return m_RewardWrapperSkin; }

    /// The skin's title; empty without a skin.
    std::string RewardTitle() const;
    /// The skin's lookups; false without a skin.
    bool TryGetSprite(const Engine::Ptr<Vesk::VisualPresets::SpriteVisualID>& id,
                      Engine::Ptr<Engine::Sprite>& sprite) const;
    bool TryGetSpriteName(const Engine::Ptr<Vesk::VisualPresets::SpriteNameVisualID>& id, std::string& name) const;
    /// The skin's sprite or its default; none, with a warning, without a skin.
    Engine::Ptr<Engine::Sprite> GetSprite(const Engine::Ptr<Vesk::VisualPresets::SpriteVisualID>& id) const;
    /// The skin's name or its default; empty, with a warning, without a skin.
    std::string GetSpriteName(const Engine::Ptr<Vesk::VisualPresets::SpriteNameVisualID>& id) const;

    /// Reads the base's fields, "_UniqueID" and "_RewardWrapperSkin"; a missing skin is reported with the asset and
    /// the field.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    bool HasSkin(const char* lookup) const;
};

} // namespace Cogfront
