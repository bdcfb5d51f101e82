#pragma once

#include "platform/scene/MonoBehaviour.h"

namespace Cogfront
{

/// Base of the game's developer tools (test buttons, speed-ups, testers): one that wakes while the developer tools
/// are off (`DeveloperSettings`) destroys its object, so no release player ever meets it. Subclasses overriding
/// Awake call the base first and stop when `IsRemoved` answers true.
class ADeveloperTool : public Engine::MonoBehaviour
{
protected:
    ADeveloperTool() = default;
    void Awake() override;
    /// True once Awake found the developer tools off and destroyed the object.
    bool IsRemoved() const { return _removed; }

private:
    bool _removed = false;
};

} // namespace Cogfront
