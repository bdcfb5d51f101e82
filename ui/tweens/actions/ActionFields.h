#pragma once

// The authored fields object actions share, and the readers of those beyond the plain values.

#include <memory>
#include <string_view>
#include <type_traits>

#include "data/gradients/GradientMultiKey1D.h"
#include "data/values/ValueJson.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector4.h"
#include "platform/tween/TweenOptions.h"
#include "utils/fields/AssetValueReader.h"
#include "ui/tweens/actions/PositionTargetType.h"

namespace Vesk::Tweens::ActionFields
{

/// A quaternion {"x", "y", "z", "w"}.
inline void ReadQuaternion(const Engine::Json& fields, std::string_view key, Engine::Quaternion& out,
                           Engine::AssetLoadContext& context)
{
    Engine::Vector4 value;
    if (Vesk::Utils::ReadAssetValue(fields, key, value, context))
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

/// Reads fields[key] into `out` by its kind: quaternions, rectangles and owned objects as above, the rest as
/// authored values.
template <class V>
void ReadValue(const Engine::Json& fields, std::string_view key, V& out, Engine::AssetLoadContext& context)
{
    if constexpr (std::is_same_v<V, Engine::Quaternion>)
        ReadQuaternion(fields, key, out, context);
    else if constexpr (std::is_same_v<V, Engine::Rect>)
        ReadRect(fields, key, out, context);
    else if constexpr (requires { ReadOwned(fields, key, out, context); })
        ReadOwned(fields, key, out, context);
    else
        Vesk::Utils::ReadAssetValue(fields, key, out, context);
}

/// Reads each key's field into the value after it, in order.
template <class V, class... Rest>
void ReadValues(const Engine::Json& fields, Engine::AssetLoadContext& context, std::string_view key, V& out,
                Rest&... rest)
{
    ReadValue(fields, key, out, context);
    if constexpr (sizeof...(Rest) > 0)
        ReadValues(fields, context, rest...);
}

/// The key and member of one authored field held by `Holder`.
template <class Holder, class V> struct AuthoredField
{
    const char* Key;
    V Holder::* Member;
};

/// Reads the field `Holder` describes into `action` (one of its derived classes).
template <class Holder, class Action>
void ReadField(Action& action, const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ReadValue(fields, Holder::Authored.Key, action.*Holder::Authored.Member, context);
}

/// The current value of a field `Holder` describes in `action`.
template <class Holder, class Action> const auto& FieldOf(const Action& action)
{
    return action.*Holder::Authored.Member;
}

// The field holders: each action inherits the ones it has, so its members keep their authored names.

template <class V> struct EndValueField
{
    V m_EndValue{};
    static constexpr AuthoredField<EndValueField, V> Authored{"_EndValue", &EndValueField::m_EndValue};
};

struct EndXValueField
{
    float m_EndXValue = 0.0f;
    static constexpr AuthoredField<EndXValueField, float> Authored{"_EndXValue", &EndXValueField::m_EndXValue};
};

struct EndYValueField
{
    float m_EndYValue = 0.0f;
    static constexpr AuthoredField<EndYValueField, float> Authored{"_EndYValue", &EndYValueField::m_EndYValue};
};

/// An end rotation starts as no turn at all.
struct EndRotationField
{
    Engine::Quaternion m_EndValue = Engine::Quaternion::identity();
    static constexpr AuthoredField<EndRotationField, Engine::Quaternion> Authored{"_EndValue",
                                                                                  &EndRotationField::m_EndValue};
};

template <class V> struct ByValueField
{
    V m_ByValue{};
    static constexpr AuthoredField<ByValueField, V> Authored{"_ByValue", &ByValueField::m_ByValue};
};

struct EndColorField
{
    Engine::Color m_EndColor = Engine::Color::white();
    static constexpr AuthoredField<EndColorField, Engine::Color> Authored{"_EndColor", &EndColorField::m_EndColor};
};

struct RectField
{
    Engine::Rect m_Rect{};
    static constexpr AuthoredField<RectField, Engine::Rect> Authored{"_Rect", &RectField::m_Rect};
};

struct GradientField
{
    Engine::Ptr<DataStructures::Gradients::GradientMultiKey1D> m_Gradient{};
    static constexpr AuthoredField<GradientField, Engine::Ptr<DataStructures::Gradients::GradientMultiKey1D>> Authored{
        "_Gradient", &GradientField::m_Gradient};
};

struct EndCharacterCountField
{
    int m_EndCharacterCount = 0;
    static constexpr AuthoredField<EndCharacterCountField, int> Authored{"_EndCharacterCount",
                                                                         &EndCharacterCountField::m_EndCharacterCount};
};

struct TargetTypeField
{
    PositionTargetType m_TargetType = PositionTargetType::Value;
    static constexpr AuthoredField<TargetTypeField, PositionTargetType> Authored{"_TargetType",
                                                                                 &TargetTypeField::m_TargetType};
};

struct SnappingField
{
    bool m_Snapping = false;
    static constexpr AuthoredField<SnappingField, bool> Authored{"_Snapping", &SnappingField::m_Snapping};
};

struct RotateModeField
{
    Engine::RotateMode m_RotateMode = Engine::RotateMode::Fast;
    static constexpr AuthoredField<RotateModeField, Engine::RotateMode> Authored{"_RotateMode",
                                                                                 &RotateModeField::m_RotateMode};
};

} // namespace Vesk::Tweens::ActionFields
