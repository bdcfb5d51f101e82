/*
 * Plays an authored animation in step with the component's lifecycle. Lifecycle calls run the
 * configured play or stop action, which goes through _player; the player calls back into
 * CreateSequence to build a sequence and then owns it. Play and Resume finish by aligning the
 * sequence to the global clock when that is asked for.
 */
#include "ui/tweens/TweenAnimationController.h"

#include <cmath>

#include "platform/assets/AssetLoadContext.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TweenManager.h"
#include "ui/EnumArguments.h"
#include "ui/tweens/TweenAnimationField.h"

namespace Vesk::Tweens
{

Engine::Ptr<Engine::Tween> TweenAnimationController::Play()
{
    auto tween = _player.Play();
    // Must follow the play call, since the alignment needs the new sequence to exist and be
    // active.
    SyncToGlobalTime();
    return tween;
}

void TweenAnimationController::Resume()
{
    _player.Resume();
    SyncToGlobalTime();
}

TweenReferencesDictionary TweenAnimationController::GetReferencesDictionary() const
{
    return References ? References->GetReferencesDictionary() : TweenReferencesDictionary();
}

void TweenAnimationController::ExecutePlayAction(PlayAction action)
{
    switch (action)
    {
    case PlayAction::None:
        return;
    case PlayAction::PlayOrRestart:
        Play();
        return;
    case PlayAction::PlayOrResume:
        // After a kill, or once the tween library has let the sequence go, there is nothing to
        // resume, so a new one is built.
        if (_player.IsActive())
            Resume();
        else
            Play();
        return;
    }
    UI::EnumArguments::ThrowOutOfRange("action", static_cast<int>(action));
}

void TweenAnimationController::ExecuteStopAction(StopAction action)
{
    switch (action)
    {
    case StopAction::None:
        return;
    case StopAction::Rewind:
        Rewind();
        return;
    case StopAction::RewindAndPause:
        Rewind();
        Pause();
        return;
    case StopAction::Pause:
        Pause();
        return;
    case StopAction::Kill:
        Kill(false);
        return;
    }
    UI::EnumArguments::ThrowOutOfRange("action", static_cast<int>(action));
}

void TweenAnimationController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Description", Description);
    context.Read(fields, "_Loops", Loops);
    context.Read(fields, "_LoopType", LoopType);
    context.Read(fields, "_Offset", Offset);
    context.Read(fields, "_StartDelay", StartDelay);
    context.Read(fields, "_TimeScale", TimeScale);
    context.Read(fields, "_IgnoreTimeScale", IgnoreTimeScale);
    context.Read(fields, "_UpdateTime", UpdateTime);
    context.Read(fields, "_SyncWithGlobalTime", SyncWithGlobalTime);
    context.Read(fields, "_OnAwake", OnAwake);
    context.Read(fields, "_OnStart", OnStart);
    context.Read(fields, "_OnEnable", OnEnableAction);
    context.Read(fields, "_OnDisable", OnDisableAction);
    ReadReferenceValueSet(fields, "_References", References, context);
    context.ReadPolymorphicList(fields, "_Sequence", Sequence);
}

Engine::Ptr<Engine::Sequence> TweenAnimationController::CreateSequence()
{
    auto sequence = Engine::Tweens::NewSequence();
    sequence->SetUpdate(UpdateTime, IgnoreTimeScale);
    {
        // The inner block limits the bindings to the time in which the segments are added; they
        // are released before the sequence is configured further.
        TempReferencesScope bindings(References.get());
        AddSegments(Sequence, sequence);
    }
    sequence->SetLoops(Loops, LoopType);
    sequence->SetTimeScale(TimeScale);
    // A zero or negative offset leaves the sequence at its start. The jump passes false because
    // starting is left to the player.
    if (Offset > 0.0f)
        sequence->Goto(Offset, false);
    if (StartDelay > 0.0f)
        sequence->SetDelay(StartDelay);
    return sequence;
}

void TweenAnimationController::Awake() { ExecutePlayAction(OnAwake); }

void TweenAnimationController::Start() { ExecutePlayAction(OnStart); }

void TweenAnimationController::OnEnable() { ExecutePlayAction(OnEnableAction); }

void TweenAnimationController::OnDisable() { ExecuteStopAction(OnDisableAction); }

// Ends the sequence with the component's scene life, without waiting for the player's destructor,
// which runs only when the object itself is freed.
void TweenAnimationController::OnDestroy() { Kill(false); }

void TweenAnimationController::SyncToGlobalTime()
{
    const auto& tweener = _player.Tween();
    // The player must be active before the sequence is used below; this also covers an empty
    // pointer, for instance when CreateSequence gave none.
    if (!SyncWithGlobalTime || !_player.IsActive())
        return;
    const float duration = tweener->Duration(true);
    // A sequence of no length has no phase to align (the modulo would be not a number); an endless one keeps the
    // global time itself.
    if (!(duration > 0.0f))
        return;
    const float now = Engine::Time::time();
    // With the clock at 10 s and a duration of 4 s the sequence moves to 2 s, so controllers of
    // equal duration share a phase. The position is absolute and replaces the one reached through
    // Offset.
    tweener->Goto(std::isinf(duration) ? now : std::fmod(now, duration), true);
}

} // namespace Vesk::Tweens
