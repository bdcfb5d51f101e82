/*
 * Holds the state of one run: its wave index, its result and the entities fighting in it. Mission
 * data is looked up on demand, from world to definition to mission to flow, and a gap on that path
 * yields null, zero or a switched-off field. Wave results move the index forward and, after the
 * last win, write progress to the world and the world manager. Entities enter the lists through
 * AddBattleEntity and leave them when their termination signal fires.
 */
#include "gameplay/level/LevelInstance.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "data/encryption/Base64.h"
#include "gameplay/globaldata/GameplayGlobalData.h"
#include "gameplay/globaldata/PowerScalingConfig.h"
#include "gameplay/waves/LevelFlowDefinition.h"
#include "gameplay/worlds/MissionConfig.h"
#include "gameplay/worlds/WorldDefinition.h"
#include "gameplay/worlds/WorldInstance.h"
#include "gameplay/worlds/WorldManager.h"
#include "integrations/api/IEngagementTimeTracker.h"
#include "meta/api/IQuarnUserIDProvider.h"
#include "platform/diagnostics/Exceptions.h"
#include "progression/modifiers/IModifierProvider.h"

namespace Cogfront
{

using Vesk::Analytics::EngagementTracking::IEngagementTimeTracker;
using Vesk::Core::LogHeader;
using Vesk::Core::GlobalManager::AGame;

// Neither global data nor the two services are required: without power scaling _levelScaling stays
// null, which LevelManager checks before it registers or removes the modifiers.
LevelInstance::LevelInstance(Engine::Ptr<WorldInstance> world, int32_t missionIndex, int32_t missionRank)
    : _World(std::move(world)), _MissionIndex(missionIndex)
{
    if (const auto globalData = GameplayGlobalData::Instance();
        Engine::IsAlive(globalData) && globalData->PowerScalingConfig() != nullptr)
        _levelScaling = globalData->PowerScalingConfig()->GetModifiersForMissionRank(missionRank);

    // The identifier only has to tell runs apart: a missing service leaves its part empty rather than the run unnamed.
    std::string userID;
    if (Engine::Ptr<IQuarnUserIDProvider> users; AGame::TryGetService(users))
        userID = users->GetQuarnUserID();
    else
        VDEBUG_LOG_ERROR(LogHeader::For<LevelInstance>() + "No IQuarnUserIDProvider: the run id has no user id");
    int64_t trackingStart = 0;
    int64_t now = 0;
    if (Engine::Ptr<IEngagementTimeTracker> tracker; AGame::TryGetService(tracker))
    {
        trackingStart = tracker->TrackingStartTimestamp();
        now = tracker->GetCurrentTimestamp();
    }
    else
        VDEBUG_LOG_ERROR(LogHeader::For<LevelInstance>() + "No IEngagementTimeTracker: the run id has no timestamps");
    _id = MakeRunID(userID, trackingStart, now);
}

Engine::Ptr<MissionConfig> LevelInstance::Mission() const
{
    // In a world with 3 missions, indexes 0 to 2 pass and 3 gives null. The accessors below rely
    // on this check and only test the result for null.
    if (_World == nullptr || _World->Definition() == nullptr || _MissionIndex < 0 ||
        _MissionIndex >= _World->Definition()->MissionCount())
        return nullptr;
    return _World->Definition()->Missions()[static_cast<size_t>(_MissionIndex)];
}

const Vesk::Utils::ToggleableField<int32_t>& LevelInstance::StartingCoinsOverride() const
{
    // Static because the method returns a reference: the fallback has to outlive the call.
    static const Vesk::Utils::ToggleableField<int32_t> switchedOff;
    const auto mission = Mission();
    return mission != nullptr ? mission->StartingCoinsOverride() : switchedOff;
}

Engine::Ptr<LevelFlowDefinition> LevelInstance::LevelFlow() const
{
    const auto mission = Mission();
    return mission != nullptr ? mission->Flow() : nullptr;
}

int32_t LevelInstance::WaveCount() const
{
    const auto flow = LevelFlow();
    // With a count of 0, IsLastWaveOver is already true at wave index 0, which is why LevelManager
    // refuses missions without waves before it creates a run.
    return flow != nullptr ? flow->WaveCount() : 0;
}

Engine::Ptr<WavePreset> LevelInstance::GetCurrentWave() const
{
    const auto flow = LevelFlow();
    if (flow == nullptr)
    {
        VDEBUG_LOG_ERROR(LogHeader::For<LevelInstance>() + "The mission has no flow: no wave to fight");
        return nullptr;
    }
    return flow->GetWavePreset(_WaveIndex);
}

// Undefined changes nothing. A failure or surrender sets the result and leaves the wave index on
// the lost wave, so LevelEndedEvent reports that wave.
void LevelInstance::SetWaveResult(RunResultType waveResult)
{
    switch (waveResult)
    {
    case RunResultType::Undefined:
        return;
    case RunResultType::Failure:
    case RunResultType::Surrender:
        _result = waveResult;
        return;
    case RunResultType::Success:
        break;
    }
    // Advanced before the test, so the index also counts the waves won. With 3 waves, winning wave
    // 1 moves the index to 2 and the run goes on; winning wave 2 moves it to 3, which equals the
    // count and ends the run.
    ++_WaveIndex;
    if (!IsLastWaveOver())
        return;
    _result = RunResultType::Success;
    if (_World == nullptr)
        return;
    // Recorded before the comparison below, so that CompletedMissions can already include this
    // mission when it is checked against the mission count.
    _World->RecordMissionCompleted(_MissionIndex);
    // The service is looked up last, only once the world proves complete. Taking the maximum keeps
    // the stored index from dropping when a lower world is finished later: with 4 stored,
    // completing world 2 leaves 4.
    if (Engine::Ptr<WorldManager> worlds; _World->Definition() != nullptr &&
                                          _World->CompletedMissions() == _World->Definition()->MissionCount() &&
                                          AGame::TryGetService(worlds))
        worlds->SetHighestWorldIndexCompleted(std::max(worlds->HighestWorldIndexCompleted(), _World->WorldIndex()));
}

std::string LevelInstance::MakeRunID(const std::string& userID, int64_t trackingStartTimestamp,
                                     int64_t currentTimestamp)
{
    // For user "abc", start 100 and now 160 the text is "abc_100_160". With both services missing
    // it is "_0_0".
    const std::string text = fmt::format("{}_{}_{}", userID, trackingStartTimestamp, currentTimestamp);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_md5(), nullptr) != 1)
        throw Engine::InvalidOperationException("MD5 is not available");
    // MD5 yields 16 bytes, fewer than the buffer can hold, so the view is cut to the reported size
    // and the unused tail stays out of the identifier.
    return Vesk::Saving::Base64::Encode(std::string_view(reinterpret_cast<const char*>(digest.data()), size));
}

