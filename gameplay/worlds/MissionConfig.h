#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "utils/fields/ToggleableField.h"

namespace Cogfront
{

/// One mission of a world, as authored.
class MissionConfig : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    /// The run coins at the start of the build phase, when switched on.
    const Vesk::Utils::ToggleableField<int32_t>& StartingCoinsOverride() const { return m_StartingCoinsOverride; }
    Vesk::Utils::ToggleableField<int32_t>& StartingCoinsOverride() { return m_StartingCoinsOverride; }

    /// Reads "_StartingCoinsOverride" ({"_IsToggled": ..., "_Field": ...}).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Vesk::Utils::ToggleableField<int32_t> m_StartingCoinsOverride;
};

} // namespace Cogfront
