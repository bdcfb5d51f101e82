#pragma once

#include <string>
#include <vector>

#include "platform/localization/Variable.h"
#include "platform/object/Object.h"

namespace Vesk::UI::InGameNotifications
{

/// A named smart-string variable handed to a notification's text.
struct LocalizationVariable
{
    std::string Name;
    Engine::Ptr<Engine::IVariable> Variable;
};

/// The variables of one notification, in the order they are handed on.
using LocalizationVariables = std::vector<LocalizationVariable>;

} // namespace Vesk::UI::InGameNotifications
