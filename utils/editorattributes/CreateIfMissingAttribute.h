#pragma once

#include <string>
#include <utility>

namespace Vesk::EditorUtils::EditorAttributes
{

/// Tells an editor tool to create the marked asset at a path when it is missing; the running game does not read it.
class CreateIfMissingAttribute
{
public:
    CreateIfMissingAttribute(std::string assetPath, std::string assetName)
        : AssetPath(std::move(assetPath)), AssetName(std::move(assetName))
    {
    }

    /// The folder of the asset.
    std::string AssetPath;
    /// The asset's name.
    std::string AssetName;
};

} // namespace Vesk::EditorUtils::EditorAttributes
