#pragma once

// The standard converters of the engine's value types: vectors, quaternions, colours, rectangles and bounds as JSON
// objects of their components ({"x": 1.0, "y": 2.0}); a component the JSON leaves out keeps its value.

#include <memory>
#include <typeindex>
#include <vector>

#include "data/serialization/JsonSerializer.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Color32.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Rect.h"
#include "platform/math/RectInt.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector3Int.h"
#include "platform/math/Vector4.h"

namespace Vesk::Serialization::Converters
{

/// A converter of the engine value type T, whose components `Describe` lists.
template <class T, void (*Describe)(JsonDescription<T>&)> class EngineValueConverter final : public JsonConverter
{
public:
    bool CanConvert(std::type_index objectType) const override { return objectType == typeid(T); }

    void WriteJson(Engine::Json& writer, const JsonValueRef& value, JsonSerializationContext& serializer) const override
    {
        const T* typed = value.GetConst<T>();
        if (typed == nullptr)
            serializer.Fail("The converter of '" + Engine::TypeName<T>() + "' was given a '" +
                            Engine::TypeName(value.Type()) + "'.");
        Contract().Write(typed, writer, serializer);
    }

    void ReadJson(const Engine::Json& reader, const JsonValueRef& target,
                  JsonSerializationContext& serializer) const override
    {
        T* typed = target.Get<T>();
        if (typed == nullptr)
            serializer.Fail("The converter of '" + Engine::TypeName<T>() + "' was given a '" +
                            Engine::TypeName(target.Type()) + "'.");
        if (reader.is_null())
            *typed = T{};
        else
            Contract().Read(reader, typed, serializer);
    }

private:
    static const JsonContract& Contract()
    {
        static const JsonContract contract = [] {
            JsonContract built(typeid(T), Engine::TypeName<T>());
            JsonDescription<T> description(built);
            Describe(description);
            return built;
        }();
        return contract;
    }
};

void DescribeVector2(JsonDescription<Engine::Vector2>& json);
void DescribeVector3(JsonDescription<Engine::Vector3>& json);
void DescribeVector4(JsonDescription<Engine::Vector4>& json);
void DescribeVector2Int(JsonDescription<Engine::Vector2Int>& json);
void DescribeVector3Int(JsonDescription<Engine::Vector3Int>& json);
void DescribeQuaternion(JsonDescription<Engine::Quaternion>& json);
void DescribeColor(JsonDescription<Engine::Color>& json);
void DescribeColor32(JsonDescription<Engine::Color32>& json);
void DescribeRect(JsonDescription<Engine::Rect>& json);
void DescribeRectInt(JsonDescription<Engine::RectInt>& json);
void DescribeBounds(JsonDescription<Engine::Bounds>& json);

/// {"x", "y"}.
using Vector2Converter = EngineValueConverter<Engine::Vector2, &DescribeVector2>;
/// {"x", "y", "z"}.
using Vector3Converter = EngineValueConverter<Engine::Vector3, &DescribeVector3>;
/// {"x", "y", "z", "w"}.
using Vector4Converter = EngineValueConverter<Engine::Vector4, &DescribeVector4>;
/// {"x", "y"} as integers.
using Vector2IntConverter = EngineValueConverter<Engine::Vector2Int, &DescribeVector2Int>;
/// {"x", "y", "z"} as integers.
using Vector3IntConverter = EngineValueConverter<Engine::Vector3Int, &DescribeVector3Int>;
/// {"x", "y", "z", "w"}.
using QuaternionConverter = EngineValueConverter<Engine::Quaternion, &DescribeQuaternion>;
/// {"r", "g", "b", "a"} from 0 to 1.
using ColorConverter = EngineValueConverter<Engine::Color, &DescribeColor>;
/// {"r", "g", "b", "a"} from 0 to 255.
using Color32Converter = EngineValueConverter<Engine::Color32, &DescribeColor32>;
/// {"x", "y", "width", "height"}.
using RectConverter = EngineValueConverter<Engine::Rect, &DescribeRect>;
/// {"x", "y", "width", "height"} as integers.
using RectIntConverter = EngineValueConverter<Engine::RectInt, &DescribeRectInt>;
/// {"center", "size"}, each a vector.
using BoundsConverter = EngineValueConverter<Engine::Bounds, &DescribeBounds>;

/// One instance of each converter above, in that order.
std::vector<std::shared_ptr<const JsonConverter>> StandardEngineValueConverters();

} // namespace Vesk::Serialization::Converters
