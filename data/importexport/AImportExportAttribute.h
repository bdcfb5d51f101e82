#pragma once

#include "data/importexport/ImportMethod.h"

namespace Vesk::Serialization::ImportExport
{

/// Marks a field for which the inspector offers a text box to export its content as text and import it again
/// (attach with MemberAttribute); the running game does not read it.
class AImportExportAttribute
{
public:
    virtual ~AImportExportAttribute() = default;

    /// Height of the text box, in lines.
    float TextAreaLines = 20.0f;
    /// Whether the field itself is hidden behind the text box.
    bool HideOriginalField = false;
    /// Whether the text box starts open; no constructor sets it.
    bool Expanded = false;
    /// What an import does with the field's content.
    ImportExport::ImportMethod ImportMethod = ImportExport::ImportMethod::Overwrite;

protected:
    /// The defaults.
    AImportExportAttribute() = default;
    /// The defaults, with `importMethod`.
    explicit AImportExportAttribute(ImportExport::ImportMethod importMethod) : ImportMethod(importMethod) {}
    /// Every setting but Expanded.
    AImportExportAttribute(float textAreaLines, bool hideOriginalField, ImportExport::ImportMethod importMethod)
        : TextAreaLines(textAreaLines), HideOriginalField(hideOriginalField), ImportMethod(importMethod)
    {
    }
};

} // namespace Vesk::Serialization::ImportExport
