#pragma once

#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "ui/widgets/atomicdisplays/AChildAtomicDisplay.h"

namespace Vesk::CustomUI
{

/// Switches a toggle on when the object is a T and off otherwise (shows whether an object has an aspect).
template <class T> class AAvailableToggleAtomicUI : public AChildAtomicDisplay<>
{
public:
    /// The toggle switched; null for none.
    const Engine::Ptr<StateControls::Toggle::AToggleableBehaviour>& AvailabilityToggle() const
    {
        return m_AvailabilityToggle;
    }
    void SetAvailabilityToggle(Engine::Ptr<StateControls::Toggle::AToggleableBehaviour> toggle)
    {
        m_AvailabilityToggle = std::move(toggle);
    }

    /// True when the object is a T.
    bool CanDisplay(const Engine::Ptr<Engine::Object>& object) override
    {
        return dynamic_cast<T*>(object.get()) != nullptr;
    }
    /// Sets the toggle's state to whether the object can be shown.
    void DisplayObject(const Engine::Ptr<Engine::Object>& object) override
    {
        if (m_AvailabilityToggle != nullptr)
            m_AvailabilityToggle->SetState(CanDisplay(object));
    }

private:
    Engine::Ptr<StateControls::Toggle::AToggleableBehaviour> m_AvailabilityToggle;
};

} // namespace Vesk::CustomUI
