#pragma once

#include "core/services/IService.h"
#include "platform/object/Object.h"
#include "rewards/generators/IRewardGeneratorContext.h"

namespace Vesk::Rewards::Generators
{

/// A service that gives the context of generations started without one of their own (chests).
class IRewardGeneratorContextProvider : public Core::IService
{
public:
    /// The context to generate with; none is allowed.
    virtual Engine::Ptr<IRewardGeneratorContext> GetContext() = 0;
};

} // namespace Vesk::Rewards::Generators
