#pragma once

namespace Vesk::Serialization::ImportExport
{

/// What an import does with the field's content.
enum class ImportMethod
{
    /// Replaces it.
    Overwrite = 0,
    /// Updates it in place.
    Populate = 1,
};

} // namespace Vesk::Serialization::ImportExport
