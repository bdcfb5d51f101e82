#include "app/MissionPlay.h"

#include <string>

#include <fmt/format.h>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "data/variables/persistent/PersistentStructVariables.h"
#include "gameplay/autoplay/HeadlessGame.h"
#include "gameplay/autoplay/HeadlessMissions.h"
#include "gameplay/autoplay/HeadlessUnits.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"

namespace Cogfront
{

namespace
{
// The authored count of missions ever started.
constexpr const char* kMissionsPlayedAsset = "gameplay/missions/MissionsPlayed";
} // namespace

Engine::Task<> PlayMissions(int count, std::shared_ptr<MissionPlayReport> report)
{
    const std::string header = Vesk::Core::LogHeader::Make("Cogfront");
    report->Requested = count;
    const Engine::AssetDatabase& database = Engine::AssetDatabase::Main();
    GiveMeleeUnitsHeadlessTemplates(database);
    HeadlessGameOptions options;
    options.MissionsPlayed =
        database.Get<Vesk::DataStructures::Variables::PersistentVariables::PersistentIntVariable>(kMissionsPlayedAsset);
    if (options.MissionsPlayed == nullptr)
        VDEBUG_LOG_WARNING(
            header + fmt::format("No '{}' in the content: the missions played are not counted", kMissionsPlayedAsset));
    const auto root = Engine::GameObject::Create("Headless game");
    Engine::DontDestroyOnLoad(root);
    const auto services = std::make_shared<HeadlessGameServices>();
    Engine::Task<bool> installed = InstallHeadlessGame(root->transform(), options, services);
    if (!co_await installed)
    {
        VDEBUG_LOG_ERROR(header + "The level's services did not start: no mission is played");
        co_return;
    }
    HeadlessMissionOptions missions;
    missions.Count = count;
    Engine::Task<std::vector<PlayedMission>> played =
        PlayHeadlessMissions(missions, [header, report](const PlayedMission& mission) {
            VDEBUG_LOG(header + DescribePlayedMission(mission));
            if (mission.Ended)
                ++report->Ended;
        });
    co_await played;
    VDEBUG_LOG(header + fmt::format("Played {} of {} missions to their end", report->Ended, count));
}

} // namespace Cogfront
