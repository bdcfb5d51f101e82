#pragma once

#include "platform/object/Object.h"

namespace Vesk::ControlExpressions
{

/// What a control expression does once it is run, for instance from a button of a news window.
class AControlExpressionAction : public Engine::Object
{
public:
    /// Runs the action; true when it ran successfully.
    virtual bool InvokeAction() = 0;
    /// Whether the window that offers the command closes when the action runs.
    virtual bool ShouldCloseWindowOnInvoke() = 0;
};

} // namespace Vesk::ControlExpressions
