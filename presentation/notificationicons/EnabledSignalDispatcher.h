#pragma once

#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"

namespace Vesk::NotificationIcons
{

/// Tells whether its object is enabled: true when enabled, false when disabled.
class EnabledSignalDispatcher : public Engine::MonoBehaviour
{
public:
    Engine::Signal<bool>& StateChangedSignal() { return _stateChangedSignal; }
    bool Enabled() const { return _enabled; }

protected:
    void OnEnable() override
    {
        _enabled = true;
        _stateChangedSignal.Dispatch(true);
    }
    void OnDisable() override
    {
        _enabled = false;
        _stateChangedSignal.Dispatch(false);
    }

private:
    Engine::Signal<bool> _stateChangedSignal;
    bool _enabled = false;
};

} // namespace Vesk::NotificationIcons
