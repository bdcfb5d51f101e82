#pragma once

#include "liveops/seasons/SeasonIdentifier.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace Vesk::Seasonality
{

/// A season that is due: its identifier, UTC start and duration. Presets and generators make them.
class SeasonPrototype
{
public:
    SeasonPrototype(Engine::Ptr<SeasonIdentifier> id, Engine::DateTime startDate, Engine::TimeSpan duration)
        : _id(std::move(id)), _startDate(startDate), _duration(duration)
    {
    }

    const Engine::Ptr<SeasonIdentifier>& ID() const { return _id; }
    Engine::DateTime StartDate() const { return _startDate; }
    Engine::TimeSpan Duration() const { return _duration; }

private:
    Engine::Ptr<SeasonIdentifier> _id;
    Engine::DateTime _startDate;
    Engine::TimeSpan _duration;
};

} // namespace Vesk::Seasonality
