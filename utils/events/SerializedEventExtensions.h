#pragma once

#include <string>

#include "platform/signals/SerializedEvent.h"

namespace Vesk::Utils::SerializedEventExtensions
{

/// One entry per editor-set listener, in order: " <target name>: <method>", the entries joined by ","; a missing
/// or destroyed target reads "no target". Empty for an event without such listeners.
std::string GetSummary(const Engine::SerializedEvent& serializedEvent);

} // namespace Vesk::Utils::SerializedEventExtensions
