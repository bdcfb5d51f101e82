#pragma once

#include <string>

#include "platform/json/JsonFwd.h"

namespace Engine
{
class AssetLoadContext;
} // namespace Engine

namespace Vesk::DataStructures
{

/// Float padding on the four sides of a rectangle (the padding around a tutorial spotlight).
class URectOffset
{
public:
    /// All sides zero.
    URectOffset() = default;
    /// The four sides.
    URectOffset(float left, float right, float top, float bottom)
        : m_Left(left), m_Right(right), m_Top(top), m_Bottom(bottom)
    {
    }

    float Left() const { return m_Left; }
    void SetLeft(float value) { m_Left = value; }
    float Right() const { return m_Right; }
    void SetRight(float value) { m_Right = value; }
    float Top() const { return m_Top; }
    void SetTop(float value) { m_Top = value; }
    float Bottom() const { return m_Bottom; }
    void SetBottom(float value) { m_Bottom = value; }
    /// Left + Right.
    float Horizontal() const { return m_Left + m_Right; }
    /// Top + Bottom.
    float Vertical() const { return m_Top + m_Bottom; }

    /// "RectOffset (l:<left> r:<right> t:<top> b:<bottom>)", each side's shortest invariant text.
    std::string ToString() const;
    /// Reads the asset form {"_Left", "_Right", "_Top", "_Bottom"} (older assets: "m_Left", ...).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);

private:
    friend void from_json(const Engine::Json& json, URectOffset& value);

    float m_Left = 0.0f;
    float m_Right = 0.0f;
    float m_Top = 0.0f;
    float m_Bottom = 0.0f;
};

/// The JSON form, the same as the asset form: {"_Left": .., "_Right": .., "_Top": .., "_Bottom": ..}.
void to_json(Engine::Json& json, const URectOffset& value);
/// Reads the four sides under their names or their former names "m_Left", ... (a missing side keeps its value); a
/// non-object or a side that is no number throws JsonException and leaves the offset unchanged.
void from_json(const Engine::Json& json, URectOffset& value);

} // namespace Vesk::DataStructures
