#pragma once

namespace Vesk::Utils
{

/// Marks a text field that holds JSON, for the inspector tools (which show a preview of it).
struct JsonFieldAttribute
{
    /// Lines of the preview.
    int PreviewLines = 3;
    /// Characters of the preview at most.
    int MaxPreviewCharacters = 1000;
};

} // namespace Vesk::Utils
