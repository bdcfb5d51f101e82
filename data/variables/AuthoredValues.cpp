/*
 * Reads one authored value under a key, with the type of `out` choosing the overload. Plain types
 * hand the work and the answer to the load context. The range and the date-time are put together
 * in a local first and assigned to `out` at the end, so a failed read leaves the caller's value
 * alone.
 */
#include "data/variables/AuthoredValues.h"

#include "platform/time/DateTimeText.h"

namespace Vesk::DataStructures::Variables::AuthoredValues
{

bool Read(const Engine::Json& fields, std::string_view key, bool& out, Engine::AssetLoadContext& context)
{
    return context.Read(fields, key, out);
}

bool Read(const Engine::Json& fields, std::string_view key, int32_t& out, Engine::AssetLoadContext& context)
{
    return context.Read(fields, key, out);
}

bool Read(const Engine::Json& fields, std::string_view key, float& out, Engine::AssetLoadContext& context)
{
    return context.Read(fields, key, out);
}

bool Read(const Engine::Json& fields, std::string_view key, double& out, Engine::AssetLoadContext& context)
{
    return context.Read(fields, key, out);
}

bool Read(const Engine::Json& fields, std::string_view key, std::string& out, Engine::AssetLoadContext& context)
{
    return context.Read(fields, key, out);
}

bool Read(const Engine::Json& fields, std::string_view key, Engine::Vector2& out, Engine::AssetLoadContext& context)
{
    return context.Read(fields, key, out);
}

bool Read(const Engine::Json& fields, std::string_view key, Engine::Vector3& out, Engine::AssetLoadContext& context)
{
    return context.Read(fields, key, out);
}

bool Read(const Engine::Json& fields, std::string_view key, FloatRange& out, Engine::AssetLoadContext& context)
{
    // Starting from the current value lets a limit missing from the object keep its old number:
    // {2, 5} read with only an "UpperLimit" of 9 becomes {2, 9}.
    FloatRange read = out;
    const bool found = context.ReadObject(fields, key, [&](const Engine::Json& object) {
        context.Read(object, "LowerLimit", read.LowerLimit);
        context.Read(object, "UpperLimit", read.UpperLimit);
    });
    if (found)
        out = read;
    return found;
}

bool Read(const Engine::Json& fields, std::string_view key, Engine::DateTime& out, Engine::AssetLoadContext& context)
{
    std::string text;
    // An absent key or a value that is no string ends here, before any parsing, so no second
    // message about the date form is added.
    if (!context.Read(fields, key, text))
        return false;
    Engine::DateTime parsed;
    if (!Engine::DateTimeText::TryParseGeneral(text, parsed))
    {
        // The text was a proper string, so the context had nothing to report; the wrong form has
        // to be reported here.
        context.Error(key, "must be a date-time such as \"2024-03-05T14:07:09\", but is \"" + text + "\"");
        return false;
    }
    out = parsed;
    return true;
}

} // namespace Vesk::DataStructures::Variables::AuthoredValues
