/*
 * Holds the list of seasons and keeps it matched with the nodes of the save tree. A season is
 * registered when it enters the list and unregistered before it leaves, and each method that edits
 * the list marks the root dirty for the end of the frame.
 */
#include "liveops/seasons/SeasonalitySaveData.h"

#include "data/serialization/JsonDescription.h"

namespace Vesk::Seasonality
{

using Saving::Dirty::DirtyFlag;

void SeasonalitySaveData::Initialize()
{
    APersistentSaveRoot::Initialize();
    for (const auto& season : _seasons)
        if (season)
            RegisterNode(season.get());
}

void SeasonalitySaveData::Dispose()
{
    for (const auto& season : _seasons)
        if (season)
            UnregisterNode(season.get());
    APersistentSaveRoot::Dispose();
}

void SeasonalitySaveData::AddSeasons(const SeasonList& seasons)
{
    for (const auto& season : seasons)
    {
        _seasons.push_back(season);
        if (season)
            RegisterNode(season.get());
    }
    SetDirty(DirtyFlag::OnEndOfFrame);
}

void SeasonalitySaveData::RemoveSeasons(const std::function<bool(const SeasonInstance&)>& predicate)
{
    // Walking backwards, an erase shifts only entries already visited: removing index 1 of three
    // moves the old index 2, which is done.
    for (size_t index = _seasons.size(); index-- > 0;)
    {
        const Engine::Ptr<SeasonInstance> season = _seasons[index];
        // Null entries fall through to the erase. Without a predicate they are the only ones
        // dropped.
        if (season && !(predicate && predicate(*season)))
            continue;
        if (season)
            UnregisterNode(season.get());
        _seasons.erase(_seasons.begin() + static_cast<std::ptrdiff_t>(index));
    }
    SetDirty(DirtyFlag::OnEndOfFrame);
}

void SeasonalitySaveData::RefreshSeasons(const SeasonList& newSeasons)
{
    // The old nodes are unlinked before the list is replaced. A season in both lists is thus
    // unlinked and linked again, not registered twice.
    for (const auto& season : _seasons)
        if (season)
            UnregisterNode(season.get());
    _seasons = newSeasons;
    for (const auto& season : _seasons)
        if (season)
            RegisterNode(season.get());
    SetDirty(DirtyFlag::OnEndOfFrame);
}

void SeasonalitySaveData::DescribeJson(Serialization::JsonDescription<SeasonalitySaveData>& json)
{
    json.Base<APersistentSaveRoot>();
    json.Member("Seasons", &SeasonalitySaveData::_seasons).Replace();
}

} // namespace Vesk::Seasonality
