#pragma once

#include <cstdint>

namespace Vesk::Core::Addressables
{

/// What an authoring attribute may be placed on, for the authoring tools.
enum class AttributeTargets : uint32_t
{
    /// Classes.
    Class = 4,
    /// Fields.
    Field = 256,
    /// Properties.
    Property = 128,
    /// Anything.
    All = 32767,
};

/// Both sets of targets.
constexpr AttributeTargets operator|(AttributeTargets left, AttributeTargets right)
{
    return static_cast<AttributeTargets>(static_cast<uint32_t>(left) | static_cast<uint32_t>(right));
}

} // namespace Vesk::Core::Addressables
