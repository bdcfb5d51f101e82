/*
 * Turns authored JSON into localized text and sprite references. Both public readers go through
 * ReadTerm, which accepts either JSON form and fills local names first, so the caller's strings
 * change only once the whole value is known to be good. The readers then build their reference
 * from two names that are both filled or both empty.
 */
#include "presentation/localization/LocalizedStringJson.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/localization/LocalizedSprite.h"
#include "presentation/localization/LocalizedString.h"

namespace Vesk::Localization::LocalizedStringJson
{

bool ReadTerm(const Engine::Json& fields, std::string_view key, Engine::AssetLoadContext& context, std::string& table,
              std::string& entry)
{
    std::string readTable;
    std::string readEntry;
    // A non-object `fields` takes the end iterator, so it falls to the plain-term branch below,
    // where the context's read decides the outcome.
    const auto value = fields.is_object() ? fields.find(std::string(key)) : fields.end();
    if (value != fields.end() && value->is_object())
    {
        std::string legacyTerm;
        if (!context.ReadObject(fields, key, [&](const Engine::Json& reference) {
                context.Read(reference, "Table", readTable);
                context.Read(reference, "Entry", readEntry);
                context.Read(reference, "_LegacyTerm", legacyTerm);
            }))
            return false;
        // An old-format term wins when it is well formed, as after loading older data.
        if (const auto slash = legacyTerm.find('/'); slash != std::string::npos)
        {
            readTable = legacyTerm.substr(0, slash);
            readEntry = legacyTerm.substr(slash + 1);
        }
    }
    else
    {
        std::string term;
        if (!context.Read(fields, key, term))
            return false;
        // With no slash, substr(0, npos) takes the whole term as the table and the entry stays
        // empty: "Play" gives "Play" and "", which the check below rejects. "a/b/c" gives "a" and
        // "b/c".
        const auto slash = term.find('/');
        readTable = term.substr(0, slash);
        readEntry = slash == std::string::npos ? std::string() : term.substr(slash + 1);
    }
    if (readTable.empty() != readEntry.empty())
    {
        context.NonFatalError(key, "must name both a table and an entry (\"Table/Entry\" or {\"Table\", \"Entry\"})");
        return false;
    }
    table = std::move(readTable);
    entry = std::move(readEntry);
    return true;
}

bool Read(const Engine::Json& fields, std::string_view key, Engine::AssetLoadContext& context,
          Engine::Ptr<LocalizedString>& out)
{
    std::string table;
    std::string entry;
    if (!ReadTerm(fields, key, context, table, entry))
        return false;
    // Done only after a good read, so a failed one leaves a null `out` null.
    if (!out)
        out = LocalizedString::EMPTY();
    out->SetReference(Engine::TableReference(table), Engine::TableEntryReference(entry));
    return true;
}

bool ReadSprite(const Engine::Json& fields, std::string_view key, Engine::AssetLoadContext& context,
                Engine::Ptr<Engine::LocalizedSprite>& out)
{
    // An explicit null must be caught before ReadTerm, which would try to read it as a string. No
    // context read happens on this path, so the key is marked as read by hand.
    if (fields.is_object() && fields.contains(key) && fields.at(std::string(key)).is_null())
    {
        context.MarkRead(fields, key);
        out = nullptr;
        return true;
    }
    std::string table;
    std::string entry;
    if (!ReadTerm(fields, key, context, table, entry))
        return false;
    // ReadTerm lets no half-filled pair through, so testing the table alone is enough.
    out = table.empty() ? nullptr
                        : Engine::MakeObject<Engine::LocalizedSprite>(Engine::TableReference(table),
                                                                      Engine::TableEntryReference(entry));
    return true;
}

} // namespace Vesk::Localization::LocalizedStringJson
