#pragma once

#include "platform/tween/Sequence.h"
#include "ui/tweens/TweenInterfaces.h"
#include "ui/tweens/TweenObjectReferenceValueSet.h"
#include "ui/widgets/selectables/ASelectableTransition.h"
#include "ui/widgets/selectables/TweenSelectableTransitionPreset.h"

namespace Vesk::CustomUI
{

/// Shows each state of a selectable by playing the preset's animation of that state on the bound objects.
class TweenSelectableTransition : public ASelectableTransition,
                                  public Tweens::ITweenTargetProvider,
                                  public Tweens::ITweenReferencesHolder
{
public:
    /// The animations ("_Preset"); without one nothing is shown.
    Engine::Ptr<TweenSelectableTransitionPreset> Preset;
    /// The bindings of the preset's references ("_References"); none when it has none.
    Engine::Ptr<Tweens::TweenObjectReferenceValueSet> References;

    /// Kills the running animation without completing it and plays the one of `state`; `instant` completes it at
    /// once (with callbacks) and forgets it.
    void DoStateTransition(SelectionState state, bool instant) override;
    /// Kills the running animation without completing it and forgets it.
    void StopTransition() override;
    /// The running animation; none when none runs.
    const Engine::Ptr<Engine::Sequence>& Tweener() const { return _tweener; }

    /// The bindings' dictionary; empty without bindings.
    Tweens::TweenReferencesDictionary GetReferencesDictionary() const override;

    /// Reads "_Preset" and "_References".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<Engine::Sequence> _tweener;
};

} // namespace Vesk::CustomUI
