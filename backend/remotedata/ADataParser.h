#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "backend/remotedata/RemoteDataBundle.h"
#include "core/definitions/EnhancedScriptableObject.h"
#include "core/definitions/IUniqueDefinition.h"
#include "data/serialization/JsonSerializer.h"

namespace Vesk::RemoteData
{

/// The keys an export is limited to; null exports every key.
using SelectedKeys = const std::vector<std::string>*;

template <class... Ts> class ADataParser;

/// An authored parser of remote data: claims some keys of a bundle and writes their JSON into authored data
/// (import), or writes that data into a bundle (export).
template <> class ADataParser<> : public Core::Data::EnhancedScriptableObject, public Data::IUniqueDefinition
{
public:
    /// 0 for the same parser, 1 for a null one, else by Priority.
    int CompareTo(const ADataParser<>* other) const;
    /// Parsers of a lower priority run first; 0 unless overridden.
    virtual int Priority() const { return 0; }
    /// The keys this parser claims.
    virtual std::vector<std::string> GetAllSupportedKeys() const = 0;
    /// Whether the parser works on bundles of the bundle's run-time type.
    virtual bool CanConvert(const IRemoteDataBundle& bundle) const = 0;

    /// Writes the parser's data into the bundle; false when it cannot work on the bundle.
    virtual bool TryExport(IRemoteDataBundle& bundle, const Serialization::JsonSerializer& serializer,
                           SelectedKeys selectedKeys) = 0;
    /// The first import pass (claims keys, creates what is missing); false when it cannot work on the bundle.
    virtual bool TryImportPreprocessPass(IRemoteDataBundle& bundle,
                                         const Serialization::JsonSerializer& serializer) = 0;
    /// The second import pass (populates); false when it cannot work on the bundle.
    virtual bool TryImportPopulatePass(IRemoteDataBundle& bundle, const Serialization::JsonSerializer& serializer) = 0;

protected:
    /// The text of the key's entry, or null when the bundle has none.
    static const std::string* FindEntry(const IRemoteDataBundle& bundle, const std::string& key);
    /// Whether the key may be exported.
    static bool IsSelected(SelectedKeys selectedKeys, const std::string& key);
    /// Adds an exported entry; a key another parser exported already is a configuration error (logged, kept).
    void AddExportedEntry(IRemoteDataBundle& bundle, const std::string& key, std::string text) const;
    /// "[" + the parser's class name + "] ".
    std::string LogHeader() const;
};

/// A parser of bundles of type TBundle.
template <class TBundle> class ADataParser<TBundle> : public ADataParser<>
{
public:
    bool CanConvert(const IRemoteDataBundle& bundle) const override
    {
        return AsBundle(const_cast<IRemoteDataBundle&>(bundle)) != nullptr;
    }
    bool TryExport(IRemoteDataBundle& bundle, const Serialization::JsonSerializer& serializer,
                   SelectedKeys selectedKeys) override
    {
        TBundle* typed = AsBundle(bundle);
        if (typed == nullptr)
            return false;
        Export(*typed, serializer, selectedKeys);
        return true;
    }
    bool TryImportPreprocessPass(IRemoteDataBundle& bundle, const Serialization::JsonSerializer& serializer) override
    {
        TBundle* typed = AsBundle(bundle);
        if (typed == nullptr)
            return false;
        ImportPreprocessPass(*typed, serializer);
        return true;
    }
    bool TryImportPopulatePass(IRemoteDataBundle& bundle, const Serialization::JsonSerializer& serializer) override
    {
        TBundle* typed = AsBundle(bundle);
        if (typed == nullptr)
            return false;
        ImportPopulatePass(*typed, serializer);
        return true;
    }

protected:
    static TBundle* AsBundle(IRemoteDataBundle& bundle)
    {
        if constexpr (std::is_same_v<TBundle, IRemoteDataBundle>)
            return &bundle;
        else
            return dynamic_cast<TBundle*>(&bundle);
    }

    virtual void Export(TBundle& bundle, const Serialization::JsonSerializer& serializer,
                        SelectedKeys selectedKeys) = 0;
    virtual void ImportPreprocessPass(TBundle& bundle, const Serialization::JsonSerializer& serializer) = 0;
    virtual void ImportPopulatePass(TBundle& bundle, const Serialization::JsonSerializer& serializer) = 0;
};

} // namespace Vesk::RemoteData
