/*
 * Forwards the engine's current platform, read anew at each call.
 */
#include "utils/platforms/PlatformUtils.h"

namespace Vesk::Utils::PlatformUtils
{

Engine::RuntimePlatform GetCurrentBuildTarget() { return Engine::Application::platform(); }

} // namespace Vesk::Utils::PlatformUtils
