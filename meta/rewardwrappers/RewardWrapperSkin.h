#pragma once

// The look of a reward shown as a number of items of one skinned kind: its title, sprites and sprite names by
// visual id, each with a default.

#include <map>
#include <string>

#include "platform/assets/ScriptableObject.h"
#include "presentation/visualpresets/VisualIDs.h"

namespace Engine
{
class Sprite;
} // namespace Engine

namespace Vesk::Localization
{
class LocalizedString;
} // namespace Vesk::Localization

namespace Cogfront
{

class ABaseRewardWrapperSkin : public Engine::ScriptableObject
{
public:
    using SpriteMap = std::map<Engine::Ptr<Vesk::VisualPresets::SpriteVisualID>, Engine::Ptr<Engine::Sprite>>;
    using SpriteNameMap = std::map<Engine::Ptr<Vesk::VisualPresets::SpriteNameVisualID>, std::string>;

    virtual std::string Title() const = 0;
    virtual Engine::Ptr<Engine::Sprite> DefaultSprite() const = 0;
    virtual std::string DefaultSpriteName() const = 0;
    virtual const SpriteMap& Sprites() const = 0;
    virtual const SpriteNameMap& SpriteNames() const = 0;

    bool TryGetSprite(const Engine::Ptr<Vesk::VisualPresets::SpriteVisualID>& id,
                      Engine::Ptr<Engine::Sprite>& sprite) const;
    bool TryGetSpriteName(const Engine::Ptr<Vesk::VisualPresets::SpriteNameVisualID>& id, std::string& name) const;
    /// The mapped sprite; otherwise a warning and the default.
    Engine::Ptr<Engine::Sprite> GetSprite(const Engine::Ptr<Vesk::VisualPresets::SpriteVisualID>& id) const;
    /// The mapped name; otherwise a warning and the default.
    std::string GetSpriteName(const Engine::Ptr<Vesk::VisualPresets::SpriteNameVisualID>& id) const;

private:
    std::string Header() const;
};

class RewardWrapperSkin final : public ABaseRewardWrapperSkin
{
public:
    std::string Title() const override;
    Engine::Ptr<Engine::Sprite> DefaultSprite() const override { return m_DefaultSprite; }
    std::string DefaultSpriteName() const override { return m_DefaultSpriteName; }
    const SpriteMap& Sprites() const override { return m_Sprites; }
    const SpriteNameMap& SpriteNames() const override { return m_SpriteNames; }

    /// Reads "_RewardWrapperTitle" and "_DefaultSpriteName"; sprites are set in code.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    Engine::Ptr<Vesk::Localization::LocalizedString> m_RewardWrapperTitle;
    Engine::Ptr<Engine::Sprite> m_DefaultSprite;
    std::string m_DefaultSpriteName = "missing";
    SpriteMap m_Sprites;
    SpriteNameMap m_SpriteNames;
};

} // namespace Cogfront
