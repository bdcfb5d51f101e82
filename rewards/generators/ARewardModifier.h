#pragma once

#include <cstdint>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "rewards/core/IRewardInstance.h"
#include "rewards/generators/IRewardGeneratorContext.h"

namespace Vesk::Rewards::Generators
{

/// Changes a generated reward on its way up from the preset that holds the modifier.
class ARewardModifier : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    /// Changes `reward` in place.
    virtual void ModifyReward(const Engine::Ptr<Interface::IRewardInstance>& reward,
                              const Engine::Ptr<IRewardGeneratorContext>& context) = 0;
    /// Changes a shown amount; false when the modifier does not say what a display should show (value untouched).
    virtual bool TryModifyDisplayValue(int32_t& baseValue) const;

    /// Reads nothing here.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Vesk::Rewards::Generators
