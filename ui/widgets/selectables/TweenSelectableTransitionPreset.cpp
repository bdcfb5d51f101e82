/*
 * Maps a selectable state to its authored animation and builds a sequence from it. CreateSequence
 * binds the references temporarily, picks the animation by state and builds it before the bindings
 * are cleared; playing the result is left to the caller.
 */
#include "ui/widgets/selectables/TweenSelectableTransitionPreset.h"

#include "platform/assets/AssetLoadContext.h"
#include "ui/EnumArguments.h"

namespace Vesk::CustomUI
{

const Tweens::TweenSequence& TweenSelectableTransitionPreset::GetTweenSequenceByState(SelectionState state) const
{
    switch (state)
    {
    case SelectionState::Normal:
        return NormalAnimation;
    case SelectionState::Highlighted:
        return HighlightedAnimation;
    case SelectionState::Pressed:
        return PressedAnimation;
    case SelectionState::Selected:
        return SelectedAnimation;
    case SelectionState::Disabled:
        return DisabledAnimation;
    }
    // Reached only by a value outside the five cases, such as 9 cast to SelectionState.
    UI::EnumArguments::ThrowOutOfRange("state", static_cast<int>(state));
}

Engine::Ptr<Engine::Sequence>
TweenSelectableTransitionPreset::CreateSequence(SelectionState state,
                                                const Tweens::TweenObjectReferenceValueSet* references) const
{
    // The scope clears the bindings also when the state is unknown.
    Tweens::TempReferencesScope bindings(references);
    Engine::Ptr<Engine::Sequence> sequence = GetTweenSequenceByState(state).CreateSequence();
    // A null result is passed on to the caller; otherwise unscaled time keeps the animation moving
    // while the time scale is 0.
    if (sequence != nullptr)
        sequence->SetUpdate(true);
    return sequence;
}

void TweenSelectableTransitionPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Keys may be left out: a file with only the pressed and disabled animations still loads.
    const auto read = [&](const char* key, Tweens::TweenSequence& animation) {
        context.ReadObject(
            fields, key, [&animation, &context](const Engine::Json& object) { animation.ReadFields(object, context); });
    };
    read("_NormalAnimation", NormalAnimation);
    read("_HighlightedAnimation", HighlightedAnimation);
    read("_PressedAnimation", PressedAnimation);
    read("_SelectedAnimation", SelectedAnimation);
    read("_DisabledAnimation", DisabledAnimation);
}

} // namespace Vesk::CustomUI
