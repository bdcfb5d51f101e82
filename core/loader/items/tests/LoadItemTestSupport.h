#pragma once

// Doubles of the load item tests: loadable components and plain loadables that take frames, report scripted
// progress and can fail, and a fixture that builds templates in code.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/loader/ILoadable.h"
#include "platform/assets/Prefab.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/tasks/Tasks.h"
#include "platform/testing/EngineFixture.h"

namespace LoadItemTests
{

using Vesk::Loader::ILoadable;
using Vesk::Loader::LoadProgressCallback;

/// What the doubles did, in order ("load:Audio").
inline std::vector<std::string>& Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

/// The script of one load: reports sent one per frame, frames taken, an optional failure.
struct LoadScript
{
    /// Reported in turn, one per frame, before each frame's wait.
    std::vector<float> Reports;
    /// Frames the load takes at least.
    int Frames = 0;
    /// When set, the load fails with an InvalidOperationException carrying this message.
    std::string FailWith;
    /// Frames waited before the first report.
    int Delay = 0;

    /// Runs the script against `progress`.
    static Engine::Task<> Run(LoadScript script, LoadProgressCallback progress)
    {
        if (script.Delay > 0)
            co_await Engine::Tasks::DelayFrame(script.Delay);
        size_t frames = std::max(script.Reports.size(), static_cast<size_t>(script.Frames));
        for (size_t frame = 0; frame < frames; ++frame)
        {
            if (frame < script.Reports.size())
                progress(script.Reports[frame]);
            co_await Engine::Tasks::NextFrame();
        }
        if (!script.FailWith.empty())
            throw Engine::InvalidOperationException(script.FailWith);
    }
};

/// A loadable component.
class LoadableComponent : public Engine::MonoBehaviour, public ILoadable
{
public:
    /// How the load goes.
    LoadScript Script;
    /// Number of loads started.
    int Loads = 0;

    Engine::Task<> Load(LoadProgressCallback progress) override
    {
        ++Loads;
        Journal().push_back("load:" + Name());
        return LoadScript::Run(Script, std::move(progress));
    }
};

/// A plain loadable object, as a serialized item stores it.
class PlainLoadable : public Engine::Object, public ILoadable
{
public:
    /// How the load goes.
    LoadScript Script;

    Engine::Task<> Load(LoadProgressCallback progress) override { return LoadScript::Run(Script, std::move(progress)); }
};

/// An engine per test and an empty journal.
class LoadItemFixture : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        Engine::EngineFixture::SetUp();
        Journal().clear();
    }

    /// Steps until `task` completes or `maxFrames` have run; answers the frames stepped.
    int StepUntil(const Engine::Task<>& task, int maxFrames = 50)
    {
        int frames = 0;
        while (!task.IsCompleted() && frames < maxFrames)
        {
            Step();
            ++frames;
        }
        return frames;
    }
};

} // namespace LoadItemTests
