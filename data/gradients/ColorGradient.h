#pragma once

#include "data/gradients/ColorGradientKind.h"
#include "platform/json/JsonFwd.h"
#include "platform/math/Color.h"
#include "platform/ui/VertexGradient.h"

namespace Engine
{
class AssetLoadContext;
} // namespace Engine

namespace Vesk::DataStructures::Gradients
{

/// Four corner colours of a text, with the way they were authored.
class ColorGradient
{
public:
    /// All corners transparent black, kind Single.
    constexpr ColorGradient() = default;
    /// All corners `color`, kind Single.
    constexpr explicit ColorGradient(Engine::Color color)
        : m_TopLeft(color), m_TopRight(color), m_BottomLeft(color), m_BottomRight(color)
    {
    }
    /// All corners opaque black, the given kind.
    constexpr explicit ColorGradient(ColorGradientKind kind) : ColorGradient(Engine::Color::black()) { m_Kind = kind; }
    /// The four corners, kind Corner.
    constexpr ColorGradient(Engine::Color topLeft, Engine::Color topRight, Engine::Color bottomLeft,
                            Engine::Color bottomRight)
        : m_Kind(ColorGradientKind::Corner), m_TopLeft(topLeft), m_TopRight(topRight), m_BottomLeft(bottomLeft),
          m_BottomRight(bottomRight)
    {
    }
    /// The vertex gradient's four colours, kind Single (implicit, as the text renderer's gradient converts to it).
    constexpr ColorGradient(const Engine::VertexGradient& gradient)
        : m_TopLeft(gradient.topLeft), m_TopRight(gradient.topRight), m_BottomLeft(gradient.bottomLeft),
          m_BottomRight(gradient.bottomRight)
    {
    }

    constexpr ColorGradientKind Kind() const { return m_Kind; }
    constexpr void SetKind(ColorGradientKind kind) { m_Kind = kind; }
    constexpr Engine::Color TopLeft() const { return m_TopLeft; }
    constexpr void SetTopLeft(Engine::Color color) { m_TopLeft = color; }
    constexpr Engine::Color TopRight() const { return m_TopRight; }
    constexpr void SetTopRight(Engine::Color color) { m_TopRight = color; }
    constexpr Engine::Color BottomLeft() const { return m_BottomLeft; }
    constexpr void SetBottomLeft(Engine::Color color) { m_BottomLeft = color; }
    constexpr Engine::Color BottomRight() const { return m_BottomRight; }
    constexpr void SetBottomRight(Engine::Color color) { m_BottomRight = color; }

    /// Reads the top left corner.
    constexpr Engine::Color Top() const { return m_TopLeft; }
    /// Writes both top corners.
    constexpr void SetTop(Engine::Color color) { m_TopLeft = m_TopRight = color; }
    /// Reads the bottom left corner.
    constexpr Engine::Color Bottom() const { return m_BottomLeft; }
    /// Writes both bottom corners.
    constexpr void SetBottom(Engine::Color color) { m_BottomLeft = m_BottomRight = color; }
    /// Reads the top left corner.
    constexpr Engine::Color Left() const { return m_TopLeft; }
    /// Writes both left corners.
    constexpr void SetLeft(Engine::Color color) { m_TopLeft = m_BottomLeft = color; }
    /// Reads the top right corner.
    constexpr Engine::Color Right() const { return m_TopRight; }
    /// Writes both right corners.
    constexpr void SetRight(Engine::Color color) { m_TopRight = m_BottomRight = color; }
    /// Reads the top left corner.
    constexpr Engine::Color All() const { return m_TopLeft; }
    /// Writes all four corners.
    constexpr void SetAll(Engine::Color color) { m_TopLeft = m_TopRight = m_BottomLeft = m_BottomRight = color; }

    /// The text renderer's gradient of the four corners (implicit).
    constexpr operator Engine::VertexGradient() const
    {
        return Engine::VertexGradient(m_TopLeft, m_TopRight, m_BottomLeft, m_BottomRight);
    }

    /// Reads the asset form {"_Kind": <int>, "_TopLeft": {"r", "g", "b", "a"}, ...}.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);

private:
    friend void from_json(const Engine::Json& json, ColorGradient& value);

    ColorGradientKind m_Kind = ColorGradientKind::Single;
    Engine::Color m_TopLeft;
    Engine::Color m_TopRight;
    Engine::Color m_BottomLeft;
    Engine::Color m_BottomRight;
};

/// The JSON form {"Kind": <int>, "TopLeft": {"r", "g", "b", "a"}, "TopRight": .., "BottomLeft": .., "BottomRight": ..}.
void to_json(Engine::Json& json, const ColorGradient& value);
/// Reads the five members (a missing one keeps its value); a non-object, a kind outside 0..3 or a corner that is no
/// colour throws JsonException and leaves the gradient unchanged.
void from_json(const Engine::Json& json, ColorGradient& value);

} // namespace Vesk::DataStructures::Gradients
