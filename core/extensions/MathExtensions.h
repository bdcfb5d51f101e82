#pragma once

// Approximate float comparison and inclusive range tests.

#include <cstdint>

#include "platform/math/Mathf.h"

namespace Vesk::Core::ExtensionMethods::MathExtensions
{

/// |b - a| < max(0.000001 * max(|a|, |b|), 8 * the engine's float epsilon).
constexpr bool Approximately(float a, float b) { return Engine::Mathf::Approximately(a, b); }
/// min <= v <= max.
constexpr bool InRange(float v, float min, float max) { return min <= v && v <= max; }
/// min <= v <= max.
constexpr bool InRange(int32_t v, int32_t min, int32_t max) { return min <= v && v <= max; }

} // namespace Vesk::Core::ExtensionMethods::MathExtensions
