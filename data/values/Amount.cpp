#include "data/values/Amount.h"

#include <string>

#include "data/values/MathJson.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/json/JsonFields.h"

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
    if (!json.is_object())
        throw Engine::JsonException(std::string("Amount expects a JSON object, but found ") + json.type_name() + ".");
    Amount read = value;
    if (const auto type = json.find("Type"); type != json.end())
    {
        int32_t raw = 0;
        std::string reason;
        if (!Engine::TryConvertJson(*type, raw, reason))
            throw Engine::JsonException("Amount member 'Type' " + reason + ".");
        if (raw != static_cast<int32_t>(AmountType::Absolute) && raw != static_cast<int32_t>(AmountType::Relative))
            throw Engine::JsonException("Amount member 'Type' must be 0 (Absolute) or 1 (Relative), but is " +
                                        std::to_string(raw) + ".");
        read.Type = static_cast<AmountType>(raw);
    }
    MathJson::ReadFloat(json, "AbsoluteValue", read.AbsoluteValue, "Amount");
    MathJson::ReadFloat(json, "RelativeValue", read.RelativeValue, "Amount");
    value = read;
}

} // namespace Vesk::DataStructures::Amount
