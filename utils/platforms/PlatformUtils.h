#pragma once

#include "platform/runtime/Application.h"

namespace Vesk::Utils::PlatformUtils
{

/// The engine's identifier of the platform the game runs on.
Engine::RuntimePlatform GetCurrentBuildTarget();

} // namespace Vesk::Utils::PlatformUtils
