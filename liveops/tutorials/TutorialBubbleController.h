#pragma once

// The tutorial's speech bubble: the current step's message, shown after the step's delay.

#include <cstdint>

#include "liveops/tutorials/TutorialTemplateReferences.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "platform/scene/Coroutine.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{
class Animator;
class Image;
class LocalizeStringEvent;
class Sprite;
} // namespace Engine

namespace Vesk::Localization
{
class LocalizedString;
} // namespace Vesk::Localization

namespace Vesk::Tutorials
{

/// What the bubble reads of a tutorial step.
class ITutorialBubbleStep
{
public:
    virtual ~ITutorialBubbleStep() = default;
    /// Seconds from the show until the bubble appears.
    virtual float BubbleShowDelay() const = 0;
    /// The message shown; null for none.
    virtual Engine::Ptr<Localization::LocalizedString> BubbleMessage() const = 0;
    /// The bubble's picture, when the step has one.
    virtual bool TryToGetBubbleSprite(Engine::Ptr<Engine::Sprite>& sprite) const = 0;
};

/// Shows a step's message through an animated bubble: the animator's "Shown" and "Update" after the step's delay;
/// the text changes when the animation (or a control bound to it) calls `UpdateBubbleText`. One show is pending at
/// a time: a new show or a hide cancels it.
class TutorialBubbleController : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    TutorialBubbleController();

    void ShowBubble(Engine::Ptr<ITutorialBubbleStep> step);
    void HideBubble();
    /// Gives the text component the message of the last shown step.
    void UpdateBubbleText();

    const Engine::Ptr<Engine::Animator>& BubbleAnimator() const { return _BubbleAnimator; }

    /// Authored set-up.
    void SetBubbleAnimator(Engine::Ptr<Engine::Animator> animator) { _BubbleAnimator = std::move(animator); }
    void SetIgnoreTimeScale(bool ignore) { _IgnoreTimeScale = ignore; }
    void SetBubbleText(Engine::Ptr<Engine::LocalizeStringEvent> text) { _BubbleText = std::move(text); }
    void SetBubbleImage(Engine::Ptr<Engine::Image> image) { _BubbleImage = std::move(image); }

    /// Reads "_IgnoreTimeScale" and "_BubbleAnimator", "_BubbleText" and "_BubbleImage" as paths of objects below
    /// this one in its JSON template ("" this object).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Resolves the template's parts named in the fields.
    void Awake() override;

private:
    static Engine::IEnumerator DelayedShowBubble(Engine::Weak<TutorialBubbleController> bubble,
                                                 Engine::Ptr<ITutorialBubbleStep> step, float delay, bool realtime);
    void CancelPendingShow();
    void Display(const ITutorialBubbleStep& step);

    int32_t _animatorHashShown;
    int32_t _animatorHashUpdate;
    Engine::Ptr<Engine::Animator> _BubbleAnimator;
    bool _IgnoreTimeScale = false;
    Engine::Ptr<Engine::LocalizeStringEvent> _BubbleText;
    Engine::Ptr<Engine::Image> _BubbleImage;
    Engine::Ptr<Localization::LocalizedString> _nextBubbleText;
    Engine::Ptr<ITutorialBubbleStep> _step;
    Engine::Ptr<Engine::Coroutine> _delayedShowBubbleRoutine;
    TutorialTemplateReferences _templateReferences;
};

} // namespace Vesk::Tutorials
