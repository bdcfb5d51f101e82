#pragma once
// Reads localized-text references from authored JSON: the term "Table/Entry" or {"Table": .., "Entry": ..}.

#include <string>
#include <string_view>

#include "platform/json/JsonFwd.h"
#include "platform/object/Object.h"

namespace Engine
{
class AssetLoadContext;
class LocalizedSprite;
} // namespace Engine

namespace Vesk::Localization
{
class LocalizedString;
}

namespace Vesk::Localization::LocalizedStringJson
{

/// Reads fields[key] as a table and an entry name: a term "Table/Entry", or an object {"Table", "Entry"} whose
/// old-format "_LegacyTerm" "Table/Entry", when present and well formed, wins. An empty term or object gives two
/// empty names (an empty reference); one naming only a table or an entry (such as an old plain text) is reported and
/// answers false. False, with both names unchanged, when the key is absent or the value is bad.
bool ReadTerm(const Engine::Json& fields, std::string_view key, Engine::AssetLoadContext& context, std::string& table,
              std::string& entry);

/// Reads fields[key] into `out` (made empty first when none): false, changing nothing, when absent or bad.
bool Read(const Engine::Json& fields, std::string_view key, Engine::AssetLoadContext& context,
          Engine::Ptr<LocalizedString>& out);

/// Reads fields[key] as a localized sprite of that table and entry; null or an empty term clears `out` (no
/// sprite). False, changing nothing, when absent or bad.
bool ReadSprite(const Engine::Json& fields, std::string_view key, Engine::AssetLoadContext& context,
                Engine::Ptr<Engine::LocalizedSprite>& out);

} // namespace Vesk::Localization::LocalizedStringJson
