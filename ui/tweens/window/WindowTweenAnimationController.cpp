/*
 * Plays a window's open and close sequences and reports their ends as tasks. Before one animation
 * starts, the other is killed where it stands, so the two do not drive the same targets together.
 * PlayBound starts a sequence under the window's bindings and AwaitEnd turns its end into true;
 * AnimateOpen and AnimateClose chain the two, while the SetTo methods jump to the end look within
 * the call.
 */
#include "ui/tweens/window/WindowTweenAnimationController.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/tasks/FrameWaits.h"
#include "ui/tweens/TweenAnimationField.h"

namespace Vesk::View::Window::Animation::Tweens
{

bool WindowTweenAnimationController::IsAnimating() const
{
    return OpenAnimation.IsPlaying() || CloseAnimation.IsPlaying();
}

void WindowTweenAnimationController::SetToOpenedState()
{
    Vesk::Tweens::TempReferencesScope bindings(References.get());
    CloseAnimation.Kill(false);
    OpenAnimation.Play();
    OpenAnimation.Complete();
}

void WindowTweenAnimationController::SetToClosedState()
{
    Vesk::Tweens::TempReferencesScope bindings(References.get());
    OpenAnimation.Kill(false);
    CloseAnimation.Play();
    CloseAnimation.Complete();
}

Engine::Task<bool> WindowTweenAnimationController::AnimateOpen()
{
    // Held by the routine so that it never resumes on a freed component.
    auto self = SharedAs<WindowTweenAnimationController>();
    SetToClosedState();
    if (OpenFramesDelay >= 1)
    {
        Engine::Task<> wait = Engine::Tasks::DelayFrame(OpenFramesDelay);
        co_await wait;
        // The window may be destroyed during the wait: self keeps the memory, not the component's
        // life, and the steps below use its members.
        if (!Engine::IsAlive(self))
            co_return false;
    }
    // A close may have been started during the delay; without a delay it was already completed by
    // SetToClosedState.
    CloseAnimation.Kill(false);
    Engine::Task<bool> ended = AwaitEnd(PlayBound(OpenAnimation));
    co_return co_await ended;
}

Engine::Task<bool> WindowTweenAnimationController::AnimateClose()
{
    // Unlike in AnimateOpen, no look is set first, so an opening cut short stays where it stands
    // when the closing begins.
    OpenAnimation.Kill(false);
    Engine::Task<bool> ended = AwaitEnd(PlayBound(CloseAnimation));
    co_return co_await ended;
}

void WindowTweenAnimationController::FinishAnimation()
{
    // The close animation is completed first, so if both played, the opened look would be written
    // last.
    if (CloseAnimation.IsPlaying())
        CloseAnimation.Complete();
    if (OpenAnimation.IsPlaying())
        OpenAnimation.Complete();
}

Vesk::Tweens::TweenReferencesDictionary WindowTweenAnimationController::GetReferencesDictionary() const
{
    return References ? References->GetReferencesDictionary() : Vesk::Tweens::TweenReferencesDictionary();
}

void WindowTweenAnimationController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    Vesk::Tweens::ReadReferenceValueSet(fields, "_References", References, context);
    context.ReadObject(fields, "_OpenAnimation",
                       [this, &context](const Engine::Json& object) { OpenAnimation.ReadFields(object, context); });
    context.Read(fields, "_OpenFramesDelay", OpenFramesDelay);
    context.ReadObject(fields, "_CloseAnimation",
                       [this, &context](const Engine::Json& object) { CloseAnimation.ReadFields(object, context); });
}

Engine::Ptr<Engine::Tween> WindowTweenAnimationController::PlayBound(WindowTweenAnimationField& field)
{
    // The scope covers the Play call and ends before the caller awaits, so these bindings do not
    // stay in force across frames.
    Vesk::Tweens::TempReferencesScope bindings(References.get());
    return field.Play();
}

Engine::Task<bool> WindowTweenAnimationController::AwaitEnd(Engine::Ptr<Engine::Tween> tween)
{
    if (tween)
    {
        Engine::Task<> end = tween->WaitForEnd();
        co_await end;
    }
    co_return true;
}

} // namespace Vesk::View::Window::Animation::Tweens
