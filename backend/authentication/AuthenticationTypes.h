#pragma once

#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::GameServices::Authentication
{

/// Registers the authentication manager, its windows and its reboot step.
void RegisterAuthenticationTypes(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots);

} // namespace Vesk::GameServices::Authentication
