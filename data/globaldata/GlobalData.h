#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/definitions/EnhancedScriptableObject.h"
#include "core/loader/ILoadable.h"
#include "data/globaldata/GlobalDataRecord.h"
#include "platform/sequence/Seq.h"
#include "platform/signals/Promise.h"
#include "platform/tasks/Task.h"

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Data
{

/// The registry of global data: the game's configuration objects, one per type, each listed as a record that loads
/// its asset through an addressable reference. The registry itself is the asset "GlobalData" of the built-in
/// resources (the asset database the addressable store reads). Start-up loads every record through
/// `GlobalDataRuntimeLoader`; an object asked for before its load finished is loaded synchronously, with a warning.
class GlobalData : public Core::Data::EnhancedScriptableObject
{
public:
    /// The registry asset's name in the built-in resources.
    static constexpr const char* FILE_PATH = "GlobalData";

    /// The loaded registry; when there is none yet, loads the asset named FILE_PATH, resolves
    /// WhenGlobalDataLoadedPromise with it (with nothing when there is no such asset) and answers it.
    static Engine::Ptr<GlobalData> Instance();
    /// "[GlobalData] ".
    static const std::string& LogHeader();
    /// True once `Load` has finished for every record (false again when the registry is disabled). Safe to read from
    /// any thread: the shared save serializer refuses to be built while it is false.
    static bool IsRuntimeLoaded();
    /// Resolved with the registry when it is first loaded.
    static Engine::Promise<Engine::Ptr<GlobalData>>& WhenGlobalDataLoadedPromise();

    /// The object registered under exactly T, as a T; null when there is no map, no record for T, or the record
    /// yields no object of that type.
    template <class T> static Engine::Ptr<T> Get();
    /// The object registered under exactly `type`; null as for Get<T>.
    static Engine::Ptr<Engine::ScriptableObject> Get(std::type_index type);
    /// True with the object when a record is registered under T and yields a T; false with null otherwise (a record
    /// without an object counts as none).
    template <class T> static bool TryGet(Engine::Ptr<T>& data);
    /// TryGet for `type`.
    static bool TryGet(std::type_index type, Engine::Ptr<Engine::ScriptableObject>& data);
    /// True when a record is registered under T (false without a map).
    template <class T> static bool Contains() { return Contains(typeid(T)); }
    /// True when a record is registered under `type`.
    static bool Contains(std::type_index type);
    /// Every registered object that is a T, once per type it is registered under, in map order; empty when none.
    template <class T> static std::vector<Engine::Ptr<T>> GetAll();
    /// Appends every registered object that is a T to `destination` and answers it.
    template <class T> static std::vector<Engine::Ptr<T>>& GetAll(std::vector<Engine::Ptr<T>>& destination);
    /// Appends every registered object that is a T to a list of TBase and answers it.
    template <class T, class TBase>
    static std::vector<Engine::Ptr<TBase>>& GetAll(std::type_identity_t<std::vector<Engine::Ptr<TBase>>>& destination);
    /// Lazily, the type of every record in list order (none for a record whose type does not resolve); empty without
    /// a registry.
    static Engine::Seq<std::optional<std::type_index>> GetAllRegisteredTypes();
    /// For the tools: every base class of `type`, nearest first, that itself declares RequireGlobalDataAttribute.
    static std::vector<std::type_index> GetRegisteredBaseTypes(std::type_index type,
                                                               const Engine::TypeRegistry& registry);
    /// GetRegisteredBaseTypes over the global type registry.
    static std::vector<std::type_index> GetRegisteredBaseTypes(std::type_index type);

    /// Loads every record at once and waits for all; then IsRuntimeLoaded is true and `progress` gets 1. A record's
    /// exception fails the load and IsRuntimeLoaded stays false.
    Engine::Task<> Load(Loader::LoadProgressCallback progress);
    /// The records, in authored order (authored as "_RegisteredScriptableObjects").
    const std::vector<Engine::Ptr<GlobalDataRecord>>& RegisteredScriptableObjects() const
    {
        return m_RegisteredScriptableObjects;
    }
    /// Replaces the records of a registry made in code (tools, tests); takes effect when the map is built, which
    /// happens when the asset is enabled.
    void SetRegisteredScriptableObjects(std::vector<Engine::Ptr<GlobalDataRecord>> records)
    {
        m_RegisteredScriptableObjects = std::move(records);
    }

    /// Reads "_RegisteredScriptableObjects"; an entry that is null, no record or a record naming no type is reported
    /// and left out. An override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// Test double: forgets the registry, the loaded flag and the promise.
    static void ResetForTests();

protected:
    /// Builds the map; IsRuntimeLoaded is false until the next Load.
    void PlayModeStarted() override;
    /// Drops the map and, when this is the loaded registry, the static instance; IsRuntimeLoaded is false.
    void PlayModeEnded() override;

private:
    static Engine::Ptr<GlobalData> Initialize();
    static Engine::Task<> LoadRoutine(Engine::Ptr<GlobalData> registry, Loader::LoadProgressCallback progress);
    // The record registered under `type`, or null.
    static Engine::Ptr<GlobalDataRecord> FindRecord(std::type_index type);
    // Each record's object in map order, for GetAll.
    template <class Visit> static void ForEachObject(Visit&& visit);
    void InitializeDictionary();

    std::vector<Engine::Ptr<GlobalDataRecord>> m_RegisteredScriptableObjects;
    // Built at run time: entries in insertion order (a later record replaces an earlier one in place) and their index
    // by type. The map is read from serializing threads without a lock once built.
    bool _hasDictionary = false;
    std::vector<std::pair<std::type_index, Engine::Ptr<GlobalDataRecord>>> _dataEntries;
    std::unordered_map<std::type_index, size_t> _dataIndex;
};

// ---- templates ----

template <class T> Engine::Ptr<T> GlobalData::Get()
{
    Engine::Ptr<GlobalDataRecord> record = FindRecord(typeid(T));
    if (!record)
        return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(record->RuntimeInstance());
    return Engine::IsAlive(typed) ? typed : nullptr;
}

template <class T> bool GlobalData::TryGet(Engine::Ptr<T>& data)
{
    data = Get<T>();
    return data != nullptr;
}

template <class Visit> void GlobalData::ForEachObject(Visit&& visit)
{
    Engine::Ptr<GlobalData> registry = Instance();
    if (!Engine::IsAlive(registry) || !registry->_hasDictionary)
        return;
    // A copy: a synchronous load may run code that touches the registry.
    const auto entries = registry->_dataEntries;
    for (const auto& entry : entries)
        visit(entry.second->RuntimeInstance());
}

template <class T> std::vector<Engine::Ptr<T>> GlobalData::GetAll()
{
    std::vector<Engine::Ptr<T>> found;
    GetAll<T>(found);
    return found;
}

template <class T> std::vector<Engine::Ptr<T>>& GlobalData::GetAll(std::vector<Engine::Ptr<T>>& destination)
{
    return GetAll<T, T>(destination);
}

template <class T, class TBase>
std::vector<Engine::Ptr<TBase>>& GlobalData::GetAll(std::type_identity_t<std::vector<Engine::Ptr<TBase>>>& destination)
{
    ForEachObject([&destination](const Engine::Ptr<Engine::ScriptableObject>& object) {
        if (auto typed = std::dynamic_pointer_cast<T>(object); Engine::IsAlive(typed))
            destination.push_back(typed);
    });
    return destination;
}

} // namespace Vesk::Data
