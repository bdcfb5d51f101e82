/*
 * Builds a member listing in two passes: the type's own members, filtered by kind and flags, then
 * the public ones of its base classes, reached one at a time through the registry.
 */
#include "core/reflection/MemberSelection.h"

namespace Vesk::Core::Utils
{

bool MemberSelection::Matches(const Engine::MemberInfo& member, BindingFlags flags)
{
    // Both halves must match: for a public static member, Static alone selects nothing; it takes
    // Static and Public together.
    const bool scopeMatches = HasFlag(flags, member.IsStatic ? BindingFlags::Static : BindingFlags::Instance);
    const bool accessMatches = HasFlag(flags, member.IsPublic ? BindingFlags::Public : BindingFlags::NonPublic);
    return scopeMatches && accessMatches;
}

std::vector<const Engine::MemberInfo*> MemberSelection::Select(const Engine::TypeInfo& type, Engine::MemberKind kind,
                                                               BindingFlags flags, const Engine::TypeRegistry& registry)
{
    std::vector<const Engine::MemberInfo*> selected;
    for (const Engine::MemberInfo& member : type.Members)
        if (member.Kind == kind && Matches(member, flags))
            selected.push_back(&member);
    if (HasFlag(flags, BindingFlags::DeclaredOnly))
        return selected;

    const bool flatten = HasFlag(flags, BindingFlags::FlattenHierarchy);
    // The walk ends at a type without a base, or at a base the registry does not know; the listing
    // is then shorter, with no error.
    for (std::optional<std::type_index> base = type.BaseType(); base;)
    {
        const Engine::TypeInfo* baseInfo = registry.Find(*base);
        if (baseInfo == nullptr)
            break;
        for (const Engine::MemberInfo& member : baseInfo->Members)
            // Private members of a base stay hidden from the derived type's listing.
            if (member.Kind == kind && member.IsPublic && (!member.IsStatic || flatten) && Matches(member, flags))
                selected.push_back(&member);
        base = baseInfo->BaseType();
    }
    return selected;
}

} // namespace Vesk::Core::Utils
