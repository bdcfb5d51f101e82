#pragma once

#include <cstdint>

#include "core/services/AService.h"
#include "platform/math/Vector3.h"

namespace Cogfront
{

/// The kind of a floating number, which picks its look.
enum class VitalNumberType : int32_t
{
    Default = 0,
    Critical = 1,
    Dodge = 2,
    Heal = 3,
    Shield = 4,
    Coin = 5,
};

/// Shows floating numbers over the battlefield (damage, dodges); headless it draws nothing, and a look of its own
/// overrides `SpawnVitalNumber`.
class VitalNumberSpawnerService : public Vesk::Core::AService<VitalNumberSpawnerService>
{
public:
    /// Shows `value` at `position`, moved up to `randomJitter` either way.
    virtual void SpawnVitalNumber(int32_t value, Engine::Vector3 position, VitalNumberType type, float randomJitter)
    {
        (void)value;
        (void)position;
        (void)type;
        (void)randomJitter;
    }
};

} // namespace Cogfront
