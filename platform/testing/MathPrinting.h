#pragma once

// Readable failure messages for the engine's math values in tests (GoogleTest finds PrintTo by argument lookup).

#include <ostream>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Engine
{

inline void PrintTo(const Vector2& value, std::ostream* out) { *out << value.ToString(); }
inline void PrintTo(const Vector3& value, std::ostream* out) { *out << value.ToString(); }
inline void PrintTo(const Rect& value, std::ostream* out) { *out << value.ToString(); }

} // namespace Engine
