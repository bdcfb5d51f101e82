#pragma once

#include <vector>

#include "data/globaldata/AGlobalDataObject.h"
#include "liveops/seasons/BattlePassTrack.h"
#include "liveops/seasons/SeasonModuleID.h"
#include "presentation/notificationicons/GlobalNotificationHolder.h"

namespace Vesk::Seasonality
{

/// The red dots of one battle pass (by its module identifier) and its tracks.
struct PassData
{
    Engine::Ptr<::Vesk::Seasonality::SeasonModuleID> SeasonModuleID;
    Engine::Ptr<NotificationIcons::GlobalNotificationHolder> NewSeasonNotification;
    Engine::Ptr<NotificationIcons::GlobalNotificationHolder> NewRewardNotificationHolder;
    std::vector<Engine::Ptr<BattlePassTrackDefinition>> TrackDefinitions;

    /// Every track definition the track translator lists.
    static std::vector<Engine::Ptr<BattlePassTrackDefinition>> GetAllTrackDefinitions();
};

/// The battle passes' red dots.
class BattlePassGlobalData final : public Data::AGlobalDataObject<BattlePassGlobalData>
{
public:
    const std::vector<PassData>& GetPassData() const { return m_PassData; }
    void SetPassData(std::vector<PassData> passData) { m_PassData = std::move(passData); }
    /// The first entry of the identifier; null when there is none.
    const PassData* TryGetPassData(const ::Vesk::Seasonality::SeasonModuleID* id) const;
    std::vector<Engine::Ptr<::Vesk::Seasonality::SeasonModuleID>> SeasonModuleIDs() const;

    /// Reads "_PassData": each entry's "_SeasonModuleID", "_NewSeasonNotification", "_NewRewardNotificationHolder"
    /// and "_TrackDefinitions" (references).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    std::vector<PassData> m_PassData;
};

} // namespace Vesk::Seasonality
