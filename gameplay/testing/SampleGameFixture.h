#pragma once

// The sample game's content and global data loaded into a test's own asset database, with the gameplay module
// registered.

#include <memory>

#include <gtest/gtest.h>

#include "data/globaldata/GlobalData.h"
#include "data/testing/DataContainerTestSupport.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/testing/GameplayContent.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/tasks/Task.h"

namespace Cogfront::Testing
{

/// Loads the sample game in SetUp (a fixture above it returns when `HasFatalFailure()`) and lets go of it, the
/// addressables and global data in TearDown, after the fixture above has torn down its own parts.
class SampleGameFixture : public Vesk::Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
        Vesk::Data::GlobalData::ResetForTests();
        database = LoadSampleGame(dataFolder() / "content");
        ASSERT_TRUE(database->FailedFiles().empty());
        Engine::Task<> globalData = Vesk::Data::GlobalData::Instance()->Load(nullptr);
        Step(2);
        ASSERT_TRUE(globalData.IsCompletedSuccessfully());
    }

    void TearDown() override
    {
        database->Clear();
        Engine::Addressables::ResetForTests();
        Vesk::Data::GlobalData::ResetForTests();
        DataContainerFixture::TearDown();
    }

    Engine::RebootRegistry reboots;
    std::unique_ptr<Engine::AssetDatabase> database;
};

} // namespace Cogfront::Testing
