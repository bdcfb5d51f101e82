#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"

namespace Engine
{

/// How playing a video address goes: it starts after some frames, fails with an error text, or never starts.
struct VideoStart
{
    /// Frames from the play request to the start (or the failure); at least 1.
    int Frames = 1;
    /// Set when the video fails instead of starting.
    std::optional<std::string> Error;
    /// Neither starts nor fails.
    bool Never = false;
};

/// The video decoder behind every player. Headless there is none: a video starts on the next frame and shows
/// nothing; tests put a scripted one in its place.
class IVideoPlayback
{
public:
    virtual ~IVideoPlayback() = default;
    /// Asked once per play request of `url`.
    virtual VideoStart Begin(const std::string& url) = 0;
};

/// The playback in use.
class VideoPlayback
{
public:
    static IVideoPlayback& Current();
    /// Puts `playback` in use; none goes back to the headless one.
    static void SetCurrent(std::shared_ptr<IVideoPlayback> playback);
};

/// Plays the video at an address: `Play` asks the playback how the start goes, then `started` or `errorReceived` is
/// raised in the frame it comes to (advanced in its updates, so only while active and enabled).
class VideoPlayer : public MonoBehaviour
{
public:
    const std::string& url() const { return _url; }
    /// Sets the address; a playing or starting video stops.
    void SetUrl(std::string url);
    /// Starts playing the address; nothing while it plays or starts already, or without an address.
    void Play();
    /// Stops playing or starting.
    void Stop();
    bool isPlaying() const { return _playing; }

    /// Raised when the video has started playing.
    Signal<>& started() { return _started; }
    /// Raised with the error text when the video cannot be played.
    Signal<std::string>& errorReceived() { return _errorReceived; }

protected:
    void Update() override;

private:
    std::string _url;
    std::optional<VideoStart> _pending;
    bool _playing = false;
    Signal<> _started;
    Signal<std::string> _errorReceived;
};

} // namespace Engine
