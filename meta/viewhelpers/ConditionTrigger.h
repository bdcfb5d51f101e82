#pragma once

#include <cstdint>

namespace Cogfront::Entities::View::General::Scripts
{

/// The moments at which a conditional view evaluates; combinable flags.
enum class ConditionTrigger : int32_t
{
    OnFirstUpdate = 1,
    OnCreated = 2,
    OnEnabled = 4,
    OnLinked = 8,
    OnShow = 16,
};

/// Every flag set.
inline constexpr int32_t kAllConditionTriggers = 31;

constexpr ConditionTrigger operator|(ConditionTrigger left, ConditionTrigger right)
{
    return static_cast<ConditionTrigger>(static_cast<int32_t>(left) | static_cast<int32_t>(right));
}

namespace ConditionTriggerExtensions
{
/// True when `value` holds any bit of `flag`.
constexpr bool HasFlagFast(ConditionTrigger value, ConditionTrigger flag)
{
    return (static_cast<int32_t>(value) & static_cast<int32_t>(flag)) != 0;
}
} // namespace ConditionTriggerExtensions

} // namespace Cogfront::Entities::View::General::Scripts
