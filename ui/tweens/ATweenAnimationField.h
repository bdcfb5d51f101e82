#pragma once

#include "platform/json/JsonFwd.h"
#include "platform/tween/Tween.h"
#include "ui/tweens/ATweenAnimationPlayer.h"

namespace Engine
{
class AssetLoadContext;
} // namespace Engine

namespace Vesk::Tweens
{

/// A player embedded as a field of a component, with its own time scale and update timing.
class ATweenAnimationField : public ATweenAnimationPlayer, public ITweenTargetProvider, public ITweenReferencesHolder
{
public:
    /// The sequence's time scale ("_TimeScale", 1).
    float TimeScale = 1.0f;
    /// Whether the sequence runs independently of the engine's time scale ("_IgnoreTimeScale").
    bool IgnoreTimeScale = false;
    /// When the tween library advances it ("_UpdateTime").
    Engine::UpdateTiming UpdateTime = Engine::UpdateTiming::Normal;

    /// Reads "_TimeScale", "_IgnoreTimeScale" and "_UpdateTime".
    virtual void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);

protected:
    /// An empty sequence with the timing, independence and time scale, then `PopulateSequence`. No loops, offset
    /// or delay.
    Engine::Ptr<Engine::Sequence> CreateSequence() override;
    /// Adds the field's content to an empty sequence.
    virtual void PopulateSequence(const Engine::Ptr<Engine::Sequence>& sequence) = 0;
};

} // namespace Vesk::Tweens
