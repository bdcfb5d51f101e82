#pragma once

#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "ui/tweens/TweenAnimationField.h"

namespace Vesk::Tweens
{

/// A toggle that plays one animation when turned on and another when turned off.
class TweenToggleState : public StateControls::Toggle::AToggleableBehaviour
{
public:
    /// Played when turned on ("_EnableAnimation").
    TweenAnimationField EnableAnimation;
    /// Played when turned off ("_DisableAnimation").
    TweenAnimationField DisableAnimation;

    /// The enable animation for true, the disable animation for false.
    TweenAnimationField& GetAnim(bool state) { return state ? EnableAnimation : DisableAnimation; }

    /// Also reads "_EnableAnimation" and "_DisableAnimation".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Kills the other state's animation without completing it and plays the current one; `immediate` completes it
    /// at once.
    void UpdateState(bool immediate) override;
};

} // namespace Vesk::Tweens
