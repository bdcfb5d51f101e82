/*
 * Reads a date-time in two stages, as text through the load context and then by parsing, and
 * assigns `out` only after both succeed, so a failed read keeps the caller's value.
 */
#include "utils/fields/AssetValueReader.h"

#include "platform/time/DateTimeText.h"

namespace Vesk::Utils
{

bool AssetValueReading<Engine::DateTime>::Read(const Engine::Json& fields, std::string_view key, Engine::DateTime& out,
                                               Engine::AssetLoadContext& context)
{
    std::string text;
    if (!context.Read(fields, key, text))
        return false;
    Engine::DateTime parsed;
    if (!Engine::DateTimeText::TryParseGeneral(text, parsed))
    {
        context.Error(key, "must be a date-time such as \"2024-03-05T14:07:09\", but is \"" + text + "\"");
        return false;
    }
    out = parsed;
    return true;
}

} // namespace Vesk::Utils
