#pragma once

// The JSON storages: their base, their shared serializer and its options. Every save file is written and read
// through that serializer, so its settings fix the shape of every save file.

#include <memory>
#include <string>
#include <string_view>

#include "data/saving/ADataStorage.h"
#include "data/saving/IDataStorage.h"
#include "data/serialization/JsonSerializerSettings.h"

namespace Vesk::Serialization
{
class JsonConverter;
class JsonSerializer;
class JsonTypeNameSerializationBinder;
} // namespace Vesk::Serialization

namespace Vesk::Saving
{

class IGlobalDataSource;
class ScriptableObjectConverter;
class ScriptableObjectDictionary;

/// A storage whose text is JSON. Its statics hold the shared serializer of the JSON storages, built on first use:
/// type names written only where the class differs from the declared type ("$type", short names from the type-name
/// binder), missing members ignored, compact text, the engine value converters, the converters of global data and,
/// last, the asset-reference converter. A soft reboot drops it; the next use builds it again. The statics are safe
/// to call from any thread.
class AJsonDataStorage : public ADataStorage, public IDataStorage
{
public:
    /// The message of a use before global data has loaded.
    static constexpr const char* GLOBAL_DATA_NOT_LOADED =
        "Global data not loaded!, Could not initialize Translator Converters! Consider using "
        "GlobalData.WhenGlobalDataLoadedPromise.";

    /// The shared serializer, built on first call from `CreateJsonSerializerSettings` with the shared asset converter
    /// appended. InvalidOperationException (GLOBAL_DATA_NOT_LOADED) before global data has loaded; nothing is built
    /// then.
    static std::shared_ptr<Serialization::JsonSerializer> GlobalJsonSerializer();
    /// The shared asset-reference converter (without a dictionary until one is set).
    static std::shared_ptr<ScriptableObjectConverter> GlobalScriptableObjectConverter();
    /// The shared serializer's binder.
    static std::shared_ptr<Serialization::JsonTypeNameSerializationBinder> SerializationBinder();
    /// A fresh settings object of the shared form; InvalidOperationException (GLOBAL_DATA_NOT_LOADED) before global
    /// data has loaded.
    static Serialization::JsonSerializerSettings CreateJsonSerializerSettings();
    /// Adds a converter to the shared serializer unless one of exactly its class is there (at the front with
    /// `prepend`).
    static void AddConverterIfNotAvailable(std::shared_ptr<const Serialization::JsonConverter> converter,
                                           bool prepend = false);
    /// AddConverterIfNotAvailable when the shared serializer is built; nothing otherwise (it is built with the
    /// converters of global data then). Never builds it, so it is safe before global data has loaded.
    static void AddConverterIfBuilt(std::shared_ptr<const Serialization::JsonConverter> converter,
                                    bool prepend = false);
    /// Removes that converter object from the shared serializer when it is built.
    static void RemoveConverter(const std::shared_ptr<const Serialization::JsonConverter>& converter);

    /// Whether list items whose type name does not resolve are left out (logged) instead of failing the read.
    /// Default true.
    static bool IgnoreMissingTypeInBinder();
    /// Sets it.
    static void SetIgnoreMissingTypeInBinder(bool ignore);
    /// Whether the storage helpers report JSON members the target lacks. Default false.
    static bool WarnAboutMissingMember();
    /// Sets it.
    static void SetWarnAboutMissingMember(bool warn);

    /// Installs the global data registry's answers (null removes them: global data then counts as not loaded).
    static void SetGlobalDataSource(std::shared_ptr<const IGlobalDataSource> source);
    /// Drops the shared serializer (the soft reboot's reset); the next use builds it again.
    static void ClearJsonSerializer();

    /// The settings' error handler: leaves out a list item whose type name does not resolve, when allowed.
    static void OnSerializationError(Serialization::JsonErrorEventArgs& args);

    /// The save object's text (indented when asked), encrypted when locked unless disableEncryption; nothing is
    /// written. During a background load it waits for the load as a save does; TimeoutException (logged) when the
    /// load does not end in time.
    virtual std::string ExternalSaveData(bool disableEncryption = false, bool indented = false) = 0;
    /// Reads a text from outside into the save object (decrypted first when locked unless disableEncryption), after
    /// any background load, so that the load never overwrites it; false when it cannot be decrypted or read whole, or
    /// when the load does not end in time (logged). Nothing is written.
    virtual bool ExternalLoadData(std::string_view data, bool overrideExisting = true,
                                  bool disableEncryption = false) = 0;
    /// Marks the save object as changed.
    void SetAsDirty() override = 0;

    /// The dictionary that translates asset references in this storage's texts, or null.
    const std::shared_ptr<ScriptableObjectDictionary>& CustomDictionary() const { return _customDictionary; }

protected:
    /// The refused actions of the waits of ExternalSaveData and ExternalLoadData (BackgroundLoadWaitError).
    static constexpr std::string_view EXPORT_REFUSED = "exporting";
    static constexpr std::string_view IMPORT_REFUSED = "importing into";

    /// WaitForBackgroundLoad before a text is handed out: TimeoutException (logged) when the load does not end in
    /// time, so that a half-loaded object is never exported.
    void WaitForBackgroundLoadToExport() const;

    /// The storage of ADataStorage, after which the shared serializer is built when missing
    /// (InvalidOperationException before global data has loaded).
    AJsonDataStorage(std::string uniqueSaveID, std::string_view kluc, std::string extension = "dat");
    /// The same over a provider.
    AJsonDataStorage(std::string uniqueSaveID, Engine::Ptr<PersistenceProviders::IPersistenceProvider> provider,
                     std::string_view kluc, std::string extension = "dat");

    /// Sets the dictionary of this storage's texts.
    void SetCustomDictionary(std::shared_ptr<ScriptableObjectDictionary> dictionary)
    {
        _customDictionary = std::move(dictionary);
    }

private:
    std::shared_ptr<ScriptableObjectDictionary> _customDictionary;
};

} // namespace Vesk::Saving
