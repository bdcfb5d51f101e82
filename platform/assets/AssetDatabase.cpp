/*
 * Turns JSON files under a root folder into live ScriptableObject assets and keeps them indexed by
 * path, GUID and unique ID until they are unloaded. Files pass through LoadFiles as a batch:
 * Prepare makes a bare asset from each file, the pending maps expose those assets to one another
 * while fields are read, and the survivors then move into the permanent maps. Hooks and authoring
 * checks run last, when the pending maps are empty and lookups see the whole batch. Add brings in
 * assets made in code, while Unload and Clear first disable an asset, then release its references
 * and mark it destroyed. Problems in a file are logged and collected in the list of failed files
 * instead of being thrown to the caller.
 */
#include "platform/assets/AssetDatabase.h"

#include "platform/assets/AssetCreationMenuAttribute.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/ValidationResult.h"
#include "platform/diagnostics/Log.h"
#include "platform/io/FileText.h"
#include "platform/reflection/TypeBuilder.h"

#include <algorithm>
#include <memory>
#include <set>

namespace Engine
{

namespace
{
// The comparison with this extension is case-sensitive, both when listing files and when
// completing a path.
constexpr const char* JsonExtension = ".json";

// The size test must come first, because the subtraction is unsigned and would wrap for a text
// shorter than the suffix. For "sword.json" and ".json" the sizes are 10 and 5, so the comparison
// starts at position 5.
bool EndsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Runs one lifecycle hook and turns an exception into a log entry, so that a failing hook of one
// asset does not keep the other assets of the batch from getting theirs. The caller gets no sign
// of the failure and carries on as if the hook had finished.
void CallHook(const Ptr<ScriptableObject>& asset, const char* hook, void (ScriptableObject::*call)())
{
    try
    {
        ((*asset).*call)();
    }
    catch (const std::exception& exception)
    {
        ENGINE_LOGF_ERROR("[AssetDatabase] Asset '{}' threw in {}: {}", asset->AssetPath(), hook,
                          DescribeException(exception));
    }
}
} // namespace

// The registry is kept as a plain pointer and not owned, so it must outlive the database or be
// replaced through SetTypeRegistry. Nothing is read from disk here; a missing root shows up only
// when loading.
AssetDatabase::AssetDatabase(std::filesystem::path root, const TypeRegistry* types)
    : _root(std::move(root)), _types(types != nullptr ? types : &TypeRegistry::Global())
{
}

AssetDatabase::~AssetDatabase()
{
    // No hooks here (the process may be shutting down), but cycles between assets must still be broken.
    for (auto& asset : _assets)
    {
        // An asset can outlive the database through a pointer held elsewhere. Without this reset,
        // ReportContentError would follow a pointer to a destroyed database.
        asset->_database = nullptr;
        asset->ReleaseReferences();
        asset->MarkDestroyed();
    }
}

AssetDatabase& AssetDatabase::Main()
{
    // Made on the first call and destroyed at process exit, where the destructor releases what is
    // still loaded without running hooks.
    static AssetDatabase database;
    return database;
}

// Gives each path one spelling, so that the path maps can compare plain strings:
// "items//old/../sword.json" becomes "items/sword.json". It works on the text alone and does not
// look at the disk. Every path used as a map key or looked up in the path maps has to go through
// here first.
std::string AssetDatabase::NormalisePath(const std::string& relativePath)
{
    std::string path = std::filesystem::path(relativePath).lexically_normal().generic_string();
    while (path.rfind("./", 0) == 0)
        path.erase(0, 2);
    return path;
}

// Searches the loaded assets completely before the pending ones, so a loaded asset wins over one
// of the running load. Within each group the order is GUID, path as given, path with ".json"
// added. For the key "items/sword" that means a GUID of that text, then the path "items/sword",
// then "items/sword.json".
Ptr<ScriptableObject> AssetDatabase::Lookup(const std::string& key, bool includePending) const
{
    if (key.empty())
        return nullptr;
    auto search = [&](const std::map<std::string, Ptr<ScriptableObject>>& byGuid,
                      const std::map<std::string, Ptr<ScriptableObject>>& byPath) -> Ptr<ScriptableObject> {
        // The GUID is compared with the key exactly as given; normalising first could change a
        // GUID that contains path characters.
        if (auto found = byGuid.find(key); found != byGuid.end())
            return found->second;
        std::string path = NormalisePath(key);
        if (auto found = byPath.find(path); found != byPath.end())
            return found->second;
        if (!EndsWith(path, JsonExtension))
            if (auto found = byPath.find(path + JsonExtension); found != byPath.end())
                return found->second;
        return nullptr;
    };
    if (auto found = search(_byGuid, _byPath))
        return found;
    if (includePending)
        return search(_pendingByGuid, _pendingByPath);
    return nullptr;
}

// Does the path half of Lookup alone, so a key that happens to equal some GUID is not matched
// here.
Ptr<ScriptableObject> AssetDatabase::FindByPath(const std::string& relativePath) const
{
    std::string path = NormalisePath(relativePath);
    if (auto found = _byPath.find(path); found != _byPath.end())
        return found->second;
    if (!EndsWith(path, JsonExtension))
        if (auto found = _byPath.find(path + JsonExtension); found != _byPath.end())
            return found->second;
    return nullptr;
}

Ptr<ScriptableObject> AssetDatabase::FindByGuid(const std::string& guid) const
{
    auto found = _byGuid.find(guid);
    return found == _byGuid.end() ? nullptr : found->second;
}

// Unique IDs have a map of their own, which Find does not consult. An asset whose ID was already
// taken is not found here, though it can still be found by its path.
Ptr<ScriptableObject> AssetDatabase::FindByUniqueID(const std::string& uniqueID) const
{
    auto found = _byUniqueID.find(uniqueID);
    return found == _byUniqueID.end() ? nullptr : found->second;
}

Ptr<ScriptableObject> AssetDatabase::Find(const std::string& key) const { return Lookup(key, false); }

// May return an asset that is constructed but whose fields are not read yet, and which may still
// be dropped later in the same load. The result is therefore good for storing a reference, not for
// reading the target's content.
Ptr<ScriptableObject> AssetDatabase::FindForLoad(const std::string& key) const { return Lookup(key, true); }

// The result counts the assets newly loaded by this call, so a second call with no new or repaired
// files returns 0. Files that failed before are not in the path map and are tried again.
int AssetDatabase::LoadAll()
{
    std::error_code error;
    if (!std::filesystem::is_directory(_root, error))
    {
        ENGINE_LOGF_ERROR("[AssetDatabase] Asset folder '{}' does not exist", _root.generic_string());
        return 0;
    }
    std::vector<std::string> paths;
    // The iterator is advanced with an error code, so a folder that cannot be read ends the walk
    // instead of throwing.
    for (auto it = std::filesystem::recursive_directory_iterator(_root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
    {
        if (!it->is_regular_file(error) || it->path().extension() != JsonExtension)
            continue;
        std::string path = NormalisePath(std::filesystem::relative(it->path(), _root).generic_string());
        if (_byPath.find(path) == _byPath.end())
            paths.push_back(std::move(path));
    }
    // A listing that broke off is reported, but the files found up to that point are still loaded.
    if (error)
        ENGINE_LOGF_ERROR("[AssetDatabase] Asset folder '{}' could not be listed: {}", _root.generic_string(),
                          error.message());
    // Directory order is unspecified. Sorting fixes the order of loading and of hooks, and also
    // decides which file keeps a GUID or unique ID that two files claim: of "a.json" and "b.json",
    // the first one does.
    std::sort(paths.begin(), paths.end());
    return static_cast<int>(LoadFiles(paths).size());
}

// The extension is added before the lookup and the load, so "items/sword" and "items/sword.json"
// end up under the same map key. A path that failed earlier is not found among the loaded assets
// and is read again.
Ptr<ScriptableObject> AssetDatabase::Load(const std::string& relativePath)
{
    std::string path = NormalisePath(relativePath);
    if (!EndsWith(path, JsonExtension))
        path += JsonExtension;
    if (auto loaded = FindByPath(path))
        return loaded;
    auto loaded = LoadFiles({path});
    return loaded.empty() ? nullptr : loaded.front();
}

// Checks the file step by step and stops at the first problem, with one log entry naming it. The
// output is filled only at the very end, so a false result leaves it untouched. The database's
// maps are not changed here; LoadFiles registers the asset after its GUID check.
bool AssetDatabase::Prepare(const std::string& relativePath, Pending& pending)
{
    const std::filesystem::path file = _root / relativePath;
    std::error_code sizeError;
    // A file of exactly 16777216 bytes passes and one byte more is refused. If the size cannot be
    // determined, the test is passed over and the read below reports the trouble.
    if (const uintmax_t size = std::filesystem::file_size(file, sizeError); !sizeError && size > MAX_CONTENT_FILE_BYTES)
    {
        ENGINE_LOGF_ERROR("[AssetDatabase] Asset '{}' is {} bytes, more than the {} bytes ({} MB) a content file may "
                          "hold; skipped",
                          relativePath, size, MAX_CONTENT_FILE_BYTES, MAX_CONTENT_FILE_BYTES / (1024 * 1024));
        return false;
    }
    std::string text;
    std::string readError;
    if (!TryReadAllText(file, text, readError))
    {
        ENGINE_LOGF_ERROR("[AssetDatabase] Asset '{}' could not be read; skipped", relativePath);
        return false;
    }

    Json document;
    std::string parseError;
    if (!TryParseJson(text, document, parseError, relativePath))
    {
        ENGINE_LOGF_ERROR("[AssetDatabase] Asset '{}' is not valid JSON: {}; skipped", relativePath, parseError);
        return false;
    }
    if (!document.is_object())
    {
        ENGINE_LOGF_ERROR("[AssetDatabase] Asset '{}' must hold a JSON object; skipped", relativePath);
        return false;
    }

    auto typeField = document.find("$type");
    if (typeField == document.end() || !typeField->is_string())
    {
        ENGINE_LOGF_ERROR("[AssetDatabase] Asset '{}' needs a \"$type\" string; skipped", relativePath);
        return false;
    }
    std::string typeName = typeField->get<std::string>();
    const TypeInfo* type = nullptr;
    std::string reason;
    if (!_types->TryResolve(typeName, type, reason))
    {
        ENGINE_LOGF_ERROR("[AssetDatabase] Asset '{}' has unknown type '{}' ({}); skipped", relativePath, typeName,
                          reason);
        return false;
    }
    // This must be settled before Create is asked for a ScriptableObject, since the registry also
    // holds types that are not assets.
    if (!_types->IsAssignableFrom(typeid(ScriptableObject), type->Type))
    {
        ENGINE_LOGF_ERROR("[AssetDatabase] Asset '{}' has type '{}', which is not a ScriptableObject; skipped",
                          relativePath, typeName);
        return false;
    }
    if (!type->HasDefaultConstructor())
    {
        ENGINE_LOGF_ERROR("[AssetDatabase] Asset '{}' has type '{}', which cannot be made (abstract or without "
                          "parameterless constructor); skipped",
                          relativePath, typeName);
        return false;
    }

    // Without a "name" field, "items/sword.json" gets the name "sword".
    std::string name = std::filesystem::path(relativePath).stem().string();
    if (auto nameField = document.find("name"); nameField != document.end())
    {
        if (!nameField->is_string())
        {
            ENGINE_LOGF_ERROR("[AssetDatabase] Asset '{}': field 'name' must be a string; skipped", relativePath);
            return false;
        }
        name = nameField->get<std::string>();
    }
    std::string guid;
    if (auto guidField = document.find("guid"); guidField != document.end())
    {
        // An empty GUID stands for "no GUID" throughout the database, so a file that writes one is
        // refused instead of being treated as if it had none.
        if (!guidField->is_string() || guidField->get_ref<const std::string&>().empty())
        {
            ENGINE_LOGF_ERROR("[AssetDatabase] Asset '{}': field 'guid' must be a non-empty string; skipped",
                              relativePath);
            return false;
        }
        guid = guidField->get<std::string>();
    }
    // A "_UniqueID" of another kind is the type's own field error.
    std::string uniqueID;
    if (auto uniqueField = document.find("_UniqueID"); uniqueField != document.end() && uniqueField->is_string())
        uniqueID = uniqueField->get<std::string>();

    Ptr<ScriptableObject> asset;
    try
    {
        asset = _types->Create<ScriptableObject>(*type);
    }
    catch (const std::exception& exception)
    {
        ENGINE_LOGF_ERROR("[AssetDatabase] Asset '{}': type '{}' could not be made ({}); skipped", relativePath,
                          typeName, DescribeException(exception));
        return false;
    }
    // Path and GUID are set before any field is read, because the duplicate check and the error
    // messages in LoadFiles take them from the asset.
    asset->SetName(std::move(name));
    asset->_assetPath = relativePath;
    asset->_assetGuid = std::move(guid);
    pending.Path = relativePath;
    pending.Asset = std::move(asset);
    pending.Document = std::move(document);
    pending.Text = std::move(text);
    pending.UniqueID = std::move(uniqueID);
    return true;
}

// A file goes through four stages, and each stage covers the whole batch before the next begins.
// That order lets assets refer to each other in any direction, even in cycles, and means hooks
// never see a half-registered batch. The result holds the assets that were registered, including
// those listed as failed for a lesser error.
std::vector<Ptr<ScriptableObject>> AssetDatabase::LoadFiles(const std::vector<std::string>& relativePaths)
{
    // 1. Make every asset first, so that references can point anywhere in the batch.
    for (const auto& path : relativePaths)
        std::erase(_failedFiles, path);
    std::vector<Pending> batch;
    for (const auto& path : relativePaths)
    {
        Pending pending;
        if (!Prepare(path, pending))
        {
            MarkFailed(path);
            continue;
        }
        const std::string& guid = pending.Asset->AssetGuid();
        // The first file with a GUID keeps it, whether it was loaded earlier or comes earlier in
        // this batch. The later file is dropped before its fields are read, so a reference by GUID
        // has just one possible target.
        if (!guid.empty() && (_byGuid.count(guid) != 0 || _pendingByGuid.count(guid) != 0))
        {
            auto owner = _byGuid.count(guid) != 0 ? _byGuid[guid] : _pendingByGuid[guid];
            ENGINE_LOGF_ERROR("[AssetDatabase] Asset '{}' has guid '{}', already used by '{}'; skipped", path, guid,
                              owner->AssetPath());
            MarkFailed(path);
            continue;
        }
        if (!guid.empty())
            _pendingByGuid[guid] = pending.Asset;
        // From here on FindForLoad can return this asset, although its fields are still unread.
        _pendingByPath[path] = pending.Asset;
        batch.push_back(std::move(pending));
    }

    // 2. Each asset reads its fields; one with any error is dropped as a whole.
    std::vector<std::unique_ptr<AssetLoadContext>> contexts;
    std::set<const ScriptableObject*> failed;
    for (auto& pending : batch)
    {
        auto context = std::make_unique<AssetLoadContext>(*this, *_types, pending.Path, pending.Asset);
        context->SetSourceText(pending.Text);
        try
        {
            context->ReadFieldsOf(*pending.Asset, pending.Document, {"name", "guid", "_UniqueID"});
        }
        catch (const std::exception& exception)
        {
            context->Error("(fields)", "could not be read: " + DescribeException(exception));
        }
        // Errors fall into two grades. An asset with a full error is dropped; one with only
        // non-fatal errors stays loaded, but its file is listed as failed as well.
        if (context->HasErrors())
        {
            ENGINE_LOGF_ERROR("[AssetDatabase] Asset '{}' was not loaded ({} error(s))", pending.Path,
                              context->ErrorCount());
            failed.insert(pending.Asset.get());
        }
        if (context->HasErrors() || context->NonFatalErrorCount() > 0)
            MarkFailed(pending.Path);
        // Contexts of dropped assets are kept too, since the next stage pairs contexts and batch
        // entries by index.
        contexts.push_back(std::move(context));
    }

    // 3. References to dropped assets become empty and are reported where they were written.
    for (size_t i = 0; i < batch.size(); ++i)
    {
        // A dropped asset is released as a whole below, so its own references need no repair.
        if (failed.count(batch[i].Asset.get()) != 0)
            continue;
        for (const auto& reference : contexts[i]->References())
        {
            // The set of failed assets is complete by now, so it does not matter whether the
            // target came before or after this file. If "a.json" refers to "b.json" and "b.json"
            // was dropped, the field in "a.json" is emptied and "a.json" is listed as failed but
            // stays loaded. Emptying a field drops no further assets, so one pass is enough.
            if (!reference.Target || failed.count(reference.Target.get()) == 0)
                continue;
            ENGINE_LOGF_ERROR("[AssetDatabase] Asset '{}': field '{}' refers to '{}', which failed to load{}",
                              batch[i].Path, reference.Field, reference.Key, contexts[i]->LineNote(reference.Field));
            reference.Clear();
            MarkFailed(batch[i].Path);
        }
    }
    contexts.clear();

    std::vector<Ptr<ScriptableObject>> loaded;
    for (auto& pending : batch)
    {
        if (failed.count(pending.Asset.get()) != 0)
        {
            // Assets that refer to each other would keep each other alive through their shared
            // pointers, so a dropped asset has to let go of its references explicitly.
            pending.Asset->ReleaseReferences();
            pending.Asset->MarkDestroyed();
            continue;
        }
        _assets.push_back(pending.Asset);
        pending.Asset->_database = this;
        _byPath[pending.Path] = pending.Asset;
        if (!pending.Asset->AssetGuid().empty())
            _byGuid[pending.Asset->AssetGuid()] = pending.Asset;
        if (!pending.UniqueID.empty())
        {
            // The asset still loads by path; only the ID stays with the file that had it first.
            if (auto owner = _byUniqueID.find(pending.UniqueID); owner != _byUniqueID.end())
            {
                ENGINE_LOGF_ERROR("[AssetDatabase] Asset '{}' has _UniqueID '{}', already used by '{}'; not "
                                  "registered under it",
                                  pending.Path, pending.UniqueID, owner->second->AssetPath());
                MarkFailed(pending.Path);
            }
            else
                _byUniqueID.emplace(pending.UniqueID, pending.Asset);
        }
        loaded.push_back(pending.Asset);
    }
    // The pending maps must be empty before the hooks run: a hook may start another load, which
    // fills the same maps and would otherwise take this batch's entries for its own.
    _pendingByGuid.clear();
    _pendingByPath.clear();
    batch.clear();

    // 4. Hooks in load order, once the whole batch is in place; then the assets' own authoring checks.
    for (auto& asset : loaded)
        CallHook(asset, "OnAfterDeserialize", &ScriptableObject::OnAfterDeserialize);
    // The checks follow after OnAfterDeserialize has run for the entire batch, so they see what
    // those hooks have set up. An asset that a hook has unloaded in the meantime is skipped.
    for (auto& asset : loaded)
        if (const auto* validated = dynamic_cast<const IAuthoringValidation*>(asset.get());
            validated != nullptr && asset->IsAlive())
        {
            const TypeInfo* type = _types->Find(typeid(*asset));
            ValidateAuthoring(asset->AssetPath(), "(" + (type != nullptr ? type->Name : asset->Name()) + ")",
                              *validated);
        }
    for (auto& asset : loaded)
    {
        if (!asset->IsAlive() || asset->_assetEnabled)
            continue; // unloaded or enabled from an earlier hook
        // Set before the call, so that an asset whose OnEnable throws still counts as enabled and
        // gets its OnDisable on unloading. It also keeps a nested call from enabling the asset
        // twice.
        asset->_assetEnabled = true;
        CallHook(asset, "OnEnable", &ScriptableObject::OnEnable);
    }
    return loaded;
}

// All tests come before the first change, so a refusal leaves both asset and database as they
// were. Unlike a loaded file, the asset gets neither OnAfterDeserialize nor the authoring check,
// only OnEnable. The result is true even if that hook throws.
bool AssetDatabase::Add(const Ptr<ScriptableObject>& asset, std::string path, std::string guid)
{
    if (!asset)
    {
        ENGINE_LOG_ERROR("[AssetDatabase] Cannot add a null asset");
        return false;
    }
    if (std::find(_assets.begin(), _assets.end(), asset) != _assets.end())
    {
        ENGINE_LOGF_ERROR("[AssetDatabase] Asset '{}' is already in the database", asset->Name());
        return false;
    }
    if (!path.empty())
    {
        // The path is normalised but no ".json" is added: an asset added as "items/sword" is found
        // under that key, not under "items/sword.json".
        path = NormalisePath(path);
        if (_byPath.count(path) != 0)
        {
            ENGINE_LOGF_ERROR("[AssetDatabase] Cannot add asset '{}': path '{}' is taken", asset->Name(), path);
            return false;
        }
    }
    if (!guid.empty() && _byGuid.count(guid) != 0)
    {
        ENGINE_LOGF_ERROR("[AssetDatabase] Cannot add asset '{}': guid '{}' is taken", asset->Name(), guid);
        return false;
    }
    asset->_assetPath = path;
    asset->_assetGuid = guid;
    asset->_database = this;
    _assets.push_back(asset);
    // An empty path or GUID is not indexed, so several assets can be without one; they remain
    // reachable through the asset list.
    if (!path.empty())
        _byPath[path] = asset;
    if (!guid.empty())
        _byGuid[guid] = asset;
    asset->_assetEnabled = true;
    CallHook(asset, "OnEnable", &ScriptableObject::OnEnable);
    return true;
}

// Map entries are removed by comparing the asset itself, not its keys, so an asset that was
// refused its unique ID does not remove the entry of the one that owns it.
void AssetDatabase::Forget(const Ptr<ScriptableObject>& asset)
{
    asset->_database = nullptr;
    std::erase(_assets, asset);
    std::erase_if(_byPath, [&](const auto& entry) { return entry.second == asset; });
    std::erase_if(_byGuid, [&](const auto& entry) { return entry.second == asset; });
    std::erase_if(_byUniqueID, [&](const auto& entry) { return entry.second == asset; });
}

// Lists each file once, at the place of its first failure, however many errors it has.
void AssetDatabase::MarkFailed(const std::string& relativePath)
{
    if (std::find(_failedFiles.begin(), _failedFiles.end(), relativePath) == _failedFiles.end())
        _failedFiles.push_back(relativePath);
}

void AssetDatabase::ValidateAuthoring(const std::string& filePath, const std::string& subject,
                                      const IAuthoringValidation& validated)
{
    ValidationResult result;
    try
    {
        validated.ValidateAuthoring(result);
    }
    catch (const std::exception& exception)
    {
        // Messages the check added before it threw are kept and reported together with this one.
        result.AddError("its authoring check threw: " + DescribeException(exception));
    }
    for (const ValidationMessage& message : result.Messages())
    {
        const std::string text = "[AssetDatabase] Asset '" + filePath + "' " + subject + ": " + message.Message;
        const bool error = message.Severity == ValidationSeverity::Error;
        // Marking comes before the test for repeats. A reload takes the file off the failed list,
        // and it must return there even when the message was logged before and is now left out.
        if (error)
            MarkFailed(filePath);
        // The text includes the subject, so the same message about two components of one file is
        // logged for each. Clear does not empty this record, so loading the file again stays quiet
        // too.
        if (!_validationReported.emplace(filePath, text).second)
            continue;
        if (error)
            ENGINE_LOG_ERROR(text);
        else
            ENGINE_LOG_WARNING(text);
    }
}

void AssetDatabase::ReportContentError(const ScriptableObject& asset)
{
    // Goes to the database that holds the asset, which need not be Main. Assets added in code
    // without a path have no file to report.
    if (asset._database != nullptr && !asset.AssetPath().empty())
        asset._database->MarkFailed(asset.AssetPath());
}

bool AssetDatabase::Unload(const Ptr<ScriptableObject>& asset)
{
    if (!asset || std::find(_assets.begin(), _assets.end(), asset) == _assets.end())
        return false;
    // Removing the asset first means that its OnDisable no longer finds it by lookup, and that
    // unloading it again from within the hook returns false instead of repeating the work.
    Forget(asset);
    if (asset->_assetEnabled)
    {
        asset->_assetEnabled = false;
        CallHook(asset, "OnDisable", &ScriptableObject::OnDisable);
    }
    // Released only after OnDisable, so the hook can still use the assets it refers to.
    asset->ReleaseReferences();
    asset->MarkDestroyed();
    return true;
}

// Find returns a pointer of its own, which keeps the asset alive until the unloading is finished,
// even when the database held the last other one.
bool AssetDatabase::Unload(const std::string& key) { return Unload(Find(key)); }

void AssetDatabase::Clear()
{
    // The list is moved to a local one so that hooks can change the database without disturbing
    // the loops. Lookups from a disable hook find nothing of the old content, and an asset loaded
    // by such a hook goes into the fresh list and survives this call.
    auto assets = std::move(_assets);
    _assets.clear();
    _byPath.clear();
    _byGuid.clear();
    _byUniqueID.clear();
    _failedFiles.clear();
    // Every asset is disabled before any lets go of its references, so disable hooks still see them.
    for (auto& asset : assets)
        if (asset->_assetEnabled)
        {
            asset->_assetEnabled = false;
            CallHook(asset, "OnDisable", &ScriptableObject::OnDisable);
        }
    for (auto& asset : assets)
    {
        asset->_database = nullptr;
        asset->ReleaseReferences();
        asset->MarkDestroyed();
    }
}

// Has to run on a registry before assets are loaded through it, because Prepare tests each "$type"
// against ScriptableObject as the base type.
void RegisterAssetTypes(TypeRegistry& registry)
{
    registry.Register<IAssetFieldReader>("Engine.IAssetFieldReader").AsInterface();
    registry.Register<ScriptableObject>("Engine.ScriptableObject").Interface<IAssetFieldReader>();
    registry.Register<AssetCreationMenuAttribute>("Engine.AssetCreationMenuAttribute");
}

} // namespace Engine
