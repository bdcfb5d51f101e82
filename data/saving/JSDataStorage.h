#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/saving/ADataStorage.h"
#include "data/saving/ASaveObject.h"
#include "data/saving/JsonDataStorage.h"
#include "data/serialization/JsonSerializer.h"
#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Saving
{

namespace JsonDataStorageDetail
{
/// The plain JSON writer of JSDataStorage: described members and the engine's value types, no type names.
const Serialization::JsonSerializer& EngineJsonUtility();
} // namespace JsonDataStorageDetail

/// A minimal storage of one save object of type T, written with the engine's plain JSON writer instead of the
/// shared save serializer; always extension "dat"; no background operations.
template <class T> class JSDataStorage : public ADataStorage
{
    static_assert(std::is_base_of_v<ASaveObject, T>, "a storage keeps an ASaveObject");
    static_assert(std::is_default_constructible_v<T>, "a save object has a parameterless constructor");

public:
    /// A storage of the file of uniqueSaveID; loads at once unless suppressLoading (then the defaults).
    JSDataStorage(std::string uniqueSaveID, std::string_view kluc, bool suppressLoading = false)
        : JSDataStorage(std::move(uniqueSaveID), nullptr, kluc, suppressLoading)
    {
    }
    /// The same over a provider.
    JSDataStorage(std::string uniqueSaveID, Engine::Ptr<PersistenceProviders::IPersistenceProvider> provider,
                  std::string_view kluc, bool suppressLoading = false)
        : ADataStorage(std::move(uniqueSaveID), std::move(provider), kluc, "dat")
    {
        if (suppressLoading)
            WriteDefaults();
        else
            Load(true);
        Subscribe();
        SaveObject->OnInitialized();
    }

    ~JSDataStorage() override { Unsubscribe(); }

    /// The save object.
    const Engine::Ptr<T>& Data() const { return SaveObject; }

    /// Writes the save object's text; true.
    bool Save() override
    {
        SaveData(JsonDataStorageDetail::EngineJsonUtility().Serialize(*SaveObject));
        return true;
    }
    /// Not offered: NotImplementedException.
    bool SaveAsync(SaveCompletion /*callback*/) override
    {
        throw Engine::NotImplementedException("JSDataStorage has no background save");
    }
    /// Not offered: NotImplementedException.
    bool LoadAsync(SaveCompletion /*callback*/) override
    {
        throw Engine::NotImplementedException("JSDataStorage has no background load");
    }
    /// Creates the save object when missing, then resets it to its defaults.
    void WriteDefaults() override
    {
        if (!SaveObject)
            SaveObject = Engine::MakeObject<T>();
        SaveObject->WriteDefaults();
    }

protected:
    /// Overwrites the existing object from the text, or (without overrideExisting) a fresh one at its defaults.
    /// False, with the failure logged, when the text is empty or cannot be read whole.
    bool ParseData(std::string_view data, bool overrideExisting = true) override
    {
        if (!overrideExisting || !SaveObject)
        {
            const bool subscribed = _subscribed;
            Unsubscribe();
            SaveObject.reset();
            WriteDefaults();
            if (subscribed)
                Subscribe();
        }
        if (data.empty())
        {
            JsonDataStorageDetail::LogEmptyText(*this);
            return false;
        }
        try
        {
            JsonDataStorageDetail::EngineJsonUtility().Populate(data, *SaveObject);
            return true;
        }
        catch (const std::exception& error)
        {
            JsonDataStorageDetail::LogPopulateFailure(*this, data, error);
            return false;
        }
    }

    /// Calls the save object's OnLoaded.
    void OnLoaded() override { SaveObject->OnLoaded(); }

    /// The save object.
    Engine::Ptr<T> SaveObject;

private:
    void SaveFromObject() { Save(); }

    void Subscribe()
    {
        SaveObject->AddSaveListener(ASaveObject::SaveListener::Bind(this, &JSDataStorage::SaveFromObject));
        _subscribed = true;
    }
    void Unsubscribe()
    {
        if (_subscribed && SaveObject)
            SaveObject->RemoveSaveListener(ASaveObject::SaveListener::Bind(this, &JSDataStorage::SaveFromObject));
        _subscribed = false;
    }

    bool _subscribed = false;
};

} // namespace Vesk::Saving
