#pragma once

#include "platform/tween/Sequence.h"
#include "ui/tweens/TweenAnimationPreset.h"
#include "ui/tweens/TweenObjectReferenceValueSet.h"
#include "ui/tweens/TweenSequence.h"
#include "ui/widgets/selectables/ASelectableTransition.h"

namespace Vesk::CustomUI
{

/// An authored animation for each of a selectable's five states.
class TweenSelectableTransitionPreset : public Tweens::ATweenPreset
{
public:
    /// Played for Normal ("_NormalAnimation").
    Tweens::TweenSequence NormalAnimation;
    /// Played for Highlighted ("_HighlightedAnimation").
    Tweens::TweenSequence HighlightedAnimation;
    /// Played for Pressed ("_PressedAnimation").
    Tweens::TweenSequence PressedAnimation;
    /// Played for Selected ("_SelectedAnimation").
    Tweens::TweenSequence SelectedAnimation;
    /// Played for Disabled ("_DisabledAnimation").
    Tweens::TweenSequence DisabledAnimation;

    /// The animation of `state`; an unknown state raises ArgumentOutOfRangeException naming "state".
    const Tweens::TweenSequence& GetTweenSequenceByState(SelectionState state) const;
    /// The sequence of `state` built with the bindings of `references` (none: unbound), on unscaled time.
    Engine::Ptr<Engine::Sequence> CreateSequence(SelectionState state,
                                                 const Tweens::TweenObjectReferenceValueSet* references) const;

    /// Reads the five animations ({"_Segments": [...]} each).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Vesk::CustomUI
