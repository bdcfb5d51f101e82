#pragma once

#include "platform/diagnostics/Log.h"

// Build switches of the log levels. A call through a VDEBUG_* / VDEBUGLITE_* macro whose switch is not
// defined compiles to nothing, arguments included.
//
//   VERBOSE_EXTRA      Debug::LogInfo
//   VERBOSE            Debug::Log, Debug::LogFormat
//   SHOW_WARNING_LOGS  Debug::LogWarning, Debug::LogWarningFormat
//   SHOW_ERROR_LOGS    Debug::LogError, Debug::LogErrorFormat
//   ENGINE_ASSERTIONS  Debug::Assert
//   ENGINE_EDITOR      keeps every DebugLite level
//
// Without VESK_LOG_SWITCHES_OVERRIDE this header supplies the default set (VERBOSE, SHOW_WARNING_LOGS,
// SHOW_ERROR_LOGS). A build or a translation unit that chooses its own set defines
// VESK_LOG_SWITCHES_OVERRIDE and exactly the switches it wants (undefining the others) before the first
// include of a logging header.

#ifndef VESK_LOG_SWITCHES_OVERRIDE
#ifndef VERBOSE
#define VERBOSE
#endif
#ifndef SHOW_WARNING_LOGS
#define SHOW_WARNING_LOGS
#endif
#ifndef SHOW_ERROR_LOGS
#define SHOW_ERROR_LOGS
#endif
#endif

// A removed call: never runs and names nothing at link time (a discarded statement), yet its arguments
// still compile, so code of a disabled level cannot rot and its variables do not warn as unused.
#define VESK_LOG_REMOVED_CALL(call)                                                                                    \
    do                                                                                                                 \
    {                                                                                                                  \
        if constexpr (false)                                                                                           \
        {                                                                                                              \
            call;                                                                                                      \
        }                                                                                                              \
    } while (false)

// A kept call of a fixed level: skipped at run time, arguments included, when the logger drops that level.
#define VESK_LOG_KEPT_CALL(level, call)                                                                                \
    do                                                                                                                 \
    {                                                                                                                  \
        if (::Engine::Logger::IsEnabled(level))                                                                        \
            call;                                                                                                      \
    } while (false)

// A kept call whose level is known only at run time.
#define VESK_LOG_ALWAYS_CALL(call)                                                                                     \
    do                                                                                                                 \
    {                                                                                                                  \
        call;                                                                                                          \
    } while (false)
