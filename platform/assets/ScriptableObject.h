#pragma once

#include "platform/json/JsonFwd.h"
#include "platform/object/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine
{

class AssetDatabase;
class AssetLoadContext;

/// Something that reads its own authored fields from JSON: assets, and plain objects stored inline in them
/// as polymorphic values ("$type").
class IAssetFieldReader
{
public:
    virtual ~IAssetFieldReader() = default;
    /// Reads the fields it knows from `fields`; problems go to `context.Error`, never thrown.
    virtual void ReadFields(const Json& fields, AssetLoadContext& context) = 0;
};

/// Base of authored definition assets: data objects that live in the asset database, outside every scene.
/// The database makes them from their files, lets them read their fields, then enables them; unloading disables
/// and destroys them.
class ScriptableObject : public Object, public IAssetFieldReader
{
public:
    /// A new asset that belongs to no database yet.
    ScriptableObject();
    /// Frees the asset; hooks are not called here.
    ~ScriptableObject() override;

    /// Called once the asset is loaded and its references are set (and by `AssetDatabase::Add`).
    virtual void OnEnable() {}
    /// Called when the asset is unloaded, before it is destroyed.
    virtual void OnDisable() {}
    /// Reads the subclass's authored fields ("_Enabled", ...) from the asset file's object. Empty here.
    void ReadFields(const Json& fields, AssetLoadContext& context) override;
    /// Called after all fields of the whole load were read and references resolved, before `OnEnable`.
    virtual void OnAfterDeserialize() {}

    /// The asset file's path relative to the database root ("items/Sword.json"); empty for assets made in code.
    const std::string& AssetPath() const { return _assetPath; }
    /// The asset's GUID text from its file; empty when it has none.
    const std::string& AssetGuid() const { return _assetGuid; }
    /// True between `OnEnable` and `OnDisable`.
    bool IsAssetEnabled() const { return _assetEnabled; }

    /// Drops the references to other assets that were read through the load context, so that assets referring to
    /// each other do not keep each other alive. The database calls it on unload; an override calls the base.
    virtual void ReleaseReferences();

private:
    friend class AssetDatabase;
    friend class AssetLoadContext;

    std::string _assetPath;
    std::string _assetGuid;
    bool _assetEnabled = false;
    // The database that loaded or added the asset, while it holds it; errors found later are counted there.
    AssetDatabase* _database = nullptr;
    // Each one resets one reference field read through the load context.
    std::vector<std::function<void()>> _referenceClearers;
};

} // namespace Engine
