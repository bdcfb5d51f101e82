/*
 * Builds one process-wide JSON serializer on demand and hands it to the JSON storages. Its
 * settings combine fixed options, the engine value converters and those offered by the installed
 * global data source, which must report itself loaded before the first build. The result is cached
 * in a mutex-guarded shared state until cleared, so converters added to it later are lost with it.
 * During a read, failures come back to the error handler, which consults an atomic flag in the
 * same state.
 */
#include "data/saving/AJsonDataStorage.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include <fmt/format.h>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "data/saving/IConverterProvider.h"
#include "data/saving/IGlobalDataSource.h"
#include "data/saving/ScriptableObjectConverter.h"
#include "data/serialization/JsonSerializer.h"
#include "data/serialization/JsonTypeNameSerializationBinder.h"
#include "data/serialization/converters/EngineValueConverters.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Saving
{
namespace
{

// Mutex guards the three pointers. The flags are atomic instead, so the error handler can read one
// in the middle of a read without taking the lock.
struct SharedState
{
    std::mutex Mutex;
    std::shared_ptr<Serialization::JsonSerializer> Serializer;
    std::shared_ptr<ScriptableObjectConverter> AssetConverter;
    std::shared_ptr<const IGlobalDataSource> GlobalData;
    std::atomic<bool> IgnoreMissingTypeInBinder{true};
    std::atomic<bool> WarnAboutMissingMember{false};
};

SharedState& State()
{
    // A function-local static is initialised on first call, thread-safely, so callers do not
    // depend on the initialisation order of other source files.
    static SharedState state;
    return state;
}

// Compares dynamic classes exactly: a converter derived from a listed one does not count as
// present. Entries must not be null, since each is dereferenced.
bool HasConverterOfClass(const std::vector<std::shared_ptr<const Serialization::JsonConverter>>& converters,
                         const Serialization::JsonConverter& converter)
{
    return std::any_of(converters.begin(), converters.end(), [&](const auto& existing) {
        return std::type_index(typeid(*existing)) == std::type_index(typeid(converter));
    });
}

Serialization::JsonSerializerSettings CreateSettings(const std::shared_ptr<const IGlobalDataSource>& globalData)
{
    Serialization::JsonSerializerSettings settings;
    settings.TypeNameHandling = Serialization::TypeNameHandling::Auto;
    settings.MissingMemberHandling = Serialization::MissingMemberHandling::Ignore;
    settings.Types = &Engine::TypeRegistry::Global();
    settings.SerializationBinder =
        std::make_shared<Serialization::JsonTypeNameSerializationBinder>(Engine::TypeRegistry::Global());
    for (auto& converter : Serialization::Converters::StandardEngineValueConverters())
        if (!HasConverterOfClass(settings.Converters, *converter))
            settings.Converters.push_back(std::move(converter));
    settings.Error.emplace_back(&AJsonDataStorage::OnSerializationError);

    // Throwing here stores nothing, so a later call can succeed once a loaded source is installed.
    if (!globalData || !globalData->IsGlobalDataLoaded())
        throw Engine::InvalidOperationException(AJsonDataStorage::GLOBAL_DATA_NOT_LOADED);
    // Each provider's converter goes to the front: the last provider's comes first.
    for (const auto& provider : globalData->ConverterProviders())
    {
        if (!provider)
            continue;
        auto converter = provider->GetConverter();
        // A class already listed is dropped, so a provider cannot replace an engine converter with
        // one of the same class. With A, B listed and providers giving P, Q and another P, the
        // list becomes P A B, then Q P A B, and the third is ignored.
        if (converter && !HasConverterOfClass(settings.Converters, *converter))
            settings.Converters.insert(settings.Converters.begin(), std::move(converter));
    }
    return settings;
}

// The caller must hold state.Mutex. It is not recursive, so locking it here would deadlock.
std::shared_ptr<ScriptableObjectConverter> AssetConverterLocked(SharedState& state)
{
    if (!state.AssetConverter)
        state.AssetConverter = std::make_shared<ScriptableObjectConverter>();
    return state.AssetConverter;
}

} // namespace

AJsonDataStorage::AJsonDataStorage(std::string uniqueSaveID, std::string_view kluc, std::string extension)
    : AJsonDataStorage(std::move(uniqueSaveID), nullptr, kluc, std::move(extension))
{
}

AJsonDataStorage::AJsonDataStorage(std::string uniqueSaveID,
                                   Engine::Ptr<PersistenceProviders::IPersistenceProvider> provider,
                                   std::string_view kluc, std::string extension)
    : ADataStorage(std::move(uniqueSaveID), std::move(provider), kluc, std::move(extension))
{
    // Called for its effect only. If it throws, the finished ADataStorage base is destroyed again
    // and no storage comes into being.
    GlobalJsonSerializer();
}

void AJsonDataStorage::WaitForBackgroundLoadToExport() const
{
    if (!WaitForBackgroundLoad(EXPORT_REFUSED))
        throw Engine::TimeoutException(BackgroundLoadWaitError(EXPORT_REFUSED));
}

// Two threads may both find no serializer and build one each. The first to store its own wins; the
// other's is discarded and both return the stored one.
std::shared_ptr<Serialization::JsonSerializer> AJsonDataStorage::GlobalJsonSerializer()
{
    SharedState& state = State();
    std::shared_ptr<const IGlobalDataSource> globalData;
    std::shared_ptr<ScriptableObjectConverter> assetConverter;
    {
        std::lock_guard lock(state.Mutex);
        if (state.Serializer)
            return state.Serializer;
        // The copied pointer keeps the source alive during the build, even if another thread
        // installs a different one.
        globalData = state.GlobalData;
        assetConverter = AssetConverterLocked(state);
    }
    // Built without the lock: the global data objects asked for converters may use the storages themselves.
    auto serializer = std::make_shared<Serialization::JsonSerializer>(CreateSettings(globalData));
    // Appended before the serializer is published, so no other thread can obtain one that lacks
    // it.
    serializer->AddConverter(std::move(assetConverter));
    std::lock_guard lock(state.Mutex);
    if (!state.Serializer)
        state.Serializer = std::move(serializer);
    return state.Serializer;
}

std::shared_ptr<ScriptableObjectConverter> AJsonDataStorage::GlobalScriptableObjectConverter()
{
    SharedState& state = State();
    std::lock_guard lock(state.Mutex);
    return AssetConverterLocked(state);
}

std::shared_ptr<Serialization::JsonTypeNameSerializationBinder> AJsonDataStorage::SerializationBinder()
{
    // The cast gives null if the binder is of another class; CreateSettings installs this one.
    return std::dynamic_pointer_cast<Serialization::JsonTypeNameSerializationBinder>(
        GlobalJsonSerializer()->SerializationBinder());
}

Serialization::JsonSerializerSettings AJsonDataStorage::CreateJsonSerializerSettings()
{
    std::shared_ptr<const IGlobalDataSource> globalData;
    {
        SharedState& state = State();
        std::lock_guard lock(state.Mutex);
        // Only the pointer is copied under the lock, because providers asked by CreateSettings may
        // call back into these statics.
        globalData = state.GlobalData;
    }
    return CreateSettings(globalData);
}

void AJsonDataStorage::AddConverterIfNotAvailable(std::shared_ptr<const Serialization::JsonConverter> converter,
                                                  bool prepend)
{
    GlobalJsonSerializer()->AddConverterIfNotAvailable(std::move(converter), prepend);
}

namespace
{
// Returns an owning copy, so the caller's serializer survives a concurrent ClearJsonSerializer.
std::shared_ptr<Serialization::JsonSerializer> BuiltSerializer()
{
    SharedState& state = State();
    std::lock_guard lock(state.Mutex);
    return state.Serializer;
}
} // namespace

void AJsonDataStorage::AddConverterIfBuilt(std::shared_ptr<const Serialization::JsonConverter> converter, bool prepend)
{
    if (const auto serializer = BuiltSerializer())
        serializer->AddConverterIfNotAvailable(std::move(converter), prepend);
}

void AJsonDataStorage::RemoveConverter(const std::shared_ptr<const Serialization::JsonConverter>& converter)
{
    if (const auto serializer = BuiltSerializer())
        serializer->RemoveConverter(converter);
}

bool AJsonDataStorage::IgnoreMissingTypeInBinder() { return State().IgnoreMissingTypeInBinder; }

void AJsonDataStorage::SetIgnoreMissingTypeInBinder(bool ignore) { State().IgnoreMissingTypeInBinder = ignore; }

bool AJsonDataStorage::WarnAboutMissingMember() { return State().WarnAboutMissingMember; }

void AJsonDataStorage::SetWarnAboutMissingMember(bool warn) { State().WarnAboutMissingMember = warn; }

void AJsonDataStorage::SetGlobalDataSource(std::shared_ptr<const IGlobalDataSource> source)
{
    SharedState& state = State();
    std::lock_guard lock(state.Mutex);
    // A serializer that is already built keeps its converters; the new source counts only from the
    // next build.
    state.GlobalData = std::move(source);
}

void AJsonDataStorage::ClearJsonSerializer()
{
    SharedState& state = State();
    std::lock_guard lock(state.Mutex);
    // Holders of the old serializer can go on using it. The asset converter stays, so the next
    // serializer receives the same object.
    state.Serializer.reset();
}

// Every early return leaves Handled untouched, so the failure takes its normal course.
void AJsonDataStorage::OnSerializationError(Serialization::JsonErrorEventArgs& args)
{
    Serialization::JsonErrorContext& error = args.ErrorContext;
    // Only where the failure happened, only for a type name the binder could not resolve, only inside a list.
    if (args.CurrentObject.Address() == nullptr || args.CurrentObject.Address() != error.OriginalObject.Address())
        return;
    // The whole chain is searched because the binder's exception may be wrapped in another.
    if (!Serialization::HasExceptionInChain<Serialization::JsonSerializationBinderException>(error.Error))
        return;
    if (!args.CurrentObject.IsList())
        return;
    if (IgnoreMissingTypeInBinder())
    {
        VDEBUG_LOG_ERROR(
            Core::LogHeader::For<AJsonDataStorage>() +
            fmt::format("Unable to bind type - IGNORING. Path: {0} Msg: {1}", error.Path, error.Message()));
        // Marking the error handled is what lets the read continue; the other branch only logs.
        error.Handled = true;
    }
    else
        VDEBUG_LOG_ERROR(Core::LogHeader::For<AJsonDataStorage>() +
                         fmt::format("Unable to bind type. Path: {0} Msg: {1}", error.Path, error.Message()));
}

} // namespace Vesk::Saving
