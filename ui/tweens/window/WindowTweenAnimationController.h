#pragma once

#include "platform/assets/ScriptableObject.h"
#include "ui/tweens/TweenObjectReferenceValueSet.h"
#include "ui/tweens/window/WindowTweenAnimationField.h"
#include "view/windows/animation/AWindowAnimationController.h"

namespace Vesk::View::Window::Animation::Tweens
{

/// The tween-driven window animation: the window opens and closes with authored sequences that the window
/// manager awaits. Starting one animation kills the other without completing it.
class WindowTweenAnimationController : public AWindowAnimationController,
                                       public Engine::IAssetFieldReader,
                                       public Vesk::Tweens::ITweenTargetProvider,
                                       public Vesk::Tweens::ITweenReferencesHolder
{
public:
    /// The bindings of both animations ("_References"); none when it has none.
    Engine::Ptr<Vesk::Tweens::TweenObjectReferenceValueSet> References;
    /// The open animation ("_OpenAnimation").
    WindowTweenAnimationField OpenAnimation;
    /// Frames waited before the open animation starts, so fresh layouts settle ("_OpenFramesDelay"; 0 or less: none).
    int OpenFramesDelay = 0;
    /// The close animation ("_CloseAnimation").
    WindowTweenAnimationField CloseAnimation;

    /// The open or the close animation plays.
    bool IsAnimating() const override;
    /// Kills the close animation, plays the open one and completes it at once, with the bindings.
    void SetToOpenedState() override;
    /// Kills the open animation, plays the close one and completes it at once, with the bindings.
    void SetToClosedState() override;
    /// From the closed look (after the frame delay) plays the open animation; true once it ended (also by a kill),
    /// false when the window was destroyed during the frame delay.
    Engine::Task<bool> AnimateOpen() override;
    /// Kills the open animation and plays the close one; true once it ended (also by a kill).
    Engine::Task<bool> AnimateClose() override;
    /// Completes the close animation if it plays, then the open one if it plays.
    void FinishAnimation() override;
    Vesk::Tweens::TweenReferencesDictionary GetReferencesDictionary() const override;

    /// Reads "_References", "_OpenAnimation", "_OpenFramesDelay" and "_CloseAnimation".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    // Plays `field` with the bindings in force; the sequence started.
    Engine::Ptr<Engine::Tween> PlayBound(WindowTweenAnimationField& field);
    // Awaits the end of `tween` (none ends at once); true.
    static Engine::Task<bool> AwaitEnd(Engine::Ptr<Engine::Tween> tween);
};

} // namespace Vesk::View::Window::Animation::Tweens
