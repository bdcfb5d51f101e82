#pragma once

#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "platform/ui/events/BaseEventData.h"

namespace Vesk::CustomUI
{

/// The event of a clickable item: the sender and the event's data.
using ClickEvent = Engine::Signal<Engine::Ptr<Engine::Object>, Engine::Ptr<Engine::BaseEventData>>;

/// A component that reports clicks.
class IClickableComponent
{
public:
    virtual ~IClickableComponent() = default;
    virtual ClickEvent& OnClicked() = 0;
};

/// A component that also reports press-and-hold.
class IClickAndHoldComponent
{
public:
    virtual ~IClickAndHoldComponent() = default;
    virtual ClickEvent& OnHold() = 0;
};

} // namespace Vesk::CustomUI
