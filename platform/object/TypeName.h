#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Engine
{

/// The readable name of a type as logs print it: every namespace qualifier dropped,
/// template arguments kept (`Vesk::Core::AService<Game::DragManager>` -> `AService<DragManager>`).
std::string TypeName(const std::type_info& type);
std::string TypeName(std::type_index type);

/// The fully qualified, demangled name (`Vesk::Core::AService<Game::DragManager>`).
std::string FullTypeName(const std::type_info& type);

template <class T> const std::string& TypeName()
{
    static const std::string name = TypeName(typeid(T));
    return name;
}

/// Drops namespace qualifiers from a demangled C++ type name.
std::string StripNamespaces(const std::string& qualifiedName);

} // namespace Engine
