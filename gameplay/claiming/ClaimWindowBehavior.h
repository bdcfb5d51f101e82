#pragma once

#include "platform/object/EnumRange.h"

namespace Cogfront
{

/// What a claim window shows of its reward; the simple summary opens the simple overlay window instead.
enum class ClaimWindowBehavior
{
    ShowOnlySummary = 0,
    ShowOnlyPopup = 1,
    ShowBoth = 2,
    ShowSimpleClaimSummary = 3,
};

/// Whether an offer is paid by an advert or a skip ticket instead of the usual way.
enum class AdSkipOverride
{
    NoOverride = 0,
    Video = 1,
    Skip = 2,
};

} // namespace Cogfront

template <> struct Engine::EnumRange<Cogfront::ClaimWindowBehavior>
{
    static constexpr auto First = Cogfront::ClaimWindowBehavior::ShowOnlySummary;
    static constexpr auto Last = Cogfront::ClaimWindowBehavior::ShowSimpleClaimSummary;
};

template <> struct Engine::EnumRange<Cogfront::AdSkipOverride>
{
    static constexpr auto First = Cogfront::AdSkipOverride::NoOverride;
    static constexpr auto Last = Cogfront::AdSkipOverride::Skip;
};
