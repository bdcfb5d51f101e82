/*
 * Builds readable type names and gathers members along a class's base chain, reading type data
 * from the registry passed in. Naming runs through two AppendFriendlyName overloads that share one
 * buffer: one looks a type up, the other spells it out and recurses into element and argument
 * types. Member listing merges one MemberSelection result per class into a single ordered list,
 * with MemberInfoComparer deciding what counts as a repeat. No state is kept between calls.
 */
#include "core/reflection/TypeExtensions.h"

#include <functional>
#include <unordered_set>

#include "core/reflection/MemberSelection.h"
#include "platform/object/Object.h"
#include "platform/object/TypeName.h"

namespace Vesk::Core::Utils
{

bool TypeExtensions::MemberInfoComparer::operator()(const Engine::MemberInfo* left,
                                                    const Engine::MemberInfo* right) const
{
    // Two nulls compare equal and a single null does not; the early return also keeps both
    // pointers from being dereferenced below.
    if (left == nullptr || right == nullptr)
        return left == right;
    return left->DeclaringType == right->DeclaringType && left->Name == right->Name;
}

std::size_t TypeExtensions::MemberInfoComparer::operator()(const Engine::MemberInfo* member) const
{
    if (member == nullptr)
        return 0;
    // Hashes exactly the two fields that equality compares, so equal members get the same hash
    // even when they are separate objects. The two operators have to change together, or the set
    // in MembersIncludingBaseClasses would let repeats through.
    return std::hash<std::string>{}(member->Name) ^ std::hash<std::type_index>{}(member->DeclaringType);
}

std::string TypeExtensions::GetFriendlyName(const Engine::TypeInfo* type, const Engine::TypeRegistry& registry)
{
    if (type == nullptr)
        throw Engine::NullReferenceException();
    std::string buffer;
    buffer.reserve(60);
    AppendFriendlyName(buffer, *type, registry);
    return buffer;
}

void TypeExtensions::AppendFriendlyName(std::string& buffer, std::type_index type, const Engine::TypeRegistry& registry)
{
    // A registered type goes on to the other overload, which is what lets nested arguments such as
    // Pair<A,Pair<A,B>> expand to any depth.
    if (const Engine::TypeInfo* info = registry.Find(type))
        AppendFriendlyName(buffer, *info, registry);
    else
        buffer += Engine::TypeName(type);
}

void TypeExtensions::AppendFriendlyName(std::string& buffer, const Engine::TypeInfo& type,
                                        const Engine::TypeRegistry& registry)
{
    if (type.IsArray())
    {
        // One pair of brackets whatever the rank.
        AppendFriendlyName(buffer, *type.ElementType, registry);
        buffer += "[]";
        return;
    }
    if (!type.IsGeneric())
    {
        buffer += type.Name;
        return;
    }
    // Cuts off the arity suffix: in "Pair`2" the mark is at index 4, which leaves "Pair". With the
    // mark at index 0 nothing would be left, so the whole name is kept, as it is when there is no
    // mark.
    const std::size_t arityMark = type.Name.find('`');
    buffer += arityMark == std::string::npos || arityMark == 0 ? type.Name : type.Name.substr(0, arityMark);
    buffer += '<';
    // An open definition prints its parameter names as plain text, while the arguments of a closed
    // type are types themselves and are looked up and named in turn.
    if (type.IsGenericDefinition)
        for (std::size_t index = 0; index < type.GenericParameterNames.size(); ++index)
        {
            if (index > 0)
                buffer += ',';
            buffer += type.GenericParameterNames[index];
        }
    else
        for (std::size_t index = 0; index < type.GenericArguments.size(); ++index)
        {
            if (index > 0)
                buffer += ',';
            AppendFriendlyName(buffer, type.GenericArguments[index], registry);
        }
    buffer += '>';
}

bool TypeExtensions::ExplicitlyDefinesAttribute(const Engine::TypeInfo* type, const Engine::TypeInfo* attributeType)
{
    if (type == nullptr || attributeType == nullptr)
        return false;
    return Engine::TypeRegistry::DefinesAttributeExactly(*type, attributeType->Type);
}

std::vector<const Engine::MemberInfo*>
TypeExtensions::GetFieldInfosIncludingBaseClasses(const Engine::TypeInfo& type, BindingFlags bindingFlags,
                                                  const Engine::TypeRegistry& registry)
{
    return MembersIncludingBaseClasses(type, Engine::MemberKind::Field, bindingFlags, registry);
}

std::vector<const Engine::MemberInfo*>
TypeExtensions::GetPropertyInfosIncludingBaseClasses(const Engine::TypeInfo& type, BindingFlags bindingFlags,
                                                     const Engine::TypeRegistry& registry)
{
    return MembersIncludingBaseClasses(type, Engine::MemberKind::Property, bindingFlags, registry);
}

std::vector<const Engine::MemberInfo*> TypeExtensions::MembersIncludingBaseClasses(const Engine::TypeInfo& type,
                                                                                   Engine::MemberKind kind,
                                                                                   BindingFlags bindingFlags,
                                                                                   const Engine::TypeRegistry& registry)
{
    const std::type_index root(typeid(Engine::Object));
    std::vector<const Engine::MemberInfo*> members = MemberSelection::Select(type, kind, bindingFlags, registry);
    // A direct child of the root object type has no further bases to merge. BaseType() is
    // optional, so a type without a base compares unequal here and goes on to the merge.
    if (type.BaseType() == root)
        return members;

    std::vector<const Engine::MemberInfo*> ordered;
    std::unordered_set<const Engine::MemberInfo*, MemberInfoComparer, MemberInfoComparer> seen;
    // The set only answers whether a member is new; the vector keeps the order of first
    // appearance, which the set cannot.
    auto add = [&](const std::vector<const Engine::MemberInfo*>& listed) {
        for (const Engine::MemberInfo* member : listed)
            if (seen.insert(member).second)
                ordered.push_back(member);
    };
    add(members);
    // The first step selects the type itself again and adds nothing new; the later steps bring in
    // base members its own selection left out, such as non-public fields. The walk ends at the
    // root object type, at a class without a base, or at a base the registry does not know.
    for (const Engine::TypeInfo* current = &type; current != nullptr && current->Type != root;)
    {
        add(MemberSelection::Select(*current, kind, bindingFlags, registry));
        std::optional<std::type_index> base = current->BaseType();
        current = base ? registry.Find(*base) : nullptr;
    }
    return ordered;
}

} // namespace Vesk::Core::Utils
