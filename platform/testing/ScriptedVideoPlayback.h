#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/video/VideoPlayer.h"

namespace Engine
{

/// A scripted video playback for tests: per address, a start after N frames, a failure or never; other addresses
/// answer `Default`. Keeps the addresses asked for.
class ScriptedVideoPlayback final : public IVideoPlayback
{
public:
    VideoStart Begin(const std::string& url) override
    {
        Requests.push_back(url);
        const auto found = Answers.find(url);
        return found != Answers.end() ? found->second : Default;
    }

    std::map<std::string, VideoStart> Answers;
    VideoStart Default;
    std::vector<std::string> Requests;
};

} // namespace Engine
