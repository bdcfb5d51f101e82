#pragma once

#include <memory>
#include <string>

#include "core/globalmanager/AGame.h"
#include "data/saving/AJsonDataStorage.h"
#include "data/testing/DataContainerTestSupport.h"
#include "liveops/quests/QuestDefinitionsTranslator.h"
#include "liveops/quests/QuestsDataVariable.h"
#include "liveops/quests/tests/QuestTestDoubles.h"
#include "platform/json/Json.h"
#include "platform/reflection/TypeConverterRegistry.h"
#include "platform/scene/GameObject.h"
#include "progression/timers/TimerManager.h"

namespace Vesk::QuestSystem::Testing
{

/// Quest data in the container "progress" under "questData", the definitions "daily_a", "daily_b" and "daily_c"
/// listed by the quest translator in global data, and an engagement time of 40 seconds.
class QuestSaveFixture : public Vesk::Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        RegisterQuestTestTypes();
        translator = Engine::MakeObject<Data::QuestDefinitionsTranslator>();
        translator->SetDefinitions({dailyA, dailyB, dailyC});
        Vesk::Saving::AJsonDataStorage::SetGlobalDataSource(std::make_shared<QuestGlobalData>(translator));
        Vesk::Saving::AJsonDataStorage::ClearJsonSerializer();
        RegisterTracker();
    }
    void TearDown() override
    {
        Vesk::Core::GlobalManager::AGame::UnregisterService<EngagementTracker>(tracker);
        DataContainerFixture::TearDown();
        Engine::TypeConverterRegistry::Global().ResetToDefaults();
    }

    /// A fresh tracker of 40 seconds, registered (a next run starts without services).
    void RegisterTracker()
    {
        tracker = Engine::MakeObject<QuestEngagementDouble>();
        tracker->Seconds = 40;
        Vesk::Core::GlobalManager::AGame::RegisterService<EngagementTracker>(tracker);
    }
    /// The quest variable over the save folder.
    Engine::Ptr<Data::QuestsDataVariable> MakeDataVariable()
    {
        container = MakeDefinition("progress");
        return MakeVariable<Data::QuestsDataVariable>(container, "questData");
    }
    /// The saved quest data, or null.
    Engine::Json SavedData() const
    {
        const Engine::Json saved = ContainerJson("progress");
        if (!saved.is_object() || !saved.contains("D") || !saved["D"].contains("questData"))
            return {};
        return Engine::ParseJson(saved["D"]["questData"].get<std::string>());
    }
    /// A loaded (so registered) timer service.
    Engine::Ptr<Vesk::Timer::TimerManager> StartTimers()
    {
        auto timers = Engine::GameObject::Create("Timers")->AddComponent<Vesk::Timer::TimerManager>();
        timers->SetCheckFrameInterval(1);
        EXPECT_TRUE(timers->Load(nullptr).IsCompletedSuccessfully());
        return timers;
    }

    Engine::Ptr<CounterQuestDefinition> dailyA = MakeCounterDefinition("daily_a");
    Engine::Ptr<CounterQuestDefinition> dailyB = MakeCounterDefinition("daily_b");
    Engine::Ptr<CounterQuestDefinition> dailyC = MakeCounterDefinition("daily_c");
    Engine::Ptr<Data::QuestDefinitionsTranslator> translator;
    Engine::Ptr<QuestEngagementDouble> tracker;
    Engine::Ptr<Vesk::Saving::DataContainers::DataContainerDefinition> container;
};

} // namespace Vesk::QuestSystem::Testing
