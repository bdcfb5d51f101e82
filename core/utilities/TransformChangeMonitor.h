#pragma once

#include <memory>

#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Transform.h"
#include "platform/signals/Signal.h"

namespace Vesk::Core::Utils
{

/// Raises TransformChanged once in every frame in which its object's transform changed, after all updates.
class TransformChangeMonitor : public Engine::MonoBehaviour
{
public:
    /// The signal type: listeners receive the watched transform.
    using ChangedSignal = Engine::Signal<Engine::Ptr<Engine::Transform>>;

    TransformChangeMonitor();
    ~TransformChangeMonitor() override;

    /// The change signal, made on first use and kept for the component's life.
    ChangedSignal& TransformChanged();

protected:
    /// Dispatches when the transform's changed flag is set, then clears the flag (after the listeners ran, so
    /// their own moves do not count for the next frame).
    void LateUpdate() override;

private:
    std::unique_ptr<ChangedSignal> _transformChanged;
};

} // namespace Vesk::Core::Utils
