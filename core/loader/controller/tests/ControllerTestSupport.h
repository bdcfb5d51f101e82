#pragma once

// Doubles of the loader controller tests: plain loadables that take frames, report scripted progress and can
// fail, a recording finalizer, and a fixture that puts a root object and a controller in the test scene.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "core/testing/LoadDefinitionSupport.h"
#include "core/loader/ILoadFinalizer.h"
#include "core/loader/ILoadable.h"
#include "core/loader/LoadGroupDefinition.h"
#include "core/loader/LoadSetupDefinition.h"
#include "core/loader/LoaderUtils.h"
#include "core/loader/controller/BaseLoaderController.h"
#include "core/loader/controller/IGameLoader.h"
#include "core/loader/items/SerializedLoadItemDefinition.h"
#include "platform/crash/CrashReporting.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/tasks/Tasks.h"

namespace ControllerTests
{

using GameTests::Journal;
using Vesk::Core::GlobalManager::AGame;
using Vesk::Loader::ALoadItemDefinition;
using Vesk::Loader::BaseLoaderController;
using Vesk::Loader::IGameLoader;
using Vesk::Loader::ILoadable;
using Vesk::Loader::ILoadFinalizer;
using Vesk::Loader::LoadGroupDefinition;
using Vesk::Loader::LoadProgressCallback;
using Vesk::Loader::LoadSetupDefinition;
using Vesk::Loader::SerializedLoadItemDefinition;

/// A loadable that reports one scripted value per frame, takes at least `Frames` frames and may fail.
class FrameLoadable final : public Engine::Object, public ILoadable
{
public:
    /// Reported in turn, one per frame, before each frame's wait.
    std::vector<float> Reports;
    /// Frames the load takes at least.
    int Frames = 0;
    /// When set, the load fails with an InvalidOperationException carrying this message.
    std::string FailWith;

    Engine::Task<> Load(LoadProgressCallback progress) override
    {
        return Run(Reports, Frames, FailWith, std::move(progress));
    }

private:
    static Engine::Task<> Run(std::vector<float> reports, int frames, std::string failWith,
                              LoadProgressCallback progress)
    {
        size_t total = std::max(reports.size(), static_cast<size_t>(frames));
        for (size_t frame = 0; frame < total; ++frame)
        {
            if (frame < reports.size())
                progress(reports[frame]);
            co_await Engine::Tasks::NextFrame();
        }
        if (!failWith.empty())
            throw Engine::InvalidOperationException(failWith);
    }
};

/// A finalizer that notes when it runs and what the game looked like then.
class RecordingFinalizer final : public Engine::Object, public ILoadFinalizer
{
public:
    /// The answer it gives.
    bool Answer = true;
    /// Frames it takes.
    int Frames = 0;
    /// Whether the game was loaded when it ran.
    bool SawLoaded = true;

    Engine::Task<bool> TryFinalizeLoad() override
    {
        Journal().push_back("finalizer");
        SawLoaded = AGame::IsLoaded();
        return Run(Frames, Answer);
    }

private:
    static Engine::Task<bool> Run(int frames, bool answer)
    {
        if (frames > 0)
            co_await Engine::Tasks::DelayFrame(frames);
        co_return answer;
    }
};

/// A root object and a controller in the test scene, setups built in code, crash keys and preferences reset.
class ControllerFixture : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameTests::GameFixture::SetUp();
        Engine::PreferenceStore::ResetGlobal();
        Engine::CrashReporting::Reset();
    }

    void TearDown() override
    {
        LoaderTesting::BreakDependencies(items, groups);
        Engine::PreferenceStore::ResetGlobal();
        GameTests::GameFixture::TearDown();
    }

    /// A valid serialized item named `name` whose loadable takes `frames` frames and reports `reports`.
    Engine::Ptr<SerializedLoadItemDefinition> Item(const std::string& name, int frames = 1, float weight = 1.0f,
                                                   std::vector<float> reports = {})
    {
        auto loadable = Engine::MakeObject<FrameLoadable>();
        loadable->Frames = frames;
        loadable->Reports = std::move(reports);
        auto item = Engine::MakeObject<SerializedLoadItemDefinition>();
        item->SetName(name);
        item->SetUniqueID(name);
        item->SetLoadWeight(weight);
        item->SetTarget(loadable);
        items.push_back(item);
        return item;
    }

    /// The loadable of an item made by Item.
    static Engine::Ptr<FrameLoadable> LoadableOf(const Engine::Ptr<SerializedLoadItemDefinition>& item)
    {
        return std::dynamic_pointer_cast<FrameLoadable>(item->Target());
    }

    /// A group named `name` holding `entries`.
    Engine::Ptr<LoadGroupDefinition> Group(const std::string& name,
                                           std::vector<Engine::Ptr<ALoadItemDefinition>> entries)
    {
        groups.push_back(LoaderTesting::MakeGroup(name, std::move(entries)));
        return groups.back();
    }

    /// A setup of `entries`, keeping its scene when the test does not say otherwise.
    static Engine::Ptr<LoadSetupDefinition> Setup(std::vector<Engine::Ptr<LoadGroupDefinition>> entries,
                                                  bool unloadScene = false)
    {
        auto setup = LoaderTesting::MakeSetup(std::move(entries));
        setup->SetUnloadSceneOnComplete(unloadScene);
        return setup;
    }

    /// Makes the root object and a controller of type C on an object "Loader" in the test scene.
    template <class C = BaseLoaderController> Engine::Ptr<C> CreateController(Engine::Ptr<LoadSetupDefinition> setup)
    {
        if (!game)
            CreateGame();
        auto controller = Engine::GameObject::Create("Loader")->AddComponent<C>();
        controller->SetSetup(std::move(setup));
        return controller;
    }

    /// Journals the start and completion signals of every item made by Item.
    void RecordItemSignals()
    {
        for (const auto& item : items)
        {
            item->LoadStartedSignal().AddListener(ALoadItemDefinition::ItemSignal::Callback(
                [](Engine::Ptr<ALoadItemDefinition> started) { Journal().push_back("started:" + started->Name()); }));
            item->LoadCompletedSignal().AddListener(
                ALoadItemDefinition::ItemSignal::Callback([](Engine::Ptr<ALoadItemDefinition> completed) {
                    Journal().push_back("completed:" + completed->Name());
                }));
        }
    }

    /// Steps frames until the game is loaded and the loader has unregistered, or `maxFrames` have run.
    int RunStartup(int maxFrames = 200)
    {
        int frames = 0;
        while (frames < maxFrames && !(AGame::IsLoaded() && !AGame::IsServiceRegistered<IGameLoader>()))
        {
            Step();
            ++frames;
        }
        return frames;
    }

    std::vector<Engine::Ptr<SerializedLoadItemDefinition>> items;
    std::vector<Engine::Ptr<LoadGroupDefinition>> groups;
};

} // namespace ControllerTests
