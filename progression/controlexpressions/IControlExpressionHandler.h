#pragma once

#include <string>

#include "platform/object/Object.h"

namespace Vesk::ControlExpressions
{

class AControlExpressionAction;

/// Turns the command texts of one kind into actions.
class IControlExpressionHandler
{
public:
    virtual ~IControlExpressionHandler() = default;
    /// Whether this handler understands `command`.
    virtual bool CanHandle(const std::string& command) = 0;
    /// The action for a command this handler understands, or null when it cannot build one.
    virtual Engine::Ptr<AControlExpressionAction> CreateAction(const std::string& command) = 0;
};

} // namespace Vesk::ControlExpressions
