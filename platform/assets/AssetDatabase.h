#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/json/Json.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Engine
{

class AssetLoadContext;
class IAuthoringValidation;
class TypeRegistry;

/// The largest content file the database reads (16 MB): a parsed file takes some twenty times its size in memory,
/// so a larger one is refused before it is read.
inline constexpr uintmax_t MAX_CONTENT_FILE_BYTES = 16u * 1024u * 1024u;

/// The authored definition assets: every `*.json` file under a root folder (default "content"), one asset each.
/// A file is an object with "$type" (a registered `ScriptableObject` type, resolved only through the type
/// registry), an optional "name" (default: the file's stem), an optional "guid", an optional "_UniqueID" (the
/// definition's identifier, unique across the database) and the type's own fields.
/// References between assets ({"$ref": "<guid or path>"}) may point anywhere in the same load or at assets loaded
/// before. A file that cannot be read, is larger than `MAX_CONTENT_FILE_BYTES`, is not UTF-8, names an unknown type or
/// has a bad field is logged with its path (and the line, where it can be told) and skipped;
/// the others load normally. A file that loads with an error (a reference left empty, a "_UniqueID" already taken)
/// counts as failed too (`FailedFiles`), and so does one whose content is found wrong later, by the code that uses
/// the asset (`ReportContentError`). A key that the type does not read is logged as a warning, once per file and
/// key. Main thread only.
class AssetDatabase
{
public:
    /// A database over `root`, resolving "$type" through `types` (the global registry when null).
    explicit AssetDatabase(std::filesystem::path root = "content", const TypeRegistry* types = nullptr);
    /// Drops the assets without calling their disable hooks (call `Clear` for those).
    ~AssetDatabase();
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    /// The process-wide database, rooted at "content" until `SetRoot` moves it.
    static AssetDatabase& Main();

    /// The folder asset paths are relative to.
    const std::filesystem::path& Root() const { return _root; }
    /// Moves the root; assets already loaded keep their paths.
    void SetRoot(std::filesystem::path root) { _root = std::move(root); }
    /// Uses `types` for "$type" names from now on.
    void SetTypeRegistry(const TypeRegistry& types) { _types = &types; }
    /// The registry "$type" names resolve through.
    const TypeRegistry& Types() const { return *_types; }

    /// Loads every `*.json` file under the root (sorted by path) that is not loaded yet. Answers how many loaded.
    /// A missing root folder is logged as an error and loads nothing.
    int LoadAll();
    /// Loads one file (path relative to the root, with or without ".json"); the loaded asset, or null on failure.
    /// An already loaded path answers the loaded asset.
    Ptr<ScriptableObject> Load(const std::string& relativePath);
    /// Adds an asset made in code under an optional path and GUID, then enables it. False (and logged) when the
    /// path or GUID is taken or the asset is already in.
    bool Add(const Ptr<ScriptableObject>& asset, std::string path = {}, std::string guid = {});

    /// The asset loaded from this path (relative to the root, with or without ".json"), or null.
    Ptr<ScriptableObject> FindByPath(const std::string& relativePath) const;
    /// The asset with this GUID, or null.
    Ptr<ScriptableObject> FindByGuid(const std::string& guid) const;
    /// The asset registered under this "_UniqueID" (the first file that loaded with it), or null.
    Ptr<ScriptableObject> FindByUniqueID(const std::string& uniqueID) const;
    /// The asset by GUID, else by path; null when neither matches.
    Ptr<ScriptableObject> Find(const std::string& key) const;
    /// `Find` viewed as T; null when missing or of another type.
    template <class T> Ptr<T> Get(const std::string& key) const { return std::dynamic_pointer_cast<T>(Find(key)); }

    /// Every loaded asset that is a T, in load order.
    template <class T> std::vector<Ptr<T>> FindAssets() const
    {
        std::vector<Ptr<T>> found;
        for (const auto& asset : _assets)
            if (auto typed = std::dynamic_pointer_cast<T>(asset))
                found.push_back(std::move(typed));
        return found;
    }
    /// Every loaded asset, in load order.
    const std::vector<Ptr<ScriptableObject>>& Assets() const { return _assets; }
    /// How many assets are loaded.
    int Count() const { return static_cast<int>(_assets.size()); }
    /// The files (paths relative to the root, in load order) whose last load reported an error: those skipped and
    /// those that loaded with an error; then those reported by `ReportContentError`. Emptied by `Clear`.
    const std::vector<std::string>& FailedFiles() const { return _failedFiles; }
    /// Counts the file of `asset` as failed for an error in its authored content that the code using it found after
    /// the load and has logged (a dependency cycle of the loader, a template that cannot be instantiated as
    /// authored). The asset stays loaded. Nothing for an asset that no database loaded, or one unloaded since.
    static void ReportContentError(const ScriptableObject& asset);

    /// Disables, releases and destroys one asset and forgets it. False when it was not loaded here.
    bool Unload(const Ptr<ScriptableObject>& asset);
    /// Unloads the asset under this key (GUID or path).
    bool Unload(const std::string& key);
    /// Unloads every asset, in load order.
    void Clear();

    /// Asks `validated` (an asset or a template component of the file `filePath`, named in messages as `subject`)
    /// for its authoring messages and logs each one once per file: "Asset '<file>' <subject>: <message>". An error
    /// counts the file as failed; a warning does not. A check that throws is logged as an error.
    void ValidateAuthoring(const std::string& filePath, const std::string& subject,
                           const IAuthoringValidation& validated);

    /// Lookup used while a load runs: loaded assets and those of the running load. For `AssetLoadContext`.
    Ptr<ScriptableObject> FindForLoad(const std::string& key) const;

private:
    friend class AssetLoadContext;

    struct Pending
    {
        std::string Path;
        Ptr<ScriptableObject> Asset;
        Json Document;
        // The file's text, kept while the fields are read so that messages can name lines.
        std::string Text;
        std::string UniqueID;
    };

    // Loads the files (paths relative to the root) as one batch; answers the assets that loaded.
    std::vector<Ptr<ScriptableObject>> LoadFiles(const std::vector<std::string>& relativePaths);
    // Reads, parses and makes the asset of one file; false (logged) when it is skipped.
    bool Prepare(const std::string& relativePath, Pending& pending);
    static std::string NormalisePath(const std::string& relativePath);
    Ptr<ScriptableObject> Lookup(const std::string& key, bool includePending) const;
    void Forget(const Ptr<ScriptableObject>& asset);
    void MarkFailed(const std::string& relativePath);

    std::filesystem::path _root;
    const TypeRegistry* _types;
    std::vector<Ptr<ScriptableObject>> _assets;
    std::map<std::string, Ptr<ScriptableObject>> _byPath;
    std::map<std::string, Ptr<ScriptableObject>> _byGuid;
    std::map<std::string, Ptr<ScriptableObject>> _byUniqueID;
    std::map<std::string, Ptr<ScriptableObject>> _pendingByPath;
    std::map<std::string, Ptr<ScriptableObject>> _pendingByGuid;
    std::vector<std::string> _failedFiles;
    // File and field of each unknown key warned about, so that reloads and template copies do not repeat it.
    std::set<std::pair<std::string, std::string>> _unknownFieldsWarned;
    // File and text of each authoring message logged, so that template copies do not repeat it.
    std::set<std::pair<std::string, std::string>> _validationReported;
};

/// Registers the asset types of this folder (`Engine.ScriptableObject`) in the registry's current module.
void RegisterAssetTypes(TypeRegistry& registry);

} // namespace Engine
