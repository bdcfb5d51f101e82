#pragma once

#include "platform/scene/Component.h"

namespace Engine
{

/// A component that can be switched on and off: enable and disable follow its flag and its object's activity.
class Behaviour : public Component
{
public:
    /// The component's own switch.
    bool enabled() const { return _enabled; }
    /// Switches the component; runs OnEnable / OnDisable when its object is active.
    void SetEnabled(bool value);
    /// True when enabled and its object is active in the hierarchy.
    bool isActiveAndEnabled() const;

protected:
    bool WantsEnable() const override { return _enabled; }

private:
    bool _enabled = true;
};

} // namespace Engine
