#pragma once

#include "core/events/IEvent.h"
#include "platform/object/EnumRange.h"

namespace Cogfront
{

/// How a share of the game ended.
enum class ShareGameResult : int
{
    Unknown = 0,
    SharedWithReward = 1,
    SharedWithoutReward = 2,
    CopiedToClipboardWithReward = 3,
    CopiedToClipboardWithoutReward = 4,
    Canceled = 5,
    Ignored = 6,
};

/// The share window closes by itself after these results (Unknown, SharedWithReward, SharedWithoutReward).
constexpr bool ShouldAutoCloseWindow(ShareGameResult result) { return static_cast<int>(result) < 3; }

/// These results earn the share reward (Unknown: the platform cannot tell, so the share counts).
constexpr bool ShouldGrantReward(ShareGameResult result)
{
    return result == ShareGameResult::Unknown || result == ShareGameResult::SharedWithReward ||
           result == ShareGameResult::CopiedToClipboardWithReward;
}

/// The share window has opened.
struct EventShareGameWindowOpened final : Vesk::Core::Events::IEvent
{
    explicit EventShareGameWindowOpened(bool isRewardAvailable = false) : IsRewardAvailable(isRewardAvailable) {}
    bool IsRewardAvailable;
};

/// A share was started.
struct EventShareGameClicked final : Vesk::Core::Events::IEvent
{
    explicit EventShareGameClicked(bool withReward = false) : WithReward(withReward) {}
    bool WithReward;
};

/// The share sheet reported, or the window closed without a result.
struct EventShareGameResult final : Vesk::Core::Events::IEvent
{
    explicit EventShareGameResult(ShareGameResult result = ShareGameResult::Unknown) : Result(result) {}
    ShareGameResult Result;
};

/// The share reward was granted.
struct EventShareGameRewardClaimed final : Vesk::Core::Events::IEvent
{
};

} // namespace Cogfront

template <> struct Engine::EnumRange<Cogfront::ShareGameResult>
{
    static constexpr auto First = Cogfront::ShareGameResult::Unknown, Last = Cogfront::ShareGameResult::Ignored;
};
