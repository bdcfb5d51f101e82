#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Utils::RangeIndexList
{

/// Registers the abstract `ARangeIndexListElement`.
void RegisterRangeIndexListTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Utils::RangeIndexList
