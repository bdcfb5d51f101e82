/*
 * Carries the level and the currency spent on a shop reroll to event subscribers.
 */
#pragma once

#include <utility>

#include "core/events/IEvent.h"
#include "currency/model/ICurrencyAmount.h"
#include "platform/object/Object.h"

namespace Cogfront
{

class LevelInstance;

/// The in-level shop was rerolled (for the game's analytics).
struct ShopRerollEvent final : public Vesk::Core::Events::IEvent
{
    ShopRerollEvent(Engine::Ptr<Cogfront::LevelInstance> levelInstance,
                    Engine::Ptr<Vesk::CurrencySystem::ICurrencyAmount<>> currencySpent)
        : LevelInstance(std::move(levelInstance)), CurrencySpent(std::move(currencySpent))
    {
    }

    Engine::Ptr<Cogfront::LevelInstance> LevelInstance;
    // A shared pointer, not a snapshot: a change made to the amount object after sending shows up
    // in the event too.
    Engine::Ptr<Vesk::CurrencySystem::ICurrencyAmount<>> CurrencySpent;
};

} // namespace Cogfront
