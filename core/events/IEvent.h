#pragma once

namespace Vesk::Core::Events
{

/// Marker of every event type: a value struct (each handler gets its own copy) or a class deriving
/// from Engine::Object (every handler gets the same object).
class IEvent
{
public:
    /// Pure so that the marker itself can never be made or copied out as a bare IEvent.
    virtual ~IEvent() = 0;
};

inline IEvent::~IEvent() = default;

} // namespace Vesk::Core::Events
