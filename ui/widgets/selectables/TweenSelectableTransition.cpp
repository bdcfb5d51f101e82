/*
 * Turns a state change into a tween sequence built from the preset and the bindings, and keeps at
 * most one such sequence in _tweener. The previous sequence is stopped before the next is built,
 * so the two do not compete for the same objects.
 */
#include "ui/widgets/selectables/TweenSelectableTransition.h"

#include "platform/assets/AssetLoadContext.h"
#include "ui/tweens/TweenAnimationField.h"

namespace Vesk::CustomUI
{

void TweenSelectableTransition::DoStateTransition(SelectionState state, bool instant)
{
    if (Preset == nullptr)
        return;
    StopTransition();
    // If this throws for an unknown state, the old animation is already stopped and _tweener stays
    // null.
    _tweener = Preset->CreateSequence(state, References.get());
    if (_tweener == nullptr)
        return;
    _tweener->Play();
    if (instant)
    {
        _tweener->Complete(true);
        _tweener->Kill(false);
        _tweener = nullptr;
    }
}

void TweenSelectableTransition::StopTransition()
{
    if (_tweener == nullptr)
        return;
    _tweener->Kill(false);
    _tweener = nullptr;
}

Tweens::TweenReferencesDictionary TweenSelectableTransition::GetReferencesDictionary() const
{
    return References ? References->GetReferencesDictionary() : Tweens::TweenReferencesDictionary();
}

void TweenSelectableTransition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_Preset", Preset);
    Tweens::ReadReferenceValueSet(fields, "_References", References, context);
}

} // namespace Vesk::CustomUI
