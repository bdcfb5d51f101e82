#pragma once

// Readers of the authored fields of object actions beyond the plain values.

#include <memory>
#include <string_view>

#include "data/values/ValueJson.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector4.h"

namespace Vesk::Tweens::ActionFields
{

/// A quaternion {"x", "y", "z", "w"}.
inline void ReadQuaternion(const Engine::Json& fields, std::string_view key, Engine::Quaternion& out,
                           Engine::AssetLoadContext& context)
{
    Engine::Vector4 value;
    if (DataStructures::ValueJson::ReadAssetField(fields, key, value, context))
        out = Engine::Quaternion(value.x, value.y, value.z, value.w);
}

/// A rectangle {"x", "y", "width", "height"}.
inline void ReadRect(const Engine::Json& fields, std::string_view key, Engine::Rect& out,
                     Engine::AssetLoadContext& context)
{
    context.ReadObject(fields, key, [&out, &context](const Engine::Json& object) {
        float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
        context.Read(object, "x", x);
        context.Read(object, "y", y);
        context.Read(object, "width", width);
        context.Read(object, "height", height);
        out = Engine::Rect(x, y, width, height);
    });
}

/// An object the action owns (a gradient, a snapshot), made new and read through its ReadFields.
template <class T>
void ReadOwned(const Engine::Json& fields, std::string_view key, std::shared_ptr<T>& out,
               Engine::AssetLoadContext& context)
{
    auto value = std::make_shared<T>();
    if (context.ReadObject(fields, key,
                           [&value, &context](const Engine::Json& object) { context.ReadFieldsOf(*value, object); }))
        out = std::move(value);
}

} // namespace Vesk::Tweens::ActionFields
