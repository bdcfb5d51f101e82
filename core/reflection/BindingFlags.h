#pragma once

#include <cstdint>

namespace Vesk::Core::Utils
{

/// Member-selection flags: which members a listing of a type's fields, properties or methods takes.
enum class BindingFlags : uint32_t
{
    /// Selects nothing.
    Default = 0,
    /// Only the members the type itself declares (none of its base classes).
    DeclaredOnly = 2,
    /// Instance members.
    Instance = 4,
    /// Static members.
    Static = 8,
    /// Public members.
    Public = 16,
    /// Non-public members.
    NonPublic = 32,
    /// Public static members of base classes too.
    FlattenHierarchy = 64,
};

/// Both sets of flags.
constexpr BindingFlags operator|(BindingFlags left, BindingFlags right)
{
    return static_cast<BindingFlags>(static_cast<uint32_t>(left) | static_cast<uint32_t>(right));
}

/// The flags present in both.
constexpr BindingFlags operator&(BindingFlags left, BindingFlags right)
{
    return static_cast<BindingFlags>(static_cast<uint32_t>(left) & static_cast<uint32_t>(right));
}

/// True when every flag of `flag` is set in `flags`.
constexpr bool HasFlag(BindingFlags flags, BindingFlags flag) { return (flags & flag) == flag; }

} // namespace Vesk::Core::Utils
