#pragma once

#include <string>
#include <utility>

#include "core/addressables/AttributeTargets.h"

namespace Vesk::Core::Addressables
{

/// Authoring constraint: the marked asset reference may hold only assets of the named type.
class AssetReferenceTypeConstraintAttribute
{
public:
    /// Fields and properties carry it.
    static constexpr AttributeTargets ValidOn = AttributeTargets::Field | AttributeTargets::Property;
    /// Several per member.
    static constexpr bool AllowMultiple = true;

    /// A constraint to assets of `type`.
    explicit AssetReferenceTypeConstraintAttribute(std::string type) : _type(std::move(type)) {}
    /// The allowed asset type's name.
    const std::string& Type() const { return _type; }

private:
    std::string _type;
};

} // namespace Vesk::Core::Addressables
