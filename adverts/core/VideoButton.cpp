/*
 * Runs one rewarded video per click and turns the advert service's reports into signals for the
 * owner. A click subscribes to the service and asks for the video; completion marks it as watched,
 * and closing ends in DispatchClosed, which reads that mark. The two subscriptions are dropped
 * separately because completion and closing may arrive in either order. Reports are matched by
 * location ID.
 */
#include "adverts/core/VideoButton.h"

#include <climits>

#include "adverts/core/IAds.h"
#include "core/extensions/MonoBehaviourExtensions.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace Vesk::Adverts
{

using Vesk::Core::GlobalManager::AGame;

void VideoButton::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    VideoDisplay::ReadFields(fields, context);
    context.Read(fields, "_UniqueLocationID", m_UniqueLocationID);
    context.Read(fields, "_OnCloseDispatchDelay", m_OnCloseDispatchDelay);
}

// Built anew for adding and for removing, so removal relies on callbacks with the same object and
// method comparing equal.
Engine::Signal<std::string>::Callback VideoButton::CompletedListener()
{
    return Engine::Signal<std::string>::Callback::Bind(this, &VideoButton::OnRewardedVideoCompleted);
}

Engine::Signal<std::string, bool>::Callback VideoButton::VisibleListener()
{
    return Engine::Signal<std::string, bool>::Callback::Bind(this, &VideoButton::OnRewardedVideoVisibleChange);
}

Engine::Signal<>::Callback VideoButton::ClickListener()
{
    return Engine::Signal<>::Callback::Bind(this, &VideoButton::OnClick);
}

void VideoButton::Awake()
{
    VideoDisplay::Awake();
    // The report handlers compare IDs, so two unnamed buttons sharing the empty one would react to
    // each other's videos.
    if (m_UniqueLocationID.empty())
        m_UniqueLocationID = std::to_string(Engine::Random::Range(INT_MIN, INT_MAX));
    if (!Engine::IsAlive(m_Button.lock()))
        m_Button = GetComponent<Engine::Button>();
    if (const Engine::Ptr<Engine::Button> button = m_Button.lock(); Engine::IsAlive(button))
    {
        button->onClick().AddListener(ClickListener());
        // Remembered apart from m_Button, which SetButton may change later; OnDestroy must remove
        // the listener from the button that got it.
        _boundButton = button;
    }
}

void VideoButton::OnDestroy()
{
    VideoDisplay::OnDestroy();
    if (const Engine::Ptr<Engine::Button> button = _boundButton.lock())
        button->onClick().RemoveListener(ClickListener());
    _boundButton.reset();
    Unsubscribe(true, true);
}

// May be called for a listener that is already gone, as on a click after a watched video.
// _subscribedAds is kept, so the other half can still be dropped later.
void VideoButton::Unsubscribe(bool completion, bool visibility)
{
    const Engine::Ptr<IAds> ads = _subscribedAds.lock();
    if (!ads)
        return;
    if (completion)
        ads->OnRewardedVideoCompletedSignal().RemoveListener(CompletedListener());
    if (visibility)
        ads->OnRewardedVideoVisibleChangeSignal().RemoveListener(VisibleListener());
}

void VideoButton::OnClick()
{
    Engine::Ptr<IAds> ads;
    if (!AGame::TryGetService<IAds>(ads))
    {
        VDEBUG_LOG_WARNING(Core::LogHeader::For<VideoButton>() + "No advert service - the video for '" +
                           m_UniqueLocationID + "' cannot start");
        OnFailedToStartVideo();
        return;
    }
    // Drops what an earlier click left behind, perhaps on another service instance, before
    // _subscribedAds is overwritten and that service can no longer be reached from here.
    Unsubscribe(true, true);
    _subscribedAds = ads;
    ads->OnRewardedVideoVisibleChangeSignal().AddListener(VisibleListener());
    ads->OnRewardedVideoCompletedSignal().AddListener(CompletedListener());
    if (ads->ShowRewardedVideoIfReady(m_UniqueLocationID))
        OnVideoStarted();
    else
        OnFailedToStartVideo();
}

void VideoButton::OnVideoStarted()
{
    // Cleared for each video; otherwise a cancelled one following a watched one would close as
    // watched.
    _videoInstanceWatched = false;
    _signalVideoStarted.Dispatch();
    // Not ready while the video plays: an enabled button shows Loading, or Unavailable when
    // offline.
    UpdateState(false);
}

void VideoButton::OnFailedToStartVideo()
{
    Unsubscribe(true, true);
    _signalVideoNotAvailable.Dispatch();
    UpdateState();
}

void VideoButton::OnRewardedVideoCompleted(const std::string& uniqueVideoID)
{
    if (uniqueVideoID != m_UniqueLocationID)
        return;
    // The visibility listener stays on, since the closing is usually still to come.
    Unsubscribe(true, false);
    OnVideoWatched();
}

void VideoButton::OnVideoWatched()
{
    _videoInstanceWatched = true;
    _signalVideoWatched.Dispatch();
    UpdateState();
}

void VideoButton::OnRewardedVideoVisibleChange(const std::string& uniqueVideoID, bool isVisible)
{
    if (uniqueVideoID != m_UniqueLocationID || isVisible)
        return;
    // Only the closing gets here; the opening report leaves the listener in place. The completion
    // listener is kept for a late reward.
    Unsubscribe(false, true);
    if (m_OnCloseDispatchDelay > 0.0f && gameObject()->activeInHierarchy())
    {
        // A completion may still arrive after the closing: the delay gives it time to count.
        const Engine::Weak<VideoButton> self = SharedAs<VideoButton>();
        // The mark is read when the delay ends: with 0.5 seconds, a completion 0.2 seconds after
        // the closing still gives closed with true, without a cancel. A button destroyed meanwhile
        // dispatches nothing.
        Core::ExtensionMethods::MonoBehaviourExtensions::InvokeAfterTimeRealtime(
            SharedAs<VideoButton>(),
            [self] {
                if (const auto button = self.lock(); Engine::IsAlive(button))
                    button->DispatchClosed();
            },
            m_OnCloseDispatchDelay);
        return;
    }
    DispatchClosed();
}

void VideoButton::DispatchClosed()
{
    // Without a reward the owner hears the cancel first and then closed with false; a watched
    // video gives closed with true alone.
    if (!_videoInstanceWatched)
        _signalVideoCanceled.Dispatch();
    _signalVideoClosed.Dispatch(_videoInstanceWatched);
}

} // namespace Vesk::Adverts
