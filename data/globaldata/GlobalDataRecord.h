#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "data/values/UType.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/tasks/Task.h"

namespace Vesk::Data
{

/// One entry of global data: the type of a configuration object, the further types it is registered under, and the
/// addressable reference through which it loads. Authored inside the registry as {"_Type": {"_ClassRef": ...},
/// "_BaseTypes": [...], "_AssetReference": "<guid>"}.
class GlobalDataRecord : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    /// An empty record, as the registry's file makes it.
    GlobalDataRecord() = default;
    /// A record of `type`, also registered under `baseTypes` (used by the tools).
    GlobalDataRecord(std::type_index type, const std::vector<std::type_index>& baseTypes);

    /// The registered object's type; none when its class reference no longer resolves.
    const std::optional<std::type_index>& Type() const { return m_Type.Type(); }
    /// The stored class-reference text of the type.
    const std::string& BackingTypeName() const { return m_Type.ClassRef(); }
    /// The further types the object is registered under (those that resolve).
    std::vector<std::type_index> BaseTypes() const;
    /// Replaces the further types.
    void SetBaseTypes(const std::vector<std::type_index>& baseTypes);

    /// The reference to the registered object; none when not authored.
    const std::optional<Engine::AssetReference>& AssetReference() const { return m_AssetReference; }
    /// Replaces the reference.
    void SetAssetReference(std::optional<Engine::AssetReference> reference) { m_AssetReference = std::move(reference); }
    /// The reference exists and its asset identifier is not empty.
    bool IsAssigned() const;

    /// Run-time only: an object returned instead of the referenced one while it is alive.
    const Engine::Ptr<Engine::ScriptableObject>& RuntimeOverride() const { return _runtimeOverride; }
    /// Sets the run-time override.
    void SetRuntimeOverride(Engine::Ptr<Engine::ScriptableObject> value) { _runtimeOverride = std::move(value); }

    /// The record's object: the live override, else the referenced asset. A load not yet started is started and
    /// waited for synchronously, a running one waited for, each with a warning; null without a reference or when
    /// the load failed.
    Engine::Ptr<Engine::ScriptableObject> RuntimeInstance();
    /// For the tools: the live override, else the referenced asset when its load has finished; never loads.
    Engine::Ptr<Engine::ScriptableObject> RuntimeInstancePreview() const;

    /// The loaded asset's name, "NULL" without a reference, else "guid: <guid> (not loaded)".
    std::string GetAssetName() const;
    /// Type name + " - " + asset name.
    std::string ToString() const;
    /// 0 for the same record, 1 against none, else the ordinal order of the asset names (-1 or 1).
    int CompareTo(const GlobalDataRecord* other) const;

    /// Loads the referenced asset asynchronously and tells it it is registered (IGlobalDataRegisteredCallback).
    /// Finishes at once without a reference or when the load has already finished.
    Engine::Task<> Load();

    /// Reads "_Type", "_BaseTypes" and "_AssetReference".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    static Engine::Task<> LoadRoutine(Engine::Ptr<GlobalDataRecord> record);
    // The type's readable name for messages; the class reference when it does not resolve.
    std::string TypeNameForLog() const;
    // The class reference as the load errors name it: "Missing Entry" when there is none.
    std::string ClassRefForLog() const;

    DataStructures::UType m_Type;
    std::vector<DataStructures::UType> m_BaseTypes;
    std::optional<Engine::AssetReference> m_AssetReference;
    Engine::Ptr<Engine::ScriptableObject> _runtimeOverride;
};

} // namespace Vesk::Data
