#pragma once

#include "platform/object/Object.h"
#include "utils/logic/LogicParams.h"

namespace Vesk::Utils::Logic
{

/// Something that answers a true-or-false state for the given parameters.
class ILogicState
{
public:
    virtual ~ILogicState() = default;
    /// The state for `logicParams`.
    virtual bool GetState(const Engine::Ptr<LogicParams>& logicParams) = 0;
};

} // namespace Vesk::Utils::Logic
