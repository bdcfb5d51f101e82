#pragma once

#include <string>
#include <utility>

namespace Engine
{

/// Authoring metadata of an asset type: the default name of a new asset and the path under which designers create
/// it in the asset-creation menu ("Vesk/Variables/Bool").
class AssetCreationMenuAttribute
{
public:
    /// A new asset named `defaultAssetName`, created from the menu entry `menuPath`.
    AssetCreationMenuAttribute(std::string defaultAssetName, std::string menuPath)
        : _defaultAssetName(std::move(defaultAssetName)), _menuPath(std::move(menuPath))
    {
    }

    /// The name a new asset starts with.
    const std::string& DefaultAssetName() const { return _defaultAssetName; }
    /// The entry of the asset-creation menu, folders separated by '/'.
    const std::string& MenuPath() const { return _menuPath; }

private:
    std::string _defaultAssetName;
    std::string _menuPath;
};

} // namespace Engine
