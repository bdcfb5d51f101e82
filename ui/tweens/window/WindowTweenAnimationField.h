#pragma once

#include "platform/json/JsonFwd.h"
#include "ui/tweens/ATweenAnimationPlayer.h"
#include "ui/tweens/TweenAnimationPreset.h"
#include "ui/tweens/TweenSequence.h"

namespace Engine
{
class AssetLoadContext;
} // namespace Engine

namespace Vesk::View::Window::Animation::Tweens
{

/// A window's open or close animation: its own segments with a preset's sequence run in parallel, on unscaled
/// time, so that windows animate while the game is paused or slowed.
class WindowTweenAnimationField : public Vesk::Tweens::ATweenAnimationPlayer, public Vesk::Tweens::ITweenTargetProvider
{
public:
    /// A preset played alongside the own segments ("_Preset"); optional.
    Engine::Ptr<Vesk::Tweens::TweenAnimationPreset> Preset;
    /// The own segments ("_Sequence").
    Vesk::Tweens::TweenSequence Sequence;
    /// The time scale ("_TimeScale", 1).
    float TimeScale = 1.0f;

    /// Reads "_Preset", "_Sequence" and "_TimeScale".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);

protected:
    /// The own sequence with the preset's inserted at 0, on normal timing independent of the time scale.
    Engine::Ptr<Engine::Sequence> CreateSequence() override;
};

} // namespace Vesk::View::Window::Animation::Tweens
