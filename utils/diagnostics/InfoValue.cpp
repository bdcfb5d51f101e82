/*
 * Converts a report value to text by visiting its variant, with one overload for each of the five
 * kinds it can hold.
 */
#include "utils/diagnostics/InfoValue.h"

#include "platform/text/NumberFormat.h"

namespace Vesk::Debugging::Diagnostics
{

std::string InfoValue::ToString() const
{
    struct Visitor
    {
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(int64_t value) const { return std::to_string(value); }
        std::string operator()(double value) const { return Engine::ToInvariantString(value); }
        std::string operator()(bool value) const { return value ? "True" : "False"; }
        // The number is not shown, though it does count when two values are compared.
        std::string operator()(const EnumValue& value) const { return value.Name; }
    };
    return std::visit(Visitor{}, _value);
}

} // namespace Vesk::Debugging::Diagnostics
