#pragma once

#include <string>

#include "adverts/core/VideoDisplay.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vesk::Adverts
{

/// The button that plays a rewarded video for its own location ID and tells its owner, through its signals, whether
/// the video started, was watched, was cancelled or closed.
class VideoButton : public VideoDisplay
{
public:
    /// The button clicked to play (found on the same object when none is set).
    Engine::Ptr<Engine::Button> Button() const { return m_Button.lock(); }
    /// Takes effect at creation.
    void SetButton(const Engine::Ptr<Engine::Button>& button) { m_Button = button; }
    /// The location ID the video is shown for ("_UniqueLocationID"; random at creation when empty).
    const std::string& LocationID() const { return m_UniqueLocationID; }
    void SetLocationID(std::string locationID) { m_UniqueLocationID = std::move(locationID); }
    /// Seconds of real time between the video's closing and the closed signals ("_OnCloseDispatchDelay").
    float OnCloseDispatchDelay() const { return m_OnCloseDispatchDelay; }
    void SetOnCloseDispatchDelay(float seconds) { m_OnCloseDispatchDelay = seconds; }

    /// The video could not be started.
    Engine::Signal<>& SignalVideoNotAvailable() { return _signalVideoNotAvailable; }
    /// The video was watched to its reward.
    Engine::Signal<>& SignalVideoWatched() { return _signalVideoWatched; }
    /// The video closed without reward.
    Engine::Signal<>& SignalVideoCanceled() { return _signalVideoCanceled; }
    /// The video started.
    Engine::Signal<>& SignalVideoStarted() { return _signalVideoStarted; }
    /// The video closed; true when it was watched.
    Engine::Signal<bool>& SignalVideoClosed() { return _signalVideoClosed; }

    /// Plays the video through the advert service; without one the video is not available.
    virtual void OnClick();

    /// Reads "_UniqueLocationID" and "_OnCloseDispatchDelay".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Gives an empty location ID a random one, finds the button and binds its click.
    void Awake() override;
    /// Stops listening to the button and to the service's reports.
    void OnDestroy() override;

    virtual void OnRewardedVideoCompleted(const std::string& uniqueVideoID);
    virtual void OnVideoStarted();
    virtual void OnFailedToStartVideo();
    virtual void OnRewardedVideoVisibleChange(const std::string& uniqueVideoID, bool isVisible);
    virtual void OnVideoWatched();

    Engine::Weak<Engine::Button> m_Button;
    std::string m_UniqueLocationID;
    float m_OnCloseDispatchDelay = 0.5f;
    bool _videoInstanceWatched = false;

private:
    Engine::Signal<std::string>::Callback CompletedListener();
    Engine::Signal<std::string, bool>::Callback VisibleListener();
    Engine::Signal<>::Callback ClickListener();
    void Unsubscribe(bool completion, bool visibility);
    void DispatchClosed();

    Engine::Signal<> _signalVideoNotAvailable;
    Engine::Signal<> _signalVideoWatched;
    Engine::Signal<> _signalVideoCanceled;
    Engine::Signal<> _signalVideoStarted;
    Engine::Signal<bool> _signalVideoClosed;
    Engine::Weak<Engine::Button> _boundButton;
    // The service whose reports the current video is followed on.
    Engine::Weak<IAds> _subscribedAds;
};

} // namespace Vesk::Adverts
