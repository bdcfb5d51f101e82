#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Utils::NumberFormatting
{

/// Registers `INumberFormatter` and the number formatter assets (with their factories).
void RegisterFormattingTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Utils::NumberFormatting