void LevelInstance::AddBattleEntity(const Engine::Ptr<IBattleEntity>& entity)
{
    if (!entity)
        return;
    _battleEntities.push_back(entity);
    // The cast shares ownership with the entity list. An entity that is not ITargetable is listed
    // only as a battle entity.
    if (auto target = std::dynamic_pointer_cast<ITargetable>(entity))
        _battleTargets->push_back(std::move(target));
    // Held weakly because the run owns its entities: a shared pointer in the entity's signal would
    // close an ownership cycle and keep both alive.
    const Engine::Weak<LevelInstance> self = SharedAs<LevelInstance>();
    const IBattleEntity* added = entity.get();
    entity->Terminated().AddOnce(Engine::Signal<>::Callback([self, added] {
        if (const auto level = self.lock())
            level->RemoveBattleEntity(added);
    }));
}

void LevelInstance::RemoveBattleEntity(const IBattleEntity* entity)
{
    // Matching is by address, and the remaining entries keep the order in which they were added.
    std::erase_if(_battleEntities,
                  [entity](const Engine::Ptr<IBattleEntity>& listed) { return listed.get() == entity; });
    const auto* target = dynamic_cast<const ITargetable*>(entity);
    if (target != nullptr)
        std::erase_if(*_battleTargets,
                      [target](const Engine::Ptr<ITargetable>& listed) { return listed.get() == target; });
}

} // namespace Cogfront
