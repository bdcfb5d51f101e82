/*
 * Runs a video's start as a countdown: Play stores the answer of the playback in use, and Update
 * counts its frames down and raises one signal. Stopping drops a start in progress without a
 * signal.
 */
#include "platform/video/VideoPlayer.h"

#include <algorithm>
#include <utility>

namespace Engine
{

namespace
{

class HeadlessVideoPlayback final : public IVideoPlayback
{
public:
    VideoStart Begin(const std::string& /*url*/) override { return {}; }
};

std::shared_ptr<IVideoPlayback>& VideoPlaybackSlot()
{
    static std::shared_ptr<IVideoPlayback> current;
    return current;
}

} // namespace

IVideoPlayback& VideoPlayback::Current()
{
    static HeadlessVideoPlayback headless;
    const auto& current = VideoPlaybackSlot();
    return current ? *current : headless;
}

void VideoPlayback::SetCurrent(std::shared_ptr<IVideoPlayback> playback) { VideoPlaybackSlot() = std::move(playback); }

void VideoPlayer::SetUrl(std::string url)
{
    if (url == _url)
        return;
    Stop();
    _url = std::move(url);
}

void VideoPlayer::Play()
{
    if (_playing || _pending.has_value() || _url.empty())
        return;
    VideoStart start = VideoPlayback::Current().Begin(_url);
    // Update lowers the count before testing it, so 1 means the next update and 3 the third.
    start.Frames = std::max(start.Frames, 1);
    _pending = std::move(start);
}

void VideoPlayer::Stop()
{
    _pending.reset();
    _playing = false;
}

void VideoPlayer::Update()
{
    if (!_pending.has_value() || _pending->Never || --_pending->Frames > 0)
        return;
    // The error is moved out and the pending start cleared before a signal goes out, so a listener
    // may call Play again at once.
    const std::optional<std::string> error = std::move(_pending->Error);
    _pending.reset();
    if (error.has_value())
    {
        _errorReceived.Dispatch(*error);
        return;
    }
    _playing = true;
    _started.Dispatch();
}

} // namespace Engine
