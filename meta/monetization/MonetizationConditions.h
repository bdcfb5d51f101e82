#pragma once

// The conditions about sessions, play time and the current match that authored condition trees of the advert
// policy use; a failed read makes a condition false.

#include <cstdint>

#include "progression/conditions/AIntCondition.h"
#include "progression/conditions/ALongCondition.h"

namespace Cogfront::Entities::Monetization
{

/// The game's session counter.
class NumberOfSessionsCondition : public Vesk::Conditions::ALongCondition
{
protected:
    bool TryGetValue(int64_t& value) override;
};

/// Never met: its value cannot be read.
class ReachedRetentionCondition : public Vesk::Conditions::AIntCondition
{
protected:
    bool TryGetValue(int32_t& value) override
    {
        value = 0;
        return false;
    }
};

/// The seconds since the current match started; unread without the advert policy.
class SecondsFromMatchStartCondition : public Vesk::Conditions::ALongCondition
{
protected:
    bool TryGetValue(int64_t& value) override;
};

/// The seconds since the session started; unread without the advert policy.
class SecondsFromSessionStartCondition : public Vesk::Conditions::ALongCondition
{
protected:
    bool TryGetValue(int64_t& value) override;
};

/// Local epoch seconds now less the player's engaged seconds; unread without a tracker or its total.
class TotalPlaytimeStartCondition : public Vesk::Conditions::ALongCondition
{
protected:
    bool TryGetValue(int64_t& value) override;
};

} // namespace Cogfront::Entities::Monetization
