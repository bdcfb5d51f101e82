#pragma once

#include <optional>

#include "core/events/IEvent.h"

namespace Vesk::RateApp
{

/// The rate prompt showed.
struct EventRateAppShown final : Core::Events::IEvent
{
};

/// The rate prompt was answered; no rating when the player gave none.
struct EventRateAppResult final : Core::Events::IEvent
{
    explicit EventRateAppResult(std::optional<int> rating = std::nullopt) : Rating(rating) {}
    std::optional<int> Rating;
};

/// What the rate window closes with.
struct RateAppWindowResult
{
    std::optional<int> Rating;
    bool HasRated() const { return Rating.has_value(); }
};

} // namespace Vesk::RateApp
