#pragma once

#include <cstdint>

namespace Engine::Detail
{

/// Changes whenever any object's components change or an object leaves memory, so a cache of components that
/// read it need look at no object until it changes (engine use).
uint64_t ComponentEpoch();
/// Moves the epoch on (the scene graph calls it).
void AdvanceComponentEpoch();

} // namespace Engine::Detail
