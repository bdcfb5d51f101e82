/*
 * Subscribes one forwarding listener per signal kind to each listed component when the composite
 * wakes, so a contact travels from the source's signal through the listener to the composite's own
 * signal.
 */
#include "gameplay/utils/events/CompositeCollider2DEvents.h"

namespace Cogfront
{
namespace
{
// `to` names the accessor on the receiving side, so one template serves all six signals. The
// listener holds the composite weakly: it doesn't keep it alive, and once the composite is
// destroyed the source's dispatch passes through without effect.
template <class Arg>
void Relay(Engine::Signal<Arg>& from, const Engine::Weak<CompositeCollider2DEvents>& weakSelf,
           Engine::Signal<Arg>& (ACollider2DEvents::*to)())
{
    from.AddListener([weakSelf, to](Arg argument) {
        if (const Engine::Ptr<CompositeCollider2DEvents> self = weakSelf.lock(); Engine::IsAlive(self))
            ((*self).*to)().Dispatch(argument);
    });
}
} // namespace

// The list is read only here, so entries added later are not relayed. Destroyed or unset entries
// are skipped, and a component listed twice is relayed twice.
void CompositeCollider2DEvents::Awake()
{
    const Engine::Weak<CompositeCollider2DEvents> self = SharedAs<CompositeCollider2DEvents>();
    for (const Engine::Weak<ACollider2DEvents>& weak : m_ColliderEventsList)
    {
        const Engine::Ptr<ACollider2DEvents> events = weak.lock();
        if (!Engine::IsAlive(events))
            continue;
        Relay(events->TriggerEnter2D(), self, &ACollider2DEvents::TriggerEnter2D);
        Relay(events->TriggerStay2D(), self, &ACollider2DEvents::TriggerStay2D);
        Relay(events->TriggerExit2D(), self, &ACollider2DEvents::TriggerExit2D);
        Relay(events->CollisionEnter2D(), self, &ACollider2DEvents::CollisionEnter2D);
        Relay(events->CollisionStay2D(), self, &ACollider2DEvents::CollisionStay2D);
        Relay(events->CollisionExit2D(), self, &ACollider2DEvents::CollisionExit2D);
    }
}

} // namespace Cogfront
