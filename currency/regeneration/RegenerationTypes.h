#pragma once

namespace Engine
{
class TypeRegistry;
}

namespace Vesk::CurrencySystem
{

/// Registers the regenerating currency, its pocket record (type marker "_CRInt"), its manager and its countdown.
void RegisterRegenerationTypes(Engine::TypeRegistry& types);

} // namespace Vesk::CurrencySystem
