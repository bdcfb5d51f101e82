#pragma once

#include "gameplay/root/devtools/ADeveloperTool.h"
#include "platform/assets/ScriptableObject.h"

namespace Cogfront
{

/// The settings of a manual speed-up (a developer tool, inactive: it carries only its scale).
class ManualSpeedupCheat : public ADeveloperTool, public Engine::IAssetFieldReader
{
public:
    float m_SpeedupScale = 4.0f;

    /// Reads "_SpeedupScale".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Cogfront
