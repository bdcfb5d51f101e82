#pragma once

#include "gameplay/root/devtools/ADeveloperTool.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Cogfront
{

/// A speed-up button's settings (a developer tool, inactive: it carries only its speed and its toggle visual).
class SpeedupCheatButton : public ADeveloperTool, public Engine::IAssetFieldReader
{
public:
    float m_SpeedupValue = 1.0f;
    /// The visual that shows the button as chosen (a scene reference, bound in code).
    Engine::Weak<Vesk::StateControls::Toggle::AToggleableBehaviour> m_IsToggled;

    /// Reads "_SpeedupValue".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Cogfront
