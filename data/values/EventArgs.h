#pragma once

#include "platform/object/Object.h"

namespace Vesk::DataStructures
{

/// The empty payload of an event; payloads with data derive from it.
class EventArgs : public Engine::Object
{
public:
    /// The shared empty payload, made once on first use.
    static const Engine::Ptr<EventArgs>& Empty();
};

} // namespace Vesk::DataStructures
