/*
 * Answers title and sprite lookups for one kind of wrapped reward by forwarding them to the skin
 * it references. Without a skin, the title and the Try lookups fall back silently, while the Get
 * lookups go through HasSkin, which logs a warning before they fall back. ReadFields fills the
 * identifier and the skin reference from the asset's JSON.
 */
#include "meta/rewardwrappers/RewardWrapperVisualDefinition.h"

#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/object/TypeName.h"
#include "platform/render/Sprite.h"

namespace Cogfront
{

std::string RewardWrapperVisualDefinition::RewardTitle() const
{
    return m_RewardWrapperSkin ? m_RewardWrapperSkin->Title() : std::string();
}

bool RewardWrapperVisualDefinition::TryGetSprite(const Engine::Ptr<Vesk::VisualPresets::SpriteVisualID>& id,
                                                 Engine::Ptr<Engine::Sprite>& sprite) const
{
    // Cleared before the skin is tested, so a caller without a skin gets null and not the
    // variable's earlier value.
    sprite = nullptr;
    return m_RewardWrapperSkin && m_RewardWrapperSkin->TryGetSprite(id, sprite);
}

bool RewardWrapperVisualDefinition::TryGetSpriteName(const Engine::Ptr<Vesk::VisualPresets::SpriteNameVisualID>& id,
                                                     std::string& name) const
{
    name.clear();
    return m_RewardWrapperSkin && m_RewardWrapperSkin->TryGetSpriteName(id, name);
}

Engine::Ptr<Engine::Sprite>
RewardWrapperVisualDefinition::GetSprite(const Engine::Ptr<Vesk::VisualPresets::SpriteVisualID>& id) const
{
    return HasSkin("sprite") ? m_RewardWrapperSkin->GetSprite(id) : nullptr;
}

std::string
RewardWrapperVisualDefinition::GetSpriteName(const Engine::Ptr<Vesk::VisualPresets::SpriteNameVisualID>& id) const
{
    return HasSkin("sprite name") ? m_RewardWrapperSkin->GetSpriteName(id) : std::string();
}

bool RewardWrapperVisualDefinition::HasSkin(const char* lookup) const
{
    if (m_RewardWrapperSkin)
        return true;
    VDEBUG_LOG_WARNING("[" + Engine::TypeName(typeid(*this)) + "](" + Name() + ") has no skin - no " + lookup +
                       " for [" + SaveID() + "]");
    return false;
}

void RewardWrapperVisualDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ASavedDefinition::ReadFields(fields, context);
    context.Read(fields, "_UniqueID", m_UniqueID);
    context.ReadReference(fields, "_RewardWrapperSkin", m_RewardWrapperSkin);
    // A dangling or mistyped reference is reported by the reader; an absent or null one here.
    const auto found = fields.find("_RewardWrapperSkin");
    // Tests the JSON and not the pointer: {} and {"_RewardWrapperSkin": null} are reported here,
    // while {"$ref": "g-skin"} is left to the reader whether it resolves or not. The error is
    // non-fatal, so the definition stays usable through the fallbacks above.
    if (found == fields.end() || found->is_null())
        context.NonFatalError("_RewardWrapperSkin", "is missing: the wrapper is shown without title and sprites");
}

} // namespace Cogfront
