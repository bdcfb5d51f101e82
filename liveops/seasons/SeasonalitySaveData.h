#pragma once

#include <functional>
#include <vector>

#include "data/saving/savetree/APersistentSaveRoot.h"
#include "data/saving/savetree/APersistentTreeVariable.h"
#include "liveops/seasons/SeasonInstance.h"

namespace Vesk::Seasonality
{

/// The root of the season save tree: every season instance ("Seasons").
class SeasonalitySaveData : public Saving::SaveTree::APersistentSaveRoot
{
public:
    using SeasonList = std::vector<Engine::Ptr<SeasonInstance>>;

    const SeasonList& Seasons() const { return _seasons; }

    /// The base's, then every season becomes a node.
    void Initialize() override;
    /// Unlinks every season, then the base's.
    void Dispose() override;
    /// Appends and links the seasons; marks the root dirty.
    void AddSeasons(const SeasonList& seasons);
    /// Drops null entries and the seasons passing `predicate`, walking from the last; marks the root dirty.
    void RemoveSeasons(const std::function<bool(const SeasonInstance&)>& predicate);
    /// Replaces the list by `newSeasons`, relinking every node; marks the root dirty.
    void RefreshSeasons(const SeasonList& newSeasons);

    static void DescribeJson(Serialization::JsonDescription<SeasonalitySaveData>& json);

private:
    SeasonList _seasons;
};

/// The persistent variable of the season save tree; a fresh save holds no seasons.
class SeasonalitySaveDataContainer final : public Saving::SaveTree::APersistentTreeVariable<SeasonalitySaveData>
{
protected:
    Engine::Ptr<SeasonalitySaveData> GetDefaultValue() override { return Engine::MakeObject<SeasonalitySaveData>(); }
};

} // namespace Vesk::Seasonality
