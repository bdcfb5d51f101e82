#pragma once

#include <string>

#include "core/logging/Debug.h"
#include "platform/object/Object.h"
#include "ui/EnumArguments.h"

namespace Vesk::Tweens
{

/// Where a move action's end value comes from.
enum class PositionTargetType
{
    /// The authored value.
    Value = 0,
    /// The `_Target` object's position when the tween is built.
    Transform = 1,
};

namespace PositionTargets
{
/// The end value by `type`: `value`, or `read(target)` for a live target. A `Transform` type without a live target
/// logs an error naming `actionName` and answers false (no tween is built). ArgumentOutOfRangeException for an
/// unknown type.
template <class V, class T, class Read>
bool ResolveEndValue(PositionTargetType type, const V& value, const Engine::Weak<T>& target, Read read, V& out,
                     const char* actionName)
{
    switch (type)
    {
    case PositionTargetType::Value:
        out = value;
        return true;
    case PositionTargetType::Transform:
        if (auto live = target.lock(); Engine::IsAlive(live))
        {
            out = read(*live);
            return true;
        }
        VDEBUG_LOG_ERROR(std::string("[") + actionName + "] The target type is Transform, but no target is set");
        return false;
    }
    UI::EnumArguments::ThrowOutOfRange("_TargetType", static_cast<int>(type));
}
} // namespace PositionTargets

} // namespace Vesk::Tweens
