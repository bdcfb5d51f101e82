/*
 * Finds the global data registry asset and answers lookups from a type to its registered object.
 * Instance returns the current registry or has Initialize find or load it, publish it through the
 * promise and build its dictionary. Lookups then go through FindRecord, which maps a type, or a
 * base type that its record lists, to that record. Load waits for the records' own loads and
 * raises the runtime flag, which the play mode hooks lower again. The current registry, the flag
 * and the promise are shared by the whole process; the dictionary belongs to each registry object.
 */
#include "data/globaldata/GlobalData.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <system_error>

#include "core/reflection/TypeExtensions.h"
#include "data/globaldata/RequireGlobalDataAttribute.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/diagnostics/Log.h"
#include "platform/json/Json.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/tasks/TaskCombinators.h"

namespace Vesk::Data
{

namespace
{
// The registry is held weakly, so this state does not keep it loaded. The promise stays null until
// it is first asked for.
struct GlobalDataState
{
    Engine::Weak<GlobalData> instance;
    std::atomic<bool> isRuntimeLoaded{false};
    std::unique_ptr<Engine::Promise<Engine::Ptr<GlobalData>>> whenLoaded;
};

// A function-local static is built on first use, so code that runs during static initialization
// can already call it.
GlobalDataState& State()
{
    static GlobalDataState state;
    return state;
}
} // namespace

Engine::Ptr<GlobalData> GlobalData::Instance()
{
    // The pointer can still lock after the object has been unloaded, hence the extra IsAlive
    // check. While no registry is found, each call goes through Initialize again.
    if (Engine::Ptr<GlobalData> loaded = State().instance.lock(); Engine::IsAlive(loaded))
        return loaded;
    return Initialize();
}

// Prefers an asset the database already holds over loading the file. The reference is stored
// before Dispatch, but the dictionary is filled after it, so code running inside Dispatch must not
// count on type lookups.
Engine::Ptr<GlobalData> GlobalData::Initialize()
{
    Engine::AssetDatabase& database = Engine::Addressables::Database();
    Engine::Ptr<Engine::ScriptableObject> asset = database.FindByPath(FILE_PATH);
    // Only an existing file is loaded, so that a game without a registry logs no read error on every lookup.
    std::error_code ignored;
    // The overload with an error code returns false on a file system error instead of throwing, so
    // such an error counts as no registry.
    if (!asset && std::filesystem::is_regular_file(database.Root() / (std::string(FILE_PATH) + ".json"), ignored))
        asset = database.Load(FILE_PATH);
    // An asset of another type at this path casts to null and is treated like a missing one.
    auto registry = std::dynamic_pointer_cast<GlobalData>(asset);
    if (!Engine::IsAlive(registry))
        registry = nullptr;
    State().instance = registry;
    WhenGlobalDataLoadedPromise().Dispatch(registry);
    if (registry)
        registry->InitializeDictionary();
    return registry;
}

const std::string& GlobalData::LogHeader()
{
    static const std::string header = "[GlobalData] ";
    return header;
}

bool GlobalData::IsRuntimeLoaded() { return State().isRuntimeLoaded.load(); }

// Created by whichever comes first, a waiter or Initialize, so both use the same promise. The
// reference is valid until ResetForTests destroys it.
Engine::Promise<Engine::Ptr<GlobalData>>& GlobalData::WhenGlobalDataLoadedPromise()
{
    auto& promise = State().whenLoaded;
    if (!promise)
        promise = std::make_unique<Engine::Promise<Engine::Ptr<GlobalData>>>();
    return *promise;
}

// Clears only the shared state. A registry that is still loaded keeps its dictionary, and
// references to the old promise become invalid.
void GlobalData::ResetForTests()
{
    State().instance.reset();
    State().isRuntimeLoaded = false;
    State().whenLoaded.reset();
}

// Gives null when there is no registry, when its dictionary is not built or when the type is not
// in it. The index holds a position in _dataEntries, not the record itself.
Engine::Ptr<GlobalDataRecord> GlobalData::FindRecord(std::type_index type)
{
    Engine::Ptr<GlobalData> registry = Instance();
    if (!registry || !registry->_hasDictionary)
        return nullptr;
    auto found = registry->_dataIndex.find(type);
    return found == registry->_dataIndex.end() ? nullptr : registry->_dataEntries[found->second].second;
}

Engine::Ptr<Engine::ScriptableObject> GlobalData::Get(std::type_index type)
{
    Engine::Ptr<GlobalDataRecord> record = FindRecord(type);
    return record ? record->RuntimeInstance() : nullptr;
}

// Overwrites data even on failure, with null. Contains asks only for a record, so it can be true
// for a type whose record has no runtime instance, where this returns false.
bool GlobalData::TryGet(std::type_index type, Engine::Ptr<Engine::ScriptableObject>& data)
{
    data = Get(type);
    return data != nullptr;
}

bool GlobalData::Contains(std::type_index type) { return FindRecord(type) != nullptr; }

// Reads the registered list, not the dictionary, so base types do not appear. A null record or an
// unresolved type gives an empty optional in its place.
Engine::Seq<std::optional<std::type_index>> GlobalData::GetAllRegisteredTypes()
{
    Engine::Ptr<GlobalData> registry = Instance();
    if (!registry)
        return {};
    return Engine::Seq<Engine::Ptr<GlobalDataRecord>>::FromVector(registry->m_RegisteredScriptableObjects)
        .Select([](const Engine::Ptr<GlobalDataRecord>& record) {
            return record ? record->Type() : std::optional<std::type_index>();
        });
}

// Walks up from the direct base, so the nearest base comes first and the type itself is left out.
// A base without the attribute is skipped but the walk goes on: for C : B : A with the attribute
// on A alone, C gives A. An unknown type gives an empty list.
std::vector<std::type_index> GlobalData::GetRegisteredBaseTypes(std::type_index type,
                                                                const Engine::TypeRegistry& registry)
{
    std::vector<std::type_index> baseTypes;
    const Engine::TypeInfo* info = registry.Find(type);
    for (std::optional<std::type_index> base = info ? info->BaseType() : std::nullopt; base;)
    {
        const Engine::TypeInfo* baseInfo = registry.Find(*base);
        // Without type information the next base is unknown, so the walk ends here and keeps what
        // it has found.
        if (baseInfo == nullptr)
            break;
        if (Core::Utils::TypeExtensions::ExplicitlyDefinesAttribute<RequireGlobalDataAttribute>(baseInfo))
            baseTypes.push_back(*base);
        base = baseInfo->BaseType();
    }
    return baseTypes;
}

std::vector<std::type_index> GlobalData::GetRegisteredBaseTypes(std::type_index type)
{
    return GetRegisteredBaseTypes(type, Engine::TypeRegistry::Global());
}

Engine::Task<> GlobalData::Load(Loader::LoadProgressCallback progress)
{
    // The routine receives an owning pointer by value, which its coroutine frame holds, so the
    // registry outlives the suspension.
    return LoadRoutine(SharedAs<GlobalData>(), std::move(progress));
}

Engine::Task<> GlobalData::LoadRoutine(Engine::Ptr<GlobalData> registry, Loader::LoadProgressCallback progress)
{
    State().isRuntimeLoaded = false;
    std::vector<Engine::Task<>> loads;
    loads.reserve(registry->m_RegisteredScriptableObjects.size());
    for (const Engine::Ptr<GlobalDataRecord>& record : registry->m_RegisteredScriptableObjects)
        if (record)
            loads.push_back(record->Load());
    Engine::Task<> all = Engine::Tasks::WhenAll(std::move(loads));
    co_await all;
    // Reached only when the wait ends without an exception; otherwise the flag stays false and
    // progress is not called. Progress is reported once, at the end.
    State().isRuntimeLoaded = true;
    if (progress)
        progress(1.0f);
}

void GlobalData::InitializeDictionary()
{
    // An empty list leaves _hasDictionary false, so a later call can still build the dictionary
    // once records exist.
    if (_hasDictionary || m_RegisteredScriptableObjects.empty())
        return;
    _hasDictionary = true;
    _dataEntries.reserve(m_RegisteredScriptableObjects.size());
    _dataIndex.reserve(m_RegisteredScriptableObjects.size());
    // The last record for a type wins but keeps the first one's position. If X with base Y comes
    // first, X is at 0 and Y at 1; a later record of type Y replaces the one at 1 and adds no
    // entry. Positions also stay valid when base types make the vector outgrow its reservation.
    auto put = [this](std::type_index type, const Engine::Ptr<GlobalDataRecord>& record) {
        if (auto found = _dataIndex.find(type); found != _dataIndex.end())
            _dataEntries[found->second].second = record;
        else
        {
            _dataIndex.emplace(type, _dataEntries.size());
            _dataEntries.emplace_back(type, record);
        }
    };
    for (const Engine::Ptr<GlobalDataRecord>& record : m_RegisteredScriptableObjects)
    {
        if (!record)
            continue;
        // One unresolved type costs only its own record; the others are still entered.
        if (!record->Type())
        {
            ENGINE_LOG_ERROR(LogHeader() + "Unable to find Type '" + record->BackingTypeName() + "'");
            continue;
        }
        put(*record->Type(), record);
        for (std::type_index baseType : record->BaseTypes())
            put(baseType, record);
    }
}

void GlobalData::PlayModeStarted()
{
    State().isRuntimeLoaded = false;
    InitializeDictionary();
}

// The flag must fall together with the containers, or InitializeDictionary would return early and
// leave them empty.
void GlobalData::PlayModeEnded()
{
    _hasDictionary = false;
    _dataEntries.clear();
    _dataIndex.clear();
    Engine::Ptr<GlobalData> loaded = State().instance.lock();
    // Another live registry stays current; the shared reference is dropped only if it is this
    // object or has already expired.
    if (!loaded || loaded.get() == this)
        State().instance.reset();
    State().isRuntimeLoaded = false;
}

void GlobalData::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    EnhancedScriptableObject::ReadFields(fields, context);
    // Collected apart from the member, so the old list stays in place when ReadArray returns
    // false.
    std::vector<Engine::Ptr<GlobalDataRecord>> records;
    if (context.ReadArray(fields, "_RegisteredScriptableObjects",
                          [&records, &context](const Engine::Json& element, int) {
                              // A bad entry is left out, so that the map never holds a record of no type.
                              if (element.is_null())
                                  return context.NonFatalError("", "is null; left out of the list");
                              if (!element.is_object() || element.contains("$ref"))
                                  return context.NonFatalError(
                                      "", "must be a record {\"_Type\": .., \"_AssetReference\": ..}, found " +
                                              (element.is_object() ? std::string("a reference")
                                                                   : Engine::AssetLoadContext::KindOf(element)) +
                                              "; left out of the list");
                              auto record = Engine::MakeObject<GlobalDataRecord>();
                              // Tells whether ReadFields has already reported something for this
                              // record. If the count goes from 2 to 3, an empty type name adds no
                              // second message; if it stays at 2, the message below is the only
                              // one.
                              const int errorsBefore = context.ErrorCount();
                              record->ReadFields(element, context);
                              // Only an empty name is rejected here. A name that resolves to no
                              // type is kept and reported by InitializeDictionary.
                              if (!record->BackingTypeName().empty())
                                  records.push_back(std::move(record));
                              else if (context.ErrorCount() == errorsBefore)
                                  context.NonFatalError("_Type", "names no type; the record is left out of the list");
                          }))
        m_RegisteredScriptableObjects = std::move(records);
}

} // namespace Vesk::Data
