#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Utils::PositionTranslator
{

/// Registers the position translators and their interface.
void RegisterPositionTranslatorTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Utils::PositionTranslator
