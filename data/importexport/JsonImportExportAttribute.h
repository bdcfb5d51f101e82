#pragma once

#include <optional>
#include <typeindex>

#include "data/importexport/AImportExportAttribute.h"

namespace Vesk::Serialization::ImportExport::JSON
{

/// Offers the field's content as JSON text in the inspector, optionally read as a given type.
class JsonImportExportAttribute : public AImportExportAttribute
{
public:
    /// The defaults, no JSON type.
    JsonImportExportAttribute() = default;
    /// The defaults with `importMethod`, no JSON type.
    explicit JsonImportExportAttribute(ImportExport::ImportMethod importMethod) : AImportExportAttribute(importMethod)
    {
    }
    /// Every setting but Expanded.
    JsonImportExportAttribute(std::type_index jsonType, float textAreaLines, bool hideOriginalField,
                              ImportExport::ImportMethod importMethod)
        : AImportExportAttribute(textAreaLines, hideOriginalField, importMethod), JsonType(jsonType)
    {
    }

    /// The type the text is read as; none by default.
    std::optional<std::type_index> JsonType;
};

} // namespace Vesk::Serialization::ImportExport::JSON
