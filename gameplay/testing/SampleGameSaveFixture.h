#pragma once

// The sample game's content (global data, three player units with the swordsman unlocked at level 1) loaded into a
// test's own asset database, and its gameplay save data manager over the save folder; restarts keep the folder.

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "core/loader/ILoadable.h"
#include "data/globaldata/GlobalData.h"
#include "data/globaldata/GlobalDataSaveSource.h"
#include "data/testing/DataContainerTestSupport.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/testing/GameplayContent.h"
#include "gameplay/units/GameplaySaveData.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/tasks/Task.h"

namespace Cogfront::Testing
{

class SampleGameSaveFixture : public Vesk::Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        content = dataFolder() / "content";
        std::filesystem::create_directories(content);
        std::filesystem::copy_file(RepositoryContentFolder() / "GlobalData.json", content / "GlobalData.json");
        CopyGameplayContent(content);
        LoadContent();
    }

    void TearDown() override
    {
        Stop();
        database->Clear();
        Engine::Addressables::ResetForTests();
        Vesk::Data::GlobalData::ResetForTests();
        DataContainerFixture::TearDown();
    }

    void LoadContent()
    {
        RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
        Vesk::Data::GlobalData::ResetForTests();
        database = std::make_unique<Engine::AssetDatabase>(content);
        Engine::Addressables::SetDatabase(database.get());
        database->LoadAll();
        Engine::Task<> globalData = Vesk::Data::GlobalData::Instance()->Load(nullptr);
        Step(2);
        ASSERT_TRUE(globalData.IsCompletedSuccessfully());
        // Saved units name their definitions through the translator that global data holds.
        Vesk::Data::GlobalDataSaveSource::Install();
    }

    Engine::Ptr<GameplaySaveDataManager> Start()
    {
        manager = Engine::GameObject::Create("GameplaySaveData")->AddComponent<GameplaySaveDataManager>();
        manager->SetSaveDataVariable(
            MakeVariable<GameplaySaveDataVariable>(MakeDefinition("gameplay"), "gameplaySaveData"));
        Engine::Task<> load = static_cast<Vesk::Loader::ILoadable&>(*manager).Load(nullptr);
        EXPECT_TRUE(load.IsCompletedSuccessfully());
        return manager;
    }

    virtual void Stop()
    {
        if (Engine::IsAlive(manager))
            Engine::DestroyImmediate(manager->gameObject());
        manager.reset();
    }

    // A restart over the same save folder, with the content loaded again.
    void Restart()
    {
        Stop();
        database->Clear();
        NextRun();
        LoadContent();
    }

    Engine::RebootRegistry reboots;
    std::filesystem::path content;
    std::unique_ptr<Engine::AssetDatabase> database;
    Engine::Ptr<GameplaySaveDataManager> manager;
};

} // namespace Cogfront::Testing
