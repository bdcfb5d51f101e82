#pragma once

#include <vector>

#include "gameplay/utils/events/ACollider2DEvents.h"

namespace Cogfront
{

/// Relays every contact signal of every listed collider-events component as its own signal of the same kind.
class CompositeCollider2DEvents : public ACollider2DEvents
{
public:
    /// The relayed components (scene references, bound in code before the object wakes).
    std::vector<Engine::Weak<ACollider2DEvents>> m_ColliderEventsList;

protected:
    /// Subscribes to the listed components.
    void Awake() override;
};

} // namespace Cogfront
