#pragma once

#include "data/importexport/AImportExportAttribute.h"

namespace Vesk::Serialization::ImportExport::TabSeparatedValues
{

/// Offers the field's content as tab-separated text in the inspector.
class TSVImportExportAttribute : public AImportExportAttribute
{
public:
    /// The defaults.
    TSVImportExportAttribute() = default;
    /// The defaults, with `importMethod`.
    explicit TSVImportExportAttribute(ImportExport::ImportMethod importMethod) : AImportExportAttribute(importMethod) {}
    /// Every setting but Expanded.
    TSVImportExportAttribute(float textAreaLines, bool hideOriginalField, ImportExport::ImportMethod importMethod)
        : AImportExportAttribute(textAreaLines, hideOriginalField, importMethod)
    {
    }
};

} // namespace Vesk::Serialization::ImportExport::TabSeparatedValues
