#pragma once

#include <optional>
#include <string>

#include "platform/time/DateTime.h"

namespace Vesk::CurrencySystem
{

/// A pocket that refills by itself over time up to its currency's cap.
class ICurrencyPocketRegen
{
public:
    virtual ~ICurrencyPocketRegen() = default;
    /// The timer that counts the refill steps.
    virtual std::string RegenTimerID() const = 0;
    /// The moment from which the current steps count; none when full.
    virtual std::optional<Engine::DateTime> RegenStartTime() const = 0;
    /// When the running step ends; none when no step runs.
    virtual std::optional<Engine::DateTime> NextRegenTime() const = 0;
    /// The value is at or above the cap.
    virtual bool IsFullyRegenerated() const = 0;
    /// Adds the steps that have passed; true when units were added.
    virtual bool TryRegenerate() = 0;
};

} // namespace Vesk::CurrencySystem
