/*
 * Carries a unit's identifier, its level and the currency spent to event subscribers.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/events/IEvent.h"
#include "currency/model/ICurrencyAmount.h"
#include "platform/object/Object.h"

namespace Cogfront
{

/// A unit was upgraded (for the game's analytics).
struct UnitUpgradeEvent final : public Vesk::Core::Events::IEvent
{
    // All arguments are taken by value and moved into the fields; a caller's named string stays
    // untouched.
    UnitUpgradeEvent(std::string unitID, int32_t level,
                     Engine::Ptr<Vesk::CurrencySystem::ICurrencyAmount<>> currencySpent)
        : UnitID(std::move(unitID)), Level(level), CurrencySpent(std::move(currencySpent))
    {
    }

    std::string UnitID;
    int32_t Level = 0;
    Engine::Ptr<Vesk::CurrencySystem::ICurrencyAmount<>> CurrencySpent;
};

} // namespace Cogfront
