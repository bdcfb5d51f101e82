#include "rewards/displays/RewardDisplayPresets.h"

#include <string>

#include "platform/assets/Prefab.h"
#include "platform/json/Json.h"

namespace Vesk::Rewards::Display
{

bool HoldsPresetList(const Engine::Json& fields, std::string_view key)
{
    return fields.is_object() && fields.contains(std::string(key));
}

const Engine::Ptr<Engine::GameObject>& ARewardDisplayPreset::DisplayTemplate() const
{
    if (!Engine::IsAlive(m_DisplayTemplate) && m_DisplayTemplateAsset)
    {
        // Asked on the copy, never shown: it stays inactive.
        m_DisplayTemplate = Engine::Instantiate(m_DisplayTemplateAsset);
        if (m_DisplayTemplate)
            m_DisplayTemplate->SetActive(false);
    }
    return m_DisplayTemplate;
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
