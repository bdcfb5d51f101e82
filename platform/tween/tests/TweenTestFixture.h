#pragma once

// What the tween tests share: a manager emptied around each test, stepped by hand with a fixed frame.

#include "platform/testing/LogCapture.h"
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TweenTesting
{

using namespace Engine;

constexpr float Frame = 0.1f;

/// A value the tweens drive, a log of what happened, and the manager emptied around each test.
class TweenTest : public LogCaptureTest
{
protected:
    void SetUp() override { TweenManager::KillAll(); }
    void TearDown() override
    {
        TweenManager::KillAll();
        TweenManager::SetDefaultEase(Ease::Linear);
    }

    /// A tween of `value`.
    Ptr<FloatTweener> TweenValue(float endValue, float duration)
    {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, endValue, duration);
    }

    /// A linear tween of `value` that notes its start and completion in `calls` under `name`.
    Ptr<FloatTweener> Noted(const std::string& name, float endValue, float duration)
    {
        auto tween = TweenValue(endValue, duration);
        tween->SetEase(Ease::Linear);
        tween->OnStart([this, name] { calls.push_back(name + " start"); });
        tween->OnComplete([this, name] { calls.push_back(name + " done"); });
        return tween;
    }

    /// A callback that notes `name`.
    std::function<void()> Note(const std::string& name)
    {
        return [this, name] { calls.push_back(name); };
    }

    static void Step(int frames, float deltaTime = Frame, float unscaled = Frame)
    {
        for (int i = 0; i < frames; ++i)
            TweenManager::Update(deltaTime, unscaled);
    }

    float value = 0.0f;
    std::vector<std::string> calls;
};

/// An object tweens can be linked to.
class Target : public Object
{
};

using Calls = std::vector<std::string>;

} // namespace TweenTesting
