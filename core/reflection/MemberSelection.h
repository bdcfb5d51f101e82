#pragma once

#include <vector>

#include "core/reflection/BindingFlags.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Core::Utils
{

/// Lists a type's members by member-selection flags, the way the platform's listing works: the members the
/// type declares that match the flags, then (unless DeclaredOnly) the matching public members of its base
/// classes, nearest first: instance ones always, static ones only with FlattenHierarchy. A base class's
/// non-public members are listed only when that base class itself is asked.
class MemberSelection
{
public:
    /// The members of one kind that `flags` select, in declaration order, the type's own first.
    static std::vector<const Engine::MemberInfo*>
    Select(const Engine::TypeInfo& type, Engine::MemberKind kind, BindingFlags flags,
           const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global());
    /// The fields that `flags` select.
    static std::vector<const Engine::MemberInfo*>
    Fields(const Engine::TypeInfo& type, BindingFlags flags,
           const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global())
    {
        return Select(type, Engine::MemberKind::Field, flags, registry);
    }
    /// The properties that `flags` select.
    static std::vector<const Engine::MemberInfo*>
    Properties(const Engine::TypeInfo& type, BindingFlags flags,
               const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global())
    {
        return Select(type, Engine::MemberKind::Property, flags, registry);
    }
    /// The methods that `flags` select.
    static std::vector<const Engine::MemberInfo*>
    Methods(const Engine::TypeInfo& type, BindingFlags flags,
            const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global())
    {
        return Select(type, Engine::MemberKind::Method, flags, registry);
    }
    /// True when `member` matches the static/instance and public/non-public parts of `flags`.
    static bool Matches(const Engine::MemberInfo& member, BindingFlags flags);
};

} // namespace Vesk::Core::Utils
