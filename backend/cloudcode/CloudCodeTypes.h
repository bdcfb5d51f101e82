#pragma once

namespace Engine
{
class TypeRegistry;
}

namespace Vesk::GameServices::CloudCode
{

/// Registers the cloud-code and content-delivery placeholders.
void RegisterCloudCodeTypes(Engine::TypeRegistry& types);

} // namespace Vesk::GameServices::CloudCode
