#pragma once

// A timer service over the test's own save folder, with a clock the tests move, and handles whose reports are kept.

#include <string>
#include <vector>

#include "data/encryption/DataStorageUtils.h"
#include "data/testing/SaveTestSupport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "progression/timers/TimerHandler.h"
#include "progression/timers/TimerManager.h"

namespace TimerTests
{

using Engine::TimeSpan;
using Vesk::Timer::TimerHandler;
using Vesk::Timer::TimerManager;
using Vesk::Timer::TimerState;
namespace TimeSpans = Engine::TimeSpans;

/// Frames between two checks in these tests.
inline constexpr int CHECK_INTERVAL = 4;

class TimerFixture : public Vesk::Saving::Testing::SaveFixture
{
protected:
    void SetUp() override
    {
        SaveFixture::SetUp();
        CreateGame();
        Step(); // the root's frame routine starts
    }

    /// A loaded (so registered) timer service, as the loader starts it.
    Engine::Ptr<TimerManager> StartManager()
    {
        auto manager = Engine::GameObject::Create("Timers")->AddComponent<TimerManager>();
        manager->SetCheckFrameInterval(CHECK_INTERVAL);
        EXPECT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
        return manager;
    }

    /// The game closes (the service goes with its object) and starts again later.
    Engine::Ptr<TimerManager> Restart(const Engine::Ptr<TimerManager>& manager, TimeSpan closedFor)
    {
        Engine::DestroyImmediate(manager->gameObject());
        clock().Advance(closedFor);
        return StartManager();
    }

    /// An enabled handle of `timerID` whose reports go to `reports`.
    static Engine::Ptr<TimerHandler> Follow(const std::string& timerID, std::vector<TimerState>& reports)
    {
        auto handler = Engine::MakeObject<TimerHandler>(timerID);
        handler->SignalOnTimerStateChange().AddListener([&reports](TimerState state) { reports.push_back(state); });
        handler->Enable();
        return handler;
    }

    /// The decrypted text of the timer storage's file, or "" when it cannot be read with the default password.
    std::string SavedText() const
    {
        std::string text;
        const std::string path = (SaveFolder() / "TimerManager.dat").string();
        if (!ReadSaveFile("TimerManager.dat") || !Vesk::Saving::DataStorageUtils::ReadData(path, "plome", text))
            return {};
        return text;
    }
};

} // namespace TimerTests
