/*
 * Backs a display preset with its template and its pool. The template is resolved lazily from the
 * authored asset, the pool service is looked up on demand, and CopyTemplate makes new displays
 * from the resolved template. Both lookups are cached in the preset and repeated once the cached
 * object is no longer alive, so callers should go through the accessors instead of the fields.
 */
#include "rewards/displays/RewardDisplayPresets.h"

#include <string>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/Prefab.h"
#include "platform/json/Json.h"
#include "platform/runtime/Application.h"
#include "platform/scene/GameObject.h"
#include "rewards/displays/RewardDisplaysPool.h"

namespace Vesk::Rewards::Display
{

bool HoldsPresetList(const Engine::Json& fields, std::string_view key)
{
    return fields.is_object() && fields.contains(std::string(key));
}

const Engine::Ptr<Engine::GameObject>& ARewardDisplayPreset::DisplayTemplate() const
{
    // A template given through SetDisplayTemplate wins while it is alive; the asset is only the
    // fallback. With neither, the result can be null or a dead object, so callers test it with
    // IsAlive.
    if (!Engine::IsAlive(m_DisplayTemplate) && m_DisplayTemplateAsset)
    {
        // Asked on the copy, never shown: it stays inactive.
        m_DisplayTemplate = Engine::Instantiate(m_DisplayTemplateAsset);
        if (m_DisplayTemplate)
            m_DisplayTemplate->SetActive(false);
    }
    return m_DisplayTemplate;
}

Engine::Ptr<RewardDisplaysPool> ARewardDisplayPreset::DisplayPool()
{
    auto pool = m_CachedDisplayPool.lock();
    // The weak cache does not keep the pool alive, so a destroyed pool is looked up again here.
    // Outside play mode no lookup is made, and an empty cache ends in the error below.
    if (!Engine::IsAlive(pool) && Engine::Application::isPlaying())
    {
        pool = Core::GlobalManager::AGame::Service<RewardDisplaysPool>();
        m_CachedDisplayPool = pool;
    }
    if (Engine::IsAlive(pool))
        return pool;
    VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) +
                     "RewardDisplaysPool not found while Pooled is set to true. New instance will be created");
    return nullptr;
}

Engine::Ptr<Engine::GameObject>
ARewardDisplayPreset::CopyTemplate(const Engine::Ptr<Engine::Transform>& parentTransform, bool worldPositionStays) const
{
    const auto& displayTemplate = DisplayTemplate();
    if (!Engine::IsAlive(displayTemplate))
        return nullptr;
    auto copy = Engine::Instantiate(displayTemplate);
    // A null parent leaves the copy where Instantiate put it, and worldPositionStays then has no
    // effect.
    if (copy && parentTransform)
        copy->transform()->SetParent(parentTransform, worldPositionStays);
    return copy;
}

void ARewardDisplayPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_displayTemplate", m_DisplayTemplateAsset);
    context.Read(fields, "DisplayListModification", DisplayListModification);
    context.Read(fields, "Pooled", Pooled);
    context.ReadNonNegative(fields, "InitInstances", InitInstances);
    context.ReadNonNegative(fields, "MaxPoolSize", MaxPoolSize);
}

} // namespace Vesk::Rewards::Display
