#pragma once

#include "platform/object/Object.h"

namespace Cogfront
{

class AGearSpeedModifier;
class ASlotController;
class SourceGearController;
struct GearSpeedInfo;

/// A gear: it knows the slot it was last placed in.
class IGear
{
public:
    virtual ~IGear() = default;
    /// The slot the gear was last placed in, or none.
    virtual Engine::Ptr<ASlotController> CurrentSlot() const = 0;
};

/// A gear that a source drives: action and modifier gears (never a source).
class ITransmissionGear : public virtual IGear
{
public:
    /// One step of motion delivered by `source` with its group's speed.
    virtual void PerformStep(SourceGearController* source, const GearSpeedInfo& speedInfo) = 0;
};

/// A gear that changes the speed of its group.
class IModifyGearSpeed : public virtual IGear
{
public:
    /// The modifier it applies; may be none.
    virtual const Engine::Ptr<AGearSpeedModifier>& SpeedModifier() const = 0;
};

} // namespace Cogfront
