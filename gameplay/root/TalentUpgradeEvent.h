/*
 * Carries a talent's identifier, its level and the currency spent to event subscribers.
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

/// A talent was upgraded (for the game's analytics).
struct TalentUpgradeEvent final : public Vesk::Core::Events::IEvent
{
    // The string is taken by value and moved on, so a caller passing a temporary pays for no copy.
    TalentUpgradeEvent(std::string talentID, int32_t level,
                       Engine::Ptr<Vesk::CurrencySystem::ICurrencyAmount<>> currencySpent)
        : TalentID(std::move(talentID)), Level(level), CurrencySpent(std::move(currencySpent))
    {
    }

    std::string TalentID;
    int32_t Level = 0;
    Engine::Ptr<Vesk::CurrencySystem::ICurrencyAmount<>> CurrencySpent;
};

} // namespace Cogfront
