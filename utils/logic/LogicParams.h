#pragma once

#include "platform/object/Object.h"

namespace Vesk::Utils::Logic
{

/// The parameter object of logic nodes; subclasses carry what their nodes read.
class LogicParams : public Engine::Object
{
public:
    /// The one shared empty instance.
    static const Engine::Ptr<LogicParams>& EMPTY();
};

} // namespace Vesk::Utils::Logic
