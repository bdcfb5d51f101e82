/*
 * Turns float modifier types into names and authored values back into types. FloatModifierTypeName
 * is the one source of names for both: ReadFloatModifierType matches text against it, and takes
 * its empty result as proof that a number is no type. The caller's variable is written only once a
 * value has passed, so a failed read leaves its default in place.
 */
#include "progression/modifiers/FloatModifierType.h"

#include <array>
#include <string>

#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"

namespace Vesk::Modifiers
{

namespace
{
// Names are looked up through this list alone: a type with a case in the switch but no place here
// could be read by number, not by name.
constexpr std::array<FloatModifierType, 4> ALL_TYPES = {FloatModifierType::Flat, FloatModifierType::AdditivePercentage,
                                                        FloatModifierType::Multiplier,
                                                        FloatModifierType::AdditiveFraction};
} // namespace

std::string_view FloatModifierTypeName(FloatModifierType type)
{
    switch (type)
    {
    case FloatModifierType::Flat:
        return "Flat";
    case FloatModifierType::AdditivePercentage:
        return "AdditivePercentage";
    case FloatModifierType::Multiplier:
        return "Multiplier";
    case FloatModifierType::AdditiveFraction:
        return "AdditiveFraction";
    }
    // Reached by a number cast to the enum without a matching case, such as 7.
    return {};
}

bool ReadFloatModifierType(const Engine::Json& fields, std::string_view key, Engine::AssetLoadContext& context,
                           FloatModifierType& type)
{
    auto found = fields.is_object() ? fields.find(std::string(key)) : fields.end();
    if (found != fields.end() && found->is_string())
    {
        // This path takes the text straight from the JSON instead of through context.Read, so the
        // key is marked by hand.
        context.MarkRead(fields, key);
        const std::string& name = found->get_ref<const std::string&>();
        // The match is exact: "multiplier" finds nothing and is reported.
        for (FloatModifierType candidate : ALL_TYPES)
            if (FloatModifierTypeName(candidate) == name)
            {
                type = candidate;
                return true;
            }
        context.NonFatalError(key, "names no modifier type (Flat, AdditivePercentage, Multiplier, AdditiveFraction); "
                                   "the type stays as it was");
        return false;
    }
    // A local takes the raw number, so a 7 is turned down below before it can reach `type`.
    FloatModifierType read = type;
    if (!context.Read(fields, key, read))
        return false;
    if (FloatModifierTypeName(read).empty())
    {
        context.NonFatalError(key, "is not a modifier type (Flat = 0, AdditivePercentage = 1, Multiplier = 2, "
                                   "AdditiveFraction = 3); the type stays as it was");
        return false;
    }
    type = read;
    return true;
}

} // namespace Vesk::Modifiers
