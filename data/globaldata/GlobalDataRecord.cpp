/*
 * Resolves a record to its live object and loads the asset behind it, either asynchronously at
 * start-up or on demand by blocking. Both paths go through the state of one asset reference: not
 * valid means no load has started, valid but not done means one is running. Load ends by calling
 * RuntimeInstance, so the override and the wait for a running load are handled in one place. Load
 * failures are logged and show up to callers as a null object.
 */
#include "data/globaldata/GlobalDataRecord.h"

#include "core/addressables/AssetReferenceExtensions.h"
#include "core/logging/Debug.h"
#include "data/globaldata/GlobalData.h"
#include "data/globaldata/IGlobalDataRegisteredCallback.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/object/TypeName.h"

namespace Vesk::Data
{

namespace
{
void LogLoadFailure(const std::string& classRef, const std::exception_ptr& error)
{
    VDEBUG_LOG_EXCEPTION(error);
    VDEBUG_LOG_ERROR(GlobalData::LogHeader() + "Failed to load asset for type '" + classRef +
                     "' - load operation failed. An exception should be logged above this message.");
}
} // namespace

GlobalDataRecord::GlobalDataRecord(std::type_index type, const std::vector<std::type_index>& baseTypes) : m_Type(type)
{
    SetBaseTypes(baseTypes);
}

// Entries whose type does not resolve are skipped, so the result can be shorter than the stored
// list; passing it back to SetBaseTypes would drop those entries for good.
std::vector<std::type_index> GlobalDataRecord::BaseTypes() const
{
    std::vector<std::type_index> types;
    types.reserve(m_BaseTypes.size());
    for (const DataStructures::UType& baseType : m_BaseTypes)
        if (baseType.Type())
            types.push_back(*baseType.Type());
    return types;
}

void GlobalDataRecord::SetBaseTypes(const std::vector<std::type_index>& baseTypes)
{
    m_BaseTypes.assign(baseTypes.begin(), baseTypes.end());
}

// A reference that was authored with an empty identifier counts as unassigned, the same as no
// reference.
bool GlobalDataRecord::IsAssigned() const { return m_AssetReference && !m_AssetReference->AssetGUID().empty(); }

Engine::Ptr<Engine::ScriptableObject> GlobalDataRecord::RuntimeInstance()
{
    // The override comes before the assignment check, so it also works on a record that has no
    // reference.
    if (Engine::IsAlive(_runtimeOverride))
        return _runtimeOverride;
    if (!IsAssigned())
        return nullptr;
    const Engine::AssetReference& reference = *m_AssetReference;
    if (!reference.IsDone())
    {
        if (!reference.IsValid())
        {
            VDEBUG_LOG_WARNING(GlobalData::LogHeader() + " " + TypeNameForLog() +
                               " accessed before its loading started. Will load synchronously.");
            // The task is kept because it carries the exception; after the wait it is the only
            // thing here that can tell why the asset is missing.
            Engine::Task<Engine::Ptr<Engine::ScriptableObject>> load =
                reference.LoadAssetAsync<Engine::ScriptableObject>();
            reference.WaitForCompletion();
            if (load.IsFaulted())
                LogLoadFailure(ClassRefForLog(), load.GetException());
        }
        else
        {
            VDEBUG_LOG_WARNING(GlobalData::LogHeader() + " " + TypeNameForLog() +
                               " accessed before its loading finished. Will finish loading synchronously.");
            // The task of this load belongs to whoever started it, so a failure is not logged here
            // and only yields null below.
            reference.WaitForCompletion();
        }
    }
    // An asset that is not a ScriptableObject casts to null, and a destroyed one is turned into
    // null as well.
    auto asset = std::dynamic_pointer_cast<Engine::ScriptableObject>(reference.Asset());
    return Engine::IsAlive(asset) ? asset : nullptr;
}

Engine::Ptr<Engine::ScriptableObject> GlobalDataRecord::RuntimeInstancePreview() const
{
    if (Engine::IsAlive(_runtimeOverride))
        return _runtimeOverride;
    // Leaving before the load is done keeps this free of blocking and of side effects.
    if (!m_AssetReference || !m_AssetReference->IsDone())
        return nullptr;
    auto asset = std::dynamic_pointer_cast<Engine::ScriptableObject>(m_AssetReference->Asset());
    return Engine::IsAlive(asset) ? asset : nullptr;
}

std::string GlobalDataRecord::GetAssetName() const
{
    return Core::Addressables::AssetReferenceExtensions::GetAssetNameIfAvailable(
        m_AssetReference.value_or(Engine::AssetReference()));
}

std::string GlobalDataRecord::ToString() const { return TypeNameForLog() + " - " + GetAssetName(); }

// Different records with equal asset names also compare as 0, so 0 does not prove identity. The
// raw comparison result can be any integer and is reduced to its sign: "Alpha" against "Beta"
// gives -1.
int GlobalDataRecord::CompareTo(const GlobalDataRecord* other) const
{
    if (other == this)
        return 0;
    if (other == nullptr)
        return 1;
    const int order = GetAssetName().compare(other->GetAssetName());
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// The coroutine takes a shared pointer as its parameter, which keeps the record alive while the
// load is suspended.
Engine::Task<> GlobalDataRecord::Load() { return LoadRoutine(SharedAs<GlobalDataRecord>()); }

Engine::Task<> GlobalDataRecord::LoadRoutine(Engine::Ptr<GlobalDataRecord> record)
{
    if (!record->IsAssigned() || record->m_AssetReference->IsDone())
        co_return;
    // A copy shares the reference's load state.
    const Engine::AssetReference reference = *record->m_AssetReference;
    // A load someone else started is not awaited here: RuntimeInstance below waits for it.
    if (!reference.IsValid())
    {
        // A record whose type does not resolve is not loaded and its callback is not run.
        if (!record->Type())
            co_return;
        if (!reference.RuntimeKeyIsValid())
        {
            VDEBUG_LOG_ERROR(GlobalData::LogHeader() + "Failed to load asset for type '" + record->ClassRefForLog() +
                             "' - runtime key not valid.");
            co_return;
        }
        Engine::Task<Engine::Ptr<Engine::ScriptableObject>> load = reference.LoadAssetAsync<Engine::ScriptableObject>();
        std::exception_ptr failure;
        try
        {
            co_await load;
        }
        catch (...)
        {
            // The exception stops here, so a failed asset does not fail the returned task; an
            // exception thrown by the callback below still does.
            failure = std::current_exception();
        }
        if (failure)
            LogLoadFailure(record->ClassRefForLog(), failure);
    }
    // With a live override set, the callback goes to the override and not to the loaded asset.
    Engine::Ptr<Engine::ScriptableObject> instance = record->RuntimeInstance();
    if (auto registered = std::dynamic_pointer_cast<IGlobalDataRegisteredCallback>(instance))
        registered->OnRegisteredInGlobalData();
}

void GlobalDataRecord::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadObject(fields, "_Type",
                       [this, &context](const Engine::Json& object) { m_Type.ReadFields(object, context); });
    // Collected in a local list first, so the current base types stay as they are unless ReadArray
    // returns true.
    std::vector<DataStructures::UType> baseTypes;
    if (context.ReadArray(fields, "_BaseTypes", [&baseTypes, &context](const Engine::Json& element, int) {
            DataStructures::UType baseType;
            baseType.ReadFields(element, context);
            baseTypes.push_back(std::move(baseType));
        }))
        m_BaseTypes = std::move(baseTypes);
    Core::Addressables::AssetReferenceExtensions::ReadAssetReference(fields, "_AssetReference", m_AssetReference,
                                                                     context);
}

std::string GlobalDataRecord::TypeNameForLog() const { return Type() ? Engine::TypeName(*Type()) : BackingTypeName(); }

std::string GlobalDataRecord::ClassRefForLog() const
{
    return BackingTypeName().empty() ? std::string("Missing Entry") : BackingTypeName();
}

} // namespace Vesk::Data
