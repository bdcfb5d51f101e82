#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/loader/ScriptingDefineCondition.h"

namespace Vesk::Utils::RuntimeDefines::RuntimeDefineUtils
{

/// The compile-time symbols the engine and its build profiles define by themselves, so that the editor can tell
/// them from the project's own symbols.
inline constexpr std::array<std::string_view, 40> BUILT_IN_SYMBOLS = {
    // The editor and the platform it runs on.
    "ENGINE_EDITOR", "ENGINE_EDITOR_64", "ENGINE_EDITOR_WIN", "ENGINE_EDITOR_OSX", "ENGINE_EDITOR_LINUX",
    // One per target platform.
    "ENGINE_STANDALONE", "ENGINE_STANDALONE_WIN", "ENGINE_STANDALONE_OSX", "ENGINE_STANDALONE_LINUX", "ENGINE_IOS",
    "ENGINE_ANDROID", "ENGINE_WEB", "ENGINE_TV", "ENGINE_CONSOLE", "ENGINE_STORE_APP", "ENGINE_EMBEDDED_LINUX",
    // Engine services.
    "ENGINE_SERVICES", "ENGINE_ANALYTICS", "ENGINE_ADS", "ENGINE_PURCHASING", "ENGINE_CLOUD_BUILD",
    "ENGINE_CRASH_REPORTING", "ENGINE_PERFORMANCE_REPORTING", "ENGINE_REMOTE_CONFIG",
    // Assertions, 64-bit builds and the scripting language version.
    "ENGINE_ASSERTIONS", "ENGINE_64", "SCRIPTING_LANGUAGE_9_OR_NEWER",
    // The scripting back end.
    "ENGINE_SCRIPTING_JIT", "ENGINE_SCRIPTING_AOT",
    // Virtual reality.
    "ENGINE_VR", "ENGINE_XR",
    // Runtime library profiles.
    "ENGINE_PROFILE_STANDARD", "ENGINE_PROFILE_FULL", "ENGINE_PROFILE_SUBSET",
    // Input systems.
    "ENGINE_INPUT_LEGACY", "ENGINE_INPUT_SYSTEM",
    // Server and development builds.
    "ENGINE_SERVER", "ENGINE_DEDICATED_SERVER", "ENGINE_HEADLESS", "DEVELOPMENT_BUILD"};

/// True as soon as one condition with a symbol is not met: a required symbol missing from `currentSymbols`, or an
/// inverted one present (ordinal). Conditions whose symbol is empty or white space are skipped. False when every
/// condition is met, when there are none, and for a missing list.
bool ResolveState(const std::vector<Vesk::Loader::ScriptingDefineCondition>* defineConditions,
                  std::span<const std::string> currentSymbols);
/// ResolveState of present conditions.
bool ResolveState(const std::vector<Vesk::Loader::ScriptingDefineCondition>& defineConditions,
                  std::span<const std::string> currentSymbols);

} // namespace Vesk::Utils::RuntimeDefines::RuntimeDefineUtils
