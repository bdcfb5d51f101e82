#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/analytics/DevToDevSdk.h"

namespace Engine
{

/// A scripted DevToDev SDK for tests: starts at once, when told (Complete) or never; keeps what it was given.
class ScriptedDevToDevSdk final : public IDevToDevSdk
{
public:
    enum class Answer
    {
        AtOnce,
        Later,
        Never,
    };
    Answer Answers = Answer::AtOnce;

    void SetInitializationCompleteCallback(std::function<void()> callback) override { _callback = std::move(callback); }
    void Initialize(const std::string& appId, const DevToDevAnalyticsConfiguration& configuration) override
    {
        AppIds.push_back(appId);
        Configurations.push_back(configuration);
        if (Answers == Answer::AtOnce)
            Complete();
    }
    void SetUserId(const std::string& userId) override { UserIds.push_back(userId); }
    /// Runs the completion callback, once.
    void Complete()
    {
        if (auto callback = std::exchange(_callback, nullptr))
            callback();
    }

    std::vector<std::string> AppIds;
    std::vector<DevToDevAnalyticsConfiguration> Configurations;
    std::vector<std::string> UserIds;

private:
    std::function<void()> _callback;
};

} // namespace Engine
