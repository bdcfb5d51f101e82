#pragma once

// The application's persistent data folder and safe names inside it.

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine
{

/// A folder that holds the application's files. Names given to it are relative paths with '/' between parts;
/// a name that could leave the folder (absolute, "..", ".", empty parts, '\\', NUL) is refused.
/// Symbolic links inside the folder are not inspected.
class DataFolder
{
public:
    /// Sub-folder of the per-user data folder that the application uses.
    static constexpr const char* PRODUCT_FOLDER = "cogfront";

    /// A data folder with the given root (not created until EnsureExists or a caller creates it).
    explicit DataFolder(std::filesystem::path root);

    /// The folder's root.
    const std::filesystem::path& Root() const { return _root; }

    /// The full path of a relative name inside the folder; false with a clear error for an unsafe name
    /// ("Invalid data file name '../x': '..' would leave the data folder").
    bool TryResolve(std::string_view name, std::filesystem::path& path, std::string& error) const;

    /// The full path of a relative name, or ArgumentException with the message TryResolve gives.
    std::filesystem::path Resolve(std::string_view name) const;

    /// Creates the root with its missing parents; false with error "Could not create the data folder '<root>': ...".
    bool EnsureExists(std::string& error) const;

    /// The application's persistent data folder: the configured root, else the platform default.
    static DataFolder Persistent();

    /// Makes every later Persistent() use this root (tests point it at a temporary folder).
    static void SetPersistentRoot(std::filesystem::path root);

    /// Goes back to the platform default root.
    static void ResetPersistentRoot();

    /// $XDG_DATA_HOME/cogfront when that variable is set and absolute, else $HOME/.local/share/cogfront,
    /// else ./cogfront-data when neither is usable.
    static std::filesystem::path DefaultPersistentRoot();

private:
    std::filesystem::path _root;
};

} // namespace Engine
