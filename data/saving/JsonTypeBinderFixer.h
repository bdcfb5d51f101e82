#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::Saving
{

/// A scene component that, when first activated, lets saves name types by old names: each alias is read as the type
/// its existing name resolves to; writing keeps the type's own name.
class JsonTypeBinderFixer : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// One alias.
    struct AliasName
    {
        /// The name older saves use.
        std::string Alias;
        /// A name the binder resolves today.
        std::string ExistingName;
    };

    /// The aliases, in order; none when not set.
    std::optional<std::vector<AliasName>> NameToTypeBinds;

    /// Reads "NameToTypeBinds": a list of {"Alias", "ExistingName"}.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Adds the aliases to the shared serializer's binder; an existing name that does not resolve is logged and its
    /// alias skipped.
    void Awake() override;
};

} // namespace Vesk::Saving
