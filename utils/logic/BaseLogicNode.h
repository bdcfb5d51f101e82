#pragma once

#include <type_traits>

#include "core/definitions/EnhancedScriptableObject.h"
#include "utils/logic/ILogicState.h"
#include "utils/logic/LogicParams.h"

namespace Vesk::Utils::Logic
{

/// `BaseLogicNode<>` is the untyped base of logic nodes; `BaseLogicNode<TLogicParams>` the node for one kind of
/// parameters.
template <class... Ts> class BaseLogicNode;

/// A definition asset that answers a state for logic parameters.
template <> class BaseLogicNode<> : public Core::Data::EnhancedScriptableObject, public ILogicState
{
public:
    /// The state for `logicParams`.
    bool GetState(const Engine::Ptr<LogicParams>& logicParams) override = 0;
};

/// A logic node for parameters of type TLogicParams.
template <class TLogicParams> class BaseLogicNode<TLogicParams> : public BaseLogicNode<>
{
    static_assert(std::is_base_of_v<LogicParams, TLogicParams>, "TLogicParams derives from LogicParams");
};

} // namespace Vesk::Utils::Logic
