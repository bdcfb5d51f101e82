/*
 * Gives the engine's value types their JSON keys and gathers a converter for each in one list. A
 * describe function runs when EngineValueConverter first needs the contract of its type; the
 * contract is then kept in a static, so the keys stay fixed for the rest of the run. Reading and
 * writing both go through that contract, which means a renamed key changes what is written and
 * what is understood at once.
 */
#include "data/serialization/converters/EngineValueConverters.h"

namespace Vesk::Serialization::Converters
{

void DescribeVector2(JsonDescription<Engine::Vector2>& json)
{
    json.Member("x", &Engine::Vector2::x);
    json.Member("y", &Engine::Vector2::y);
}

void DescribeVector3(JsonDescription<Engine::Vector3>& json)
{
    json.Member("x", &Engine::Vector3::x);
    json.Member("y", &Engine::Vector3::y);
    json.Member("z", &Engine::Vector3::z);
}

void DescribeVector4(JsonDescription<Engine::Vector4>& json)
{
    json.Member("x", &Engine::Vector4::x);
    json.Member("y", &Engine::Vector4::y);
    json.Member("z", &Engine::Vector4::z);
    json.Member("w", &Engine::Vector4::w);
}

void DescribeVector2Int(JsonDescription<Engine::Vector2Int>& json)
{
    json.Member("x", &Engine::Vector2Int::x);
    json.Member("y", &Engine::Vector2Int::y);
}

void DescribeVector3Int(JsonDescription<Engine::Vector3Int>& json)
{
    json.Member("x", &Engine::Vector3Int::x);
    json.Member("y", &Engine::Vector3Int::y);
    json.Member("z", &Engine::Vector3Int::z);
}

// Stores the four raw components rather than angles, so a rotation comes back without a conversion
// in between.
void DescribeQuaternion(JsonDescription<Engine::Quaternion>& json)
{
    json.Member("x", &Engine::Quaternion::x);
    json.Member("y", &Engine::Quaternion::y);
    json.Member("z", &Engine::Quaternion::z);
    json.Member("w", &Engine::Quaternion::w);
}

void DescribeColor(JsonDescription<Engine::Color>& json)
{
    json.Member("r", &Engine::Color::r);
    json.Member("g", &Engine::Color::g);
    json.Member("b", &Engine::Color::b);
    json.Member("a", &Engine::Color::a);
}

// Shares its keys with Color but not its range: 1 is a full channel there and 1 of 255 here. The
// type of the target decides which is meant, since the text looks alike.
void DescribeColor32(JsonDescription<Engine::Color32>& json)
{
    json.Member("r", &Engine::Color32::r);
    json.Member("g", &Engine::Color32::g);
    json.Member("b", &Engine::Color32::b);
    json.Member("a", &Engine::Color32::a);
}

void DescribeRect(JsonDescription<Engine::Rect>& json)
{
    // Goes through getter and setter pairs, so reading applies each key present as a separate
    // setter call.
    json.Property("x", &Engine::Rect::x, &Engine::Rect::SetX);
    json.Property("y", &Engine::Rect::y, &Engine::Rect::SetY);
    json.Property("width", &Engine::Rect::width, &Engine::Rect::SetWidth);
    json.Property("height", &Engine::Rect::height, &Engine::Rect::SetHeight);
}

void DescribeRectInt(JsonDescription<Engine::RectInt>& json)
{
    json.Property("x", &Engine::RectInt::x, &Engine::RectInt::SetX);
    json.Property("y", &Engine::RectInt::y, &Engine::RectInt::SetY);
    json.Property("width", &Engine::RectInt::width, &Engine::RectInt::SetWidth);
    json.Property("height", &Engine::RectInt::height, &Engine::RectInt::SetHeight);
}

void DescribeBounds(JsonDescription<Engine::Bounds>& json)
{
    json.Property("center", &Engine::Bounds::center, &Engine::Bounds::SetCenter);
    json.Property("size", &Engine::Bounds::size, &Engine::Bounds::SetSize);
}

std::vector<std::shared_ptr<const JsonConverter>> StandardEngineValueConverters()
{
    // Each converter compares types for equality, so no two entries claim the same type and their
    // order does not decide which one serves a value.
    return {
        std::make_shared<const Vector2Converter>(),    std::make_shared<const Vector3Converter>(),
        std::make_shared<const Vector4Converter>(),    std::make_shared<const Vector2IntConverter>(),
        std::make_shared<const Vector3IntConverter>(), std::make_shared<const QuaternionConverter>(),
        std::make_shared<const ColorConverter>(),      std::make_shared<const Color32Converter>(),
        std::make_shared<const RectConverter>(),       std::make_shared<const RectIntConverter>(),
        std::make_shared<const BoundsConverter>(),
    };
}

} // namespace Vesk::Serialization::Converters
