#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/reflection/BindingFlags.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Core::Utils
{

/// Readable type names, explicit attribute tests and member lists that include the base classes.
class TypeExtensions
{
public:
    /// Equality and hash of members: equal when declaring type and name match; the hash is the name's hash XOR
    /// the declaring type's hash. Usable as both the hash and the key-equality of an unordered container.
    struct MemberInfoComparer
    {
        /// True when both members have the same declaring type and name (or both are null).
        bool operator()(const Engine::MemberInfo* left, const Engine::MemberInfo* right) const;
        /// The name's hash XOR the declaring type's hash (0 for null).
        std::size_t operator()(const Engine::MemberInfo* member) const;
    };

    /// The readable name: "Pair<A,Pair<A,B>>", "Pair<A,B>[]", "Pair<T1,T2>" for an open definition.
    /// Types the registry does not know are named by their C++ short name. NullReferenceException for null.
    static std::string GetFriendlyName(const Engine::TypeInfo* type,
                                       const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global());
    /// True when `type` itself (not a base) declares an attribute of exactly `attributeType`; false when either is
    /// missing.
    static bool ExplicitlyDefinesAttribute(const Engine::TypeInfo* type, const Engine::TypeInfo* attributeType);
    /// ExplicitlyDefinesAttribute with the attribute kind A.
    template <class A> static bool ExplicitlyDefinesAttribute(const Engine::TypeInfo* type)
    {
        return type != nullptr && Engine::TypeRegistry::DefinesAttributeExactly(*type, typeid(A));
    }
    /// The fields `bindingFlags` select on the type and on each of its base classes, without repeats, in the
    /// order first added: the type's own list, then what each base adds, nearest first.
    static std::vector<const Engine::MemberInfo*>
    GetFieldInfosIncludingBaseClasses(const Engine::TypeInfo& type, BindingFlags bindingFlags,
                                      const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global());
    /// The same for properties.
    static std::vector<const Engine::MemberInfo*>
    GetPropertyInfosIncludingBaseClasses(const Engine::TypeInfo& type, BindingFlags bindingFlags,
                                         const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global());

private:
    static void AppendFriendlyName(std::string& buffer, std::type_index type, const Engine::TypeRegistry& registry);
    static void AppendFriendlyName(std::string& buffer, const Engine::TypeInfo& type,
                                   const Engine::TypeRegistry& registry);
    static std::vector<const Engine::MemberInfo*> MembersIncludingBaseClasses(const Engine::TypeInfo& type,
                                                                              Engine::MemberKind kind,
                                                                              BindingFlags bindingFlags,
                                                                              const Engine::TypeRegistry& registry);
};

} // namespace Vesk::Core::Utils
