#pragma once

#include "platform/json/JsonFwd.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace Engine
{
class AssetLoadContext;
} // namespace Engine

namespace Vesk::DataStructures
{

/// A two-component vector kept within per-axis limits (a viewport anchor point).
class MinMaxVector2
{
public:
    /// Limits (0, 1, 0, 1), value zero.
    MinMaxVector2() = default;
    /// Limits as (minimum x, maximum x, minimum y, maximum y), value zero.
    explicit MinMaxVector2(Engine::Vector4 limits) : m_MinMax(limits) {}

    /// The stored vector.
    Engine::Vector2 Value() const { return m_Vector; }
    /// Stores the vector clamped into the limits: below the minimum gives the minimum, otherwise above the maximum
    /// gives the maximum (so the minimum wins when it exceeds the maximum).
    void SetValue(Engine::Vector2 value) { m_Vector = Clamp(value); }
    /// The limits (minimum x, maximum x, minimum y, maximum y).
    Engine::Vector4 Limits() const { return m_MinMax; }
    /// Replaces the limits; the stored vector is clamped only by EnforceLimits.
    void SetLimits(Engine::Vector4 limits) { m_MinMax = limits; }
    /// Clamps the stored vector into the limits (after they changed).
    void EnforceLimits() { m_Vector = Clamp(m_Vector); }
    float x() const { return m_Vector.x; }
    float y() const { return m_Vector.y; }

    /// The vector.
    operator Engine::Vector2() const { return m_Vector; }
    /// The vector with z = 0.
    operator Engine::Vector3() const { return Engine::Vector3(m_Vector.x, m_Vector.y, 0.0f); }

    /// Reads the asset form {"_Vector": {"x", "y"}, "_MinMax": {"x", "y", "z", "w"}}, stored as given.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);

private:
    friend void from_json(const Engine::Json& json, MinMaxVector2& value);

    Engine::Vector2 Clamp(Engine::Vector2 value) const;

    Engine::Vector2 m_Vector;
    Engine::Vector4 m_MinMax{0.0f, 1.0f, 0.0f, 1.0f};
};

/// The JSON form, the same as the asset form: {"_Vector": {...}, "_MinMax": {...}}.
void to_json(Engine::Json& json, const MinMaxVector2& value);
/// Reads "_Vector" and "_MinMax" as stored (a missing member keeps its value); a non-object or a member that is no
/// vector throws JsonException and leaves the value unchanged.
void from_json(const Engine::Json& json, MinMaxVector2& value);

} // namespace Vesk::DataStructures
