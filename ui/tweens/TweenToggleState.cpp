/*
 * Switches between two animations so that the one for the current state plays and the opposite one
 * is stopped.
 */
#include "ui/tweens/TweenToggleState.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Tweens
{

void TweenToggleState::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AToggleableBehaviour::ReadFields(fields, context);
    context.ReadObject(fields, "_EnableAnimation",
                       [this, &context](const Engine::Json& object) { EnableAnimation.ReadFields(object, context); });
    context.ReadObject(fields, "_DisableAnimation",
                       [this, &context](const Engine::Json& object) { DisableAnimation.ReadFields(object, context); });
}

void TweenToggleState::UpdateState(bool immediate)
{
    // With _state true this stops DisableAnimation and EnableAnimation plays next. The old
    // animation goes first, so that the two do not run against each other.
    GetAnim(!_state).Kill(false);
    TweenAnimationField& current = GetAnim(_state);
    // Played even when immediate, since Kill(true) needs a running animation to bring to its end.
    current.Play();
    if (immediate)
        current.Kill(true);
}

} // namespace Vesk::Tweens
