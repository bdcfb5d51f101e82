#pragma once

// Shared doubles of the loader tests: a scriptable load item, a recorded journal and a fixture that
// builds setups in code and breaks their reference cycles afterwards.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/definitions/DefinitionTypes.h"
#include "core/loader/ALoadItemDefinition.h"
#include "core/loader/LoadGroupDefinition.h"
#include "core/loader/LoadSetupDefinition.h"
#include "core/loader/LoaderTypes.h"
#include "core/loader/LoaderUtils.h"
#include "core/testing/LoadDefinitionSupport.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/tasks/Tasks.h"
#include "platform/testing/EngineFixture.h"

namespace LoaderTests
{

using Vesk::Loader::ALoadItemDefinition;
namespace LoaderUtils = Vesk::Loader::LoaderUtils;
using Vesk::Loader::LoadGroupDefinition;
using Vesk::Loader::LoadItemState;
using Vesk::Loader::LoadProgressCallback;
using Vesk::Loader::LoadSetupDefinition;

/// What the doubles did, in order ("start:A", "end:A").
inline std::vector<std::string>& Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

/// A load item whose content takes a number of frames, can report progress and can fail.
class TestLoadItem : public ALoadItemDefinition
{
public:
    /// Whether the item is valid.
    bool Valid = true;
    /// Frames the content takes (0: completes inside the call).
    int Frames = 0;
    /// Progress values reported before the content's wait.
    std::vector<float> Reports;
    /// When set, the content fails with an InvalidOperationException carrying this message.
    std::string FailWith;
    /// Number of times the content ran.
    int ContentRuns = 0;

    bool IsValid() const override { return Valid; }

    Engine::Task<> LoadContent(LoadProgressCallback progress) override
    {
        Engine::Ptr<TestLoadItem> self = SharedAs<TestLoadItem>();
        ++ContentRuns;
        Journal().push_back("start:" + Name());
        for (float report : Reports)
            progress(report);
        if (Frames > 0)
            co_await Engine::Tasks::DelayFrame(Frames);
        if (!FailWith.empty())
            throw Engine::InvalidOperationException(FailWith);
        Journal().push_back("end:" + Name());
    }

    /// The stored progress, as the display would read it.
    float StoredProgress() const { return _currentLoadProgress; }
    /// Sets the stored progress directly.
    void SetStoredProgress(float progress) { _currentLoadProgress = progress; }
};

/// A fresh engine per test, the sequential switch cleared, and the definitions made by the test.
class LoaderFixture : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        Engine::EngineFixture::SetUp();
        Engine::PreferenceStore::ResetGlobal();
        Journal().clear();
    }

    void TearDown() override
    {
        LoaderTesting::BreakDependencies(items, groups);
        Engine::PreferenceStore::ResetGlobal();
        Engine::EngineFixture::TearDown();
    }

    /// A valid item named `name` taking `frames` frames.
    Engine::Ptr<TestLoadItem> Item(const std::string& name, int frames = 0)
    {
        auto item = Engine::MakeObject<TestLoadItem>();
        item->SetName(name);
        item->SetUniqueID(name);
        item->Frames = frames;
        items.push_back(item);
        return item;
    }

    /// A group named `name` holding `entries`.
    Engine::Ptr<LoadGroupDefinition> Group(const std::string& name,
                                           std::vector<Engine::Ptr<ALoadItemDefinition>> entries)
    {
        groups.push_back(LoaderTesting::MakeGroup(name, std::move(entries)));
        return groups.back();
    }

    /// A setup of `entries`.
    static Engine::Ptr<LoadSetupDefinition> Setup(std::vector<Engine::Ptr<LoadGroupDefinition>> entries)
    {
        return LoaderTesting::MakeSetup(std::move(entries));
    }

    /// Records the start signal of every item into the journal as "signal:<name>".
    void RecordStarts()
    {
        for (const auto& item : items)
            item->LoadStartedSignal().AddListener(ALoadItemDefinition::ItemSignal::Callback(
                [](Engine::Ptr<ALoadItemDefinition> started) { Journal().push_back("signal:" + started->Name()); }));
    }

    /// Initialises and loads `setup`; steps frames until it completes or `maxFrames` have run.
    /// Answers the frames stepped.
    int LoadToEnd(const Engine::Ptr<LoadSetupDefinition>& setup, Engine::Task<>& task, int maxFrames = 100)
    {
        setup->Initialize();
        task = setup->Load();
        int frames = 0;
        while (!task.IsCompleted() && frames < maxFrames)
        {
            Step();
            ++frames;
        }
        return frames;
    }

    /// The journal entries that start with `prefix`, without it.
    static std::vector<std::string> Entries(const std::string& prefix)
    {
        std::vector<std::string> found;
        for (const std::string& entry : Journal())
            if (entry.rfind(prefix, 0) == 0)
                found.push_back(entry.substr(prefix.size()));
        return found;
    }

    /// The names of `sorted`, in order.
    static std::vector<std::string> Names(const std::vector<Engine::Ptr<ALoadItemDefinition>>& sorted)
    {
        std::vector<std::string> names;
        for (const auto& item : sorted)
            names.push_back(item->Name());
        return names;
    }

    /// Number of error lines containing `fragment`.
    int ErrorsWith(const std::string& fragment)
    {
        auto errors = log().Messages(Engine::LogLevel::Error);
        return static_cast<int>(std::count_if(errors.begin(), errors.end(), [&](const std::string& message) {
            return message.find(fragment) != std::string::npos;
        }));
    }

    std::vector<Engine::Ptr<TestLoadItem>> items;
    std::vector<Engine::Ptr<LoadGroupDefinition>> groups;
};

/// A loader fixture whose definitions come from authored files: the definition and loader types and the test
/// item registered, and files written below `root`, read by `database` when the test makes one.
class AuthoredLoaderFixture : public LoaderFixture
{
protected:
    void SetUp() override
    {
        LoaderFixture::SetUp();
        Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
        Vesk::Core::Data::RegisterDefinitionTypes(types);
        Vesk::Loader::RegisterLoaderTypes(types);
        types.Register<TestLoadItem>("Tests.TestLoadItem").Base<ALoadItemDefinition>().Factory();
        root = dataFolder() / "content";
    }
    void TearDown() override
    {
        database.reset();
        LoaderFixture::TearDown();
    }

    /// Writes `text` to the file `path` below root, making its folders.
    void Write(const std::string& path, const std::string& text)
    {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }

    std::filesystem::path root;
    std::unique_ptr<Engine::AssetDatabase> database;
};

} // namespace LoaderTests
