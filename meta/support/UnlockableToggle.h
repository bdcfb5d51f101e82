#pragma once

#include "platform/signals/Signal.h"
#include "view/views/AViewBehaviour.h"

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Vesk::Unlockables
{
class BaseUnlocker;
} // namespace Vesk::Unlockables

namespace Cogfront::Entities::Unlockables
{

/// A toggle that follows its unlocker while its view is shown: on exactly while the unlocker is unlocked.
class UnlockableToggle : public Vesk::View::AViewBehaviour
{
public:
    UnlockableToggle();

    const Engine::Ptr<Vesk::Unlockables::BaseUnlocker>& Unlocker() const { return m_Unlocker; }
    void SetUnlockedToggle(Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> toggle)
    {
        m_UnlockedToggle = std::move(toggle);
    }

    /// Reads the base's fields and "_Unlocker" (its requirements).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void ApplyState(bool unlocked);

    Engine::Ptr<Vesk::Unlockables::BaseUnlocker> m_Unlocker;
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> m_UnlockedToggle;
    Engine::Signal<bool>::Callback _onUnlockedStateChanged;
};

} // namespace Cogfront::Entities::Unlockables
