/*
 * Keeps leaderboards in memory and answers queries on them for the signed-in player, and holds the
 * slot for the service in use. A board stores the best score per player and its archived score
 * maps; ranks are not stored but worked out by Ranked for each query. Operations await
 * BeforeOperation first, then resolve the player where one is needed and the board through
 * FindBoard, which throws for an unknown id. CreateLeaderboard, SetScore and ArchiveVersion
 * instead create the board they name if it is missing.
 */
#include "platform/backend/LeaderboardsService.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "platform/backend/AuthenticationService.h"

namespace Engine::GameServices
{

namespace
{

std::mutex& LeaderboardsServiceLock()
{
    static std::mutex lock;
    return lock;
}

std::shared_ptr<ILeaderboardsService>& LeaderboardsServiceSlot()
{
    static std::shared_ptr<ILeaderboardsService> current;
    return current;
}

} // namespace

LeaderboardsException::~LeaderboardsException() = default;

ILeaderboardsService::~ILeaderboardsService() = default;

// The index expression alone does the work: the map inserts an empty board for a new id and leaves
// an existing one untouched.
void LocalLeaderboardsService::CreateLeaderboard(const std::string& leaderboardId) { _boards[leaderboardId]; }

void LocalLeaderboardsService::SetScore(const std::string& leaderboardId, const std::string& playerId, double score)
{
    auto& scores = _boards[leaderboardId].scores;
    const auto found = scores.find(playerId);
    // With 50 stored, 40 or another 50 changes nothing and 60 replaces it. The first score is
    // stored whatever its value, even when negative.
    if (found == scores.end() || found->second < score)
        scores[playerId] = score;
}

void LocalLeaderboardsService::ArchiveVersion(const std::string& leaderboardId, const std::string& versionId)
{
    Board& board = _boards[leaderboardId];
    // Inserting at the front keeps versions newest first, the order GetVersionsAsync returns. The
    // exchange moves the scores into the archive and leaves the board with an empty map in one
    // step.
    board.versions.insert(board.versions.begin(), {versionId, std::exchange(board.scores, {})});
}

LocalLeaderboardsService::Board& LocalLeaderboardsService::FindBoard(const std::string& leaderboardId)
{
    const auto found = _boards.find(leaderboardId);
    if (found == _boards.end())
        throw LeaderboardsException(LeaderboardsException::LeaderboardNotFound,
                                    "Leaderboard '" + leaderboardId + "' not found");
    return found->second;
}

// The map hands over players in id order and the stable sort keeps that order among equals, so
// ties need no second comparison. Tied players still get different ranks: scores a=10, b=30, c=10
// rank b 0, a 1 and c 2. The player id also serves as the name.
std::vector<LeaderboardEntry> LocalLeaderboardsService::Ranked(const std::map<std::string, double>& scores)
{
    std::vector<LeaderboardEntry> entries;
    for (const auto& [player, score] : scores)
        entries.push_back({player, player, 0, score});
    // Best first; equal scores by player id, so the order is stable.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.Score > b.Score; });
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i].Rank = static_cast<int>(i);
    return entries;
}

// Throws unless the session is both authorised and has a player id. Operations on the player's own
// score call it before FindBoard, so a missing sign-in is reported ahead of an unknown board.
std::string LocalLeaderboardsService::SignedInPlayer()
{
    const std::optional<std::string> player = AuthenticationService::Current().PlayerId();
    if (!AuthenticationService::Current().IsAuthorized() || !player)
        throw LeaderboardsException(LeaderboardsException::NotSignedIn, "No player is signed in");
    return *player;
}

// Completes at once by default. Since operations await it before anything else that can fail, an
// override can make them fail without a player or a board.
Engine::Task<> LocalLeaderboardsService::BeforeOperation(Operation operation)
{
    static_cast<void>(operation);
    return Engine::Task<>::CompletedTask();
}

Engine::Task<LeaderboardScoresPage> LocalLeaderboardsService::GetScoresAsync(std::string leaderboardId,
                                                                             std::optional<GetScoresOptions> options)
{
    co_await BeforeOperation(Operation::GetScores);
    const GetScoresOptions paging = options.value_or(GetScoresOptions{});
    const std::vector<LeaderboardEntry> ranked = Ranked(FindBoard(leaderboardId).scores);
    LeaderboardScoresPage page;
    // Negative paging values become 0, and the page reports the adjusted values. With 25 entries,
    // offset 20 and limit 10, the loop returns indexes 20 to 24 and Total stays 25. An offset past
    // the end gives an empty page, not an error.
    page.Offset = std::max(0, paging.Offset);
    page.Limit = std::max(0, paging.Limit);
    page.Total = static_cast<int>(ranked.size());
    for (int i = page.Offset; i < page.Total && i < page.Offset + page.Limit; ++i)
        page.Results.push_back(ranked[static_cast<size_t>(i)]);
    co_return page;
}

Engine::Task<LeaderboardScores>
LocalLeaderboardsService::GetPlayerRangeAsync(std::string leaderboardId,
                                              std::optional<GetScoresAroundPlayerOptions> options)
{
    co_await BeforeOperation(Operation::GetPlayerRange);
    const int range = std::max(0, options.value_or(GetScoresAroundPlayerOptions{}).RangeLimit);
    const std::string player = SignedInPlayer();
    const std::vector<LeaderboardEntry> ranked = Ranked(FindBoard(leaderboardId).scores);
    const auto self = std::find_if(ranked.begin(), ranked.end(),
                                   [&player](const LeaderboardEntry& entry) { return entry.PlayerId == player; });
    if (self == ranked.end())
        throw LeaderboardsException(LeaderboardsException::EntryNotFound, "The player has no score");
    const int at = static_cast<int>(self - ranked.begin());
    LeaderboardScores scores;
    // The window is cut at the ends of the board, not shifted to stay full: at index 1 with range
    // 5 on 8 entries, it covers 0 to 6. The player's own entry is included, so range 0 returns
    // just that one.
    for (int i = std::max(0, at - range); i < static_cast<int>(ranked.size()) && i <= at + range; ++i)
        scores.Results.push_back(ranked[static_cast<size_t>(i)]);
    co_return scores;
}

