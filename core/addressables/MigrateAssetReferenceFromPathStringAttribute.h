#pragma once

#include <string>
#include <utility>

#include "core/addressables/AttributeTargets.h"

namespace Vesk::Core::Addressables
{

/// Authoring migration (authoring builds only): the marked reference field was migrated from the asset path held
/// in the named text field.
class MigrateAssetReferenceFromPathStringAttribute
{
public:
    /// Fields carry it.
    static constexpr AttributeTargets ValidOn = AttributeTargets::Field;
    /// Several per field.
    static constexpr bool AllowMultiple = true;

    /// Migrated from the path in the field `pathSourceFieldName`.
    explicit MigrateAssetReferenceFromPathStringAttribute(std::string pathSourceFieldName)
        : _pathSourceFieldName(std::move(pathSourceFieldName))
    {
    }
    /// The text field that held the asset path.
    const std::string& PathSourceFieldName() const { return _pathSourceFieldName; }

private:
    std::string _pathSourceFieldName;
};

} // namespace Vesk::Core::Addressables
