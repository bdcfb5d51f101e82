#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Utils::NumericUtils
{

/// Registers the operator bundles of int, float and double and their interfaces, through which generic code finds the
/// bundle of its number type.
void RegisterArithmeticTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Utils::NumericUtils