Engine::Task<LeaderboardEntry>
LocalLeaderboardsService::AddPlayerScoreAsync(std::string leaderboardId, double score,
                                              std::optional<AddPlayerScoreOptions> options)
{
    static_cast<void>(options);
    co_await BeforeOperation(Operation::AddPlayerScore);
    const std::string player = SignedInPlayer();
    // Called only for its exception: SetScore would silently create an unknown board, so the check
    // has to come first.
    FindBoard(leaderboardId);
    SetScore(leaderboardId, player, score);
    // Ranks again after the update and returns the stored entry, not the submitted score: a player
    // with 50 who submits 40 gets 50 back.
    for (const LeaderboardEntry& entry : Ranked(FindBoard(leaderboardId).scores))
        if (entry.PlayerId == player)
            co_return entry;
    throw LeaderboardsException(LeaderboardsException::EntryNotFound, "The player has no score");
}

Engine::Task<LeaderboardEntry>
LocalLeaderboardsService::GetPlayerScoreAsync(std::string leaderboardId, std::optional<GetPlayerScoreOptions> options)
{
    static_cast<void>(options);
    co_await BeforeOperation(Operation::GetPlayerScore);
    const std::string player = SignedInPlayer();
    // Ranks the whole board before picking the player, because the rank depends on everyone else's
    // score.
    for (const LeaderboardEntry& entry : Ranked(FindBoard(leaderboardId).scores))
        if (entry.PlayerId == player)
            co_return entry;
    throw LeaderboardsException(LeaderboardsException::EntryNotFound, "The player has no score");
}

Engine::Task<LeaderboardEntry>
LocalLeaderboardsService::GetVersionPlayerScoreAsync(std::string leaderboardId, std::string versionId,
                                                     std::optional<GetPlayerVersionScoreOptions> options)
{
    static_cast<void>(options);
    co_await BeforeOperation(Operation::GetVersionPlayerScore);
    const std::string player = SignedInPlayer();
    // If a version id was archived twice, the first match, the newest, decides. A version without
    // the player's score throws EntryNotFound inside the loop; VersionNotFound is reached only
    // when no id matched.
    for (const auto& [id, scores] : FindBoard(leaderboardId).versions)
    {
        if (id != versionId)
            continue;
        for (const LeaderboardEntry& entry : Ranked(scores))
            if (entry.PlayerId == player)
                co_return entry;
        throw LeaderboardsException(LeaderboardsException::EntryNotFound, "The player has no score in that version");
    }
    throw LeaderboardsException(LeaderboardsException::VersionNotFound, "Version '" + versionId + "' not found");
}

Engine::Task<LeaderboardScoresByPlayerIds>
LocalLeaderboardsService::GetScoresByPlayerIdsAsync(std::string leaderboardId, std::vector<std::string> playerIds,
                                                    std::optional<GetScoresByPlayerIdsOptions> options)
{
    static_cast<void>(options);
    co_await BeforeOperation(Operation::GetScoresByPlayerIds);
    const std::vector<LeaderboardEntry> ranked = Ranked(FindBoard(leaderboardId).scores);
    LeaderboardScoresByPlayerIds found;
    // Results follow the order of the asked ids, not the ranking, though each entry carries its
    // rank on the full board. An id asked twice is answered twice.
    for (const std::string& id : playerIds)
    {
        const auto entry = std::find_if(ranked.begin(), ranked.end(),
                                        [&id](const LeaderboardEntry& candidate) { return candidate.PlayerId == id; });
        if (entry == ranked.end())
            found.EntriesNotFound.push_back(id);
        else
            found.Results.push_back(*entry);
    }
    co_return found;
}

Engine::Task<LeaderboardVersions> LocalLeaderboardsService::GetVersionsAsync(std::string leaderboardId,
                                                                             std::optional<GetVersionsOptions> options)
{
    co_await BeforeOperation(Operation::GetVersions);
    const int limit = std::max(0, options.value_or(GetVersionsOptions{}).Limit);
    LeaderboardVersions versions;
    // The board is looked up even when the limit is 0, so an unknown board still throws. Because
    // versions are stored newest first, the limit drops the oldest.
    for (const auto& version : FindBoard(leaderboardId).versions)
        if (static_cast<int>(versions.Results.size()) < limit)
            versions.Results.push_back({version.first});
    co_return versions;
}

// The default service starts without boards, and creating them is not part of the interface, so
// that has to be done on a LocalLeaderboardsService, for example before passing it to SetCurrent.
// The reference returned does not own the service.
ILeaderboardsService& LeaderboardsService::Current()
{
    std::lock_guard guard(LeaderboardsServiceLock());
    std::shared_ptr<ILeaderboardsService>& current = LeaderboardsServiceSlot();
    if (!current)
        current = std::make_shared<LocalLeaderboardsService>();
    return *current;
}

void LeaderboardsService::SetCurrent(std::shared_ptr<ILeaderboardsService> service)
{
    // Keeps the old service until the lock is released, so its destructor may itself use Current
    // without a deadlock. After a null service, the next Current starts a new, empty default.
    std::shared_ptr<ILeaderboardsService> former;
    {
        std::lock_guard guard(LeaderboardsServiceLock());
        former = std::exchange(LeaderboardsServiceSlot(), std::move(service));
    }
}

} // namespace Engine::GameServices
