#pragma once

#include "platform/reflection/TypeRegistry.h"

namespace Vesk::GameServices::CloudSave
{

/// Registers the cloud-save service, its metadata record and variable, its set-up and the purchase trigger.
void RegisterCloudSaveTypes(Engine::TypeRegistry& types);

} // namespace Vesk::GameServices::CloudSave
