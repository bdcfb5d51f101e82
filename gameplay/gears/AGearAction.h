#pragma once

#include "platform/assets/ScriptableObject.h"
#include "gameplay/gears/GearControllerFwd.h"
#include "platform/object/Object.h"

namespace Cogfront
{

/// What an action gear does when its bar is full; authored inside the gear's definition, copied per gear.
class AGearAction : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    /// Called at each counted step of the owning gear; true in the base.
    virtual bool TryStep(ABaseGearController<>& controller)
    {
        static_cast<void>(controller);
        return true;
    }
    /// Called when the gear is full; false when the action cannot fire now (the gear retries). True in the base.
    virtual bool TryTrigger(ABaseGearController<>& controller)
    {
        static_cast<void>(controller);
        return true;
    }
    /// Whether the action spawns units (the battle button warns when no such gear is connected).
    virtual bool SpawnsUnits() const { return false; }
    /// A new action of the same kind with the same authored values.
    virtual Engine::Ptr<AGearAction> GetCopy() const = 0;

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        static_cast<void>(fields);
        static_cast<void>(context);
    }
};

} // namespace Cogfront
