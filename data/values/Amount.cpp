/*
 * Converts an Amount to and from JSON; both values are written whatever the type, so the one not
 * in use survives too.
 */
#include "data/values/Amount.h"

#include <string>

#include "data/values/ValueJson.h"
#include "platform/json/Json.h"

namespace Vesk::DataStructures::Amount
{

void to_json(Engine::Json& json, const Amount& value)
{
    json = Engine::Json{{"Type", static_cast<int32_t>(value.Type)},
                        {"AbsoluteValue", value.AbsoluteValue},
                        {"RelativeValue", value.RelativeValue}};
}

void from_json(const Engine::Json& json, Amount& value)
{
    ValueJson::RequireObject(json, "Amount");
    // Starts from the current value so that missing members keep theirs, and is assigned back only
    // after every read has succeeded.
    Amount read = value;
    ValueJson::ReadEnumMember(json, "Type", read.Type, AmountType::Relative, "Amount", "0 (Absolute) or 1 (Relative)");
    ValueJson::ReadMember(json, "AbsoluteValue", read.AbsoluteValue, "Amount");
    ValueJson::ReadMember(json, "RelativeValue", read.RelativeValue, "Amount");
    value = read;
}

} // namespace Vesk::DataStructures::Amount
