#pragma once

#include <vector>

#include "gameplay/root/devtools/ADeveloperTool.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"

namespace Cogfront
{

class SpeedupCheatButton;

/// The speed-up buttons' controller: retired, so it destroys its own object when created, developer tools on or off.
class SpeedupCheatController : public ADeveloperTool, public Engine::IAssetFieldReader
{
public:
    /// The buttons (scene references, bound in code).
    std::vector<Engine::Weak<SpeedupCheatButton>> m_SpeedupButtons;
    float m_SpaceSpeedupScale = 4.0f;

    /// Reads "_SpaceSpeedupScale".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;
};

} // namespace Cogfront
