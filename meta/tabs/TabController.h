#pragma once

#include <vector>

#include "platform/object/Object.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vesk::Conditions
{
class ICondition;
} // namespace Vesk::Conditions

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Cogfront::Tabs
{

/// One tab of a tab group: its button selects it, its toggles show whether it is selected, and its unlock state
/// shows its unlock condition (which never prevents the selection).
class TabController : public Vesk::View::AViewBehaviour
{
public:
    Engine::Weak<Engine::Button> m_Button;
    std::vector<Engine::Weak<Vesk::StateControls::Toggle::AToggleableBehaviour>> m_Toggles;
    /// None: unlocked.
    Engine::Ptr<Vesk::Conditions::ICondition> m_UnlockCondition;
    /// Optional.
    Engine::Weak<Vesk::StateControls::Toggle::AToggleableBehaviour> m_UnlockState;

    /// Refreshes the unlock state, then switches every toggle to `state`.
    void SetState(bool state, bool immediate);
    /// The unlock state follows the unlock condition (with its transition).
    void RefreshUnlockState();
    /// The unlock condition's value; true without one.
    bool IsUnlocked() const;

    /// The base's fields and "_UnlockCondition" (by "$type").
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Cogfront::Tabs
