#pragma once

#include <optional>

#include "core/signals/SignalWithEOF.h"
#include "platform/math/Bounds.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::Render
{

/// An authored box around an object that prerendering prefers to its renderers' bounds.
class BoundsProvider : public Engine::MonoBehaviour
{
public:
    Engine::Vector3 m_Center = Engine::Vector3::zero();
    Engine::Vector3 m_Size = Engine::Vector3::zero();
    /// Raised when `LocalBounds` is set.
    Vesk::Core::Utils::SignalWithEOF<> BoundsChangedSignal;

    /// The box in the object's own space.
    Engine::Bounds LocalBounds() const { return {m_Center, m_Size}; }
    /// Sets the box, computes the world box again and raises `BoundsChangedSignal`.
    void SetLocalBounds(const Engine::Bounds& bounds);
    /// The world box, computed on first use and again only when `LocalBounds` is set.
    Engine::Bounds Bounds();
    /// Fits the box to the renderers below the object, measured as if the object stood untransformed at the root.
    void AutoDetectBounds();

private:
    Engine::Bounds ComputeGlobalBounds() const;

    std::optional<Engine::Bounds> _globalBounds;
};

} // namespace Vesk::Render
