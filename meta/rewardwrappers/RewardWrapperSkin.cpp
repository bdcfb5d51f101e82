/*
 * Resolves visual ids to sprites and sprite names for the look of a reward. The TryGet methods
 * search the maps that the concrete skin supplies and report a miss only by returning false. The
 * Get methods build on them and add a warning and the skin's default.
 */
#include "meta/rewardwrappers/RewardWrapperSkin.h"

#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/object/TypeName.h"
#include "platform/render/Sprite.h"
#include "presentation/localization/LocalizedString.h"
#include "presentation/localization/LocalizedStringJson.h"

namespace Cogfront
{

std::string ABaseRewardWrapperSkin::Header() const
{
    // The typeid of the object gives the concrete skin's type, so warnings name the derived class
    // although the base writes them.
    return "[" + Engine::TypeName(typeid(*this)) + "](" + Name() + ")";
}

bool ABaseRewardWrapperSkin::TryGetSprite(const Engine::Ptr<Vesk::VisualPresets::SpriteVisualID>& id,
                                          Engine::Ptr<Engine::Sprite>& sprite) const
{
    // A null id takes the end iterator and so counts as a miss. Sprites() must return the same map
    // on each call, since iterators of different maps cannot be compared.
    const auto found = id ? Sprites().find(id) : Sprites().end();
    if (found == Sprites().end())
        return false;
    // Written only on a hit. A null sprite stored in the map is still a hit, so GetSprite returns
    // it without a warning or the default.
    sprite = found->second;
    return true;
}

bool ABaseRewardWrapperSkin::TryGetSpriteName(const Engine::Ptr<Vesk::VisualPresets::SpriteNameVisualID>& id,
                                              std::string& name) const
{
    // Needs a stable map from SpriteNames() for the same reason as in TryGetSprite.
    const auto found = id ? SpriteNames().find(id) : SpriteNames().end();
    if (found == SpriteNames().end())
        return false;
    name = found->second;
    return true;
}

Engine::Ptr<Engine::Sprite>
ABaseRewardWrapperSkin::GetSprite(const Engine::Ptr<Vesk::VisualPresets::SpriteVisualID>& id) const
{
    // Handled apart from a failed lookup, because the later warning reads the id's name.
    if (!id)
    {
        VDEBUG_LOG_WARNING(Header() + " spriteID is null - returning default value");
        return DefaultSprite();
    }
    Engine::Ptr<Engine::Sprite> sprite;
    if (TryGetSprite(id, sprite))
        return sprite;
    VDEBUG_LOG_WARNING(Header() + " Sprite is not defined for " + id->Name() + " returning default value");
    return DefaultSprite();
}

std::string ABaseRewardWrapperSkin::GetSpriteName(const Engine::Ptr<Vesk::VisualPresets::SpriteNameVisualID>& id) const
{
    if (!id)
    {
        VDEBUG_LOG_WARNING(Header() + " spriteNameID is null - returning default value");
        return DefaultSpriteName();
    }
    std::string name;
    // An empty name in the map counts as found and is returned as it is.
    if (TryGetSpriteName(id, name))
        return name;
    VDEBUG_LOG_WARNING(Header() + " SpriteName is not defined for " + id->Name() + " returning default value");
    return DefaultSpriteName();
}

std::string RewardWrapperSkin::Title() const
{
    // Asks the localized string on each call and keeps no copy; without one the title is empty.
    return m_RewardWrapperTitle ? m_RewardWrapperTitle->GetLocalizedString() : std::string();
}

void RewardWrapperSkin::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    Vesk::Localization::LocalizedStringJson::Read(fields, "_RewardWrapperTitle", context, m_RewardWrapperTitle);
    context.Read(fields, "_DefaultSpriteName", m_DefaultSpriteName);
}

} // namespace Cogfront
