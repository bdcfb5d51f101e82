#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/share/NativeSharePlugin.h"

namespace Engine
{

/// A scripted share plug-in for tests: keeps each shared text and answers with `Answer` at once, or holds the report
/// until the test calls `Report` (a delay, or never). `Answer` may be a value outside the plug-in's three.
class ScriptedNativeSharePlugin final : public INativeSharePlugin
{
public:
    ShareResult Answer = ShareResult::Shared;
    std::string Target = "messages";
    bool HoldAnswers = false;
    std::vector<std::string> Shared;

    void Share(const std::string& text, ShareResultCallback callback) override
    {
        Shared.push_back(text);
        if (HoldAnswers)
            _held.push_back(std::move(callback));
        else if (callback)
            callback(Answer, Target);
    }

    /// Reports `result` for every held share, oldest first.
    void Report(ShareResult result)
    {
        std::vector<ShareResultCallback> held = std::move(_held);
        _held.clear();
        for (const ShareResultCallback& callback : held)
            if (callback)
                callback(result, Target);
    }
    /// How many shares wait for their report.
    size_t Held() const { return _held.size(); }

private:
    std::vector<ShareResultCallback> _held;
};

} // namespace Engine
