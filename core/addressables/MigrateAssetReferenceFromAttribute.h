#pragma once

#include <string>
#include <utility>

#include "core/addressables/AttributeTargets.h"

namespace Vesk::Core::Addressables
{

/// Authoring migration (authoring builds only): the marked reference field was migrated from the named field.
class MigrateAssetReferenceFromAttribute
{
public:
    /// Fields carry it.
    static constexpr AttributeTargets ValidOn = AttributeTargets::Field;
    /// Several per field.
    static constexpr bool AllowMultiple = true;

    /// Migrated from the field `sourceFieldName`.
    explicit MigrateAssetReferenceFromAttribute(std::string sourceFieldName)
        : _sourceFieldName(std::move(sourceFieldName))
    {
    }
    /// The field the reference was migrated from.
    const std::string& SourceFieldName() const { return _sourceFieldName; }

private:
    std::string _sourceFieldName;
};

} // namespace Vesk::Core::Addressables
