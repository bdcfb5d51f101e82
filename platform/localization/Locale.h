#pragma once

#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/localization/CultureInfo.h"

namespace Engine
{

/// A marker or setting attached to a locale (authored as an inline polymorphic value in "_Metadata").
class IMetadata
{
public:
    virtual ~IMetadata() = default;
};

/// A language the game offers: its identifier (a culture code such as "en" or "pt-BR") and authored metadata.
/// Authored as an asset: {"$type": "Engine.Locale", "_Identifier": "en", "_Metadata": [...]}.
class Locale : public ScriptableObject
{
public:
    /// A locale without identifier (to be read from its asset).
    Locale();
    /// A locale of `identifier`, named after it.
    explicit Locale(std::string identifier);
    ~Locale() override;

    /// The culture code.
    const std::string& identifier() const { return _identifier; }
    /// The culture of the identifier (display names from the built-in table).
    CultureInfo culture() const { return CultureInfo::Find(_identifier); }

    /// Attaches metadata; none is ignored.
    void AddMetadata(Ptr<IMetadata> metadata);
    /// The first metadata of type T, or null.
    template <class T> Ptr<T> GetMetadata() const
    {
        for (const Ptr<IMetadata>& metadata : _metadata)
            if (auto typed = std::dynamic_pointer_cast<T>(metadata))
                return typed;
        return nullptr;
    }
    /// True when metadata of type T is attached.
    template <class T> bool HasMetadata() const { return GetMetadata<T>() != nullptr; }

    /// Reads "_Identifier" (required, non-empty) and "_Metadata".
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

private:
    std::string _identifier;
    std::vector<Ptr<IMetadata>> _metadata;
};

} // namespace Engine
