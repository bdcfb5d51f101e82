#pragma once

#include "core/services/AServiceManager.h"
#include "platform/object/Object.h"

namespace Engine
{
class Sequence;
} // namespace Engine

namespace Vesk::Tweens
{
class TweenAnimationController;
} // namespace Vesk::Tweens

namespace Cogfront::Entities::View::General::Scripts
{

/// An overlay animated in and out between two views; a service from its creation, hidden at first.
class TweenAnimationTransitionOverlay : public Vesk::Core::AServiceManager<TweenAnimationTransitionOverlay>
{
public:
    Engine::Weak<Vesk::Tweens::TweenAnimationController> m_AnimateInTween;
    Engine::Weak<Vesk::Tweens::TweenAnimationController> m_AnimateOutTween;

    /// The animation in, which first activates the overlay.
    Engine::Ptr<Engine::Sequence> AnimateIn();
    /// The animation out, which deactivates the overlay at its end.
    Engine::Ptr<Engine::Sequence> AnimateOut();

protected:
    /// Registers, then ends the animation out at once.
    void Awake() override;
};

} // namespace Cogfront::Entities::View::General::Scripts
