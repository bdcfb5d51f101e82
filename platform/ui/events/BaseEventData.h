#pragma once

namespace Engine
{

/// What an event handler is told. Selection changes made by code carry this plain form; those made by a pointer
/// carry a PointerEventData (test with dynamic_cast), so a handler can tell the cause.
class BaseEventData
{
public:
    BaseEventData() = default;
    virtual ~BaseEventData() = default;
    BaseEventData(const BaseEventData&) = default;
    BaseEventData& operator=(const BaseEventData&) = default;

    /// True once a handler marked the event as dealt with.
    bool used() const { return _used; }
    /// Marks the event as dealt with.
    void Use() { _used = true; }
    /// Clears the used mark.
    void Reset() { _used = false; }

private:
    bool _used = false;
};

} // namespace Engine
