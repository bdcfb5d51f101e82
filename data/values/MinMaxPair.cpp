/*
 * Limits values to a pair of floats, draws random values between them and reads or writes the pair
 * as asset fields and JSON.
 */
#include "data/values/MinMaxPair.h"

#include "data/values/ValueJson.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/random/Random.h"

namespace Vesk::DataStructures::MinMax
{

float MinMaxPair::Clamp(float value) const
{
    if (!(Min <= value))
        return Min;
    return value > Max ? Max : value;
}

float MinMaxPair::Limit(float valueToLimit) const
{
    // Tests the upper limit first, where Clamp tests the lower: with Min 5 and Max 1, the value 3
    // gives 1 here but 5 in Clamp.
    if (valueToLimit > Max)
        return Max;
    return Min <= valueToLimit ? valueToLimit : Min;
}

float MinMaxPair::RandomValue() const
{
    const float value = Engine::Random::Range(Min, Max);
    // The weighted sum of equal limits can round off them; the draw still happens, so the sequence stays the same.
    return Min == Max ? Min : value;
}

void MinMaxPair::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "Min", Min);
    context.Read(fields, "Max", Max);
}

void to_json(Engine::Json& json, const MinMaxPair& value)
{
    json = Engine::Json::object();
    json["Min"] = value.Min;
    json["Max"] = value.Max;
}

void from_json(const Engine::Json& json, MinMaxPair& value)
{
    ValueJson::RequireObject(json, "MinMaxPair");
    // Filled as a copy and assigned last, so a bad "Max" cannot leave a new "Min" behind.
    MinMaxPair read = value;
    ValueJson::ReadMember(json, "Min", read.Min, "MinMaxPair");
    ValueJson::ReadMember(json, "Max", read.Max, "MinMaxPair");
    value = read;
}

} // namespace Vesk::DataStructures::MinMax
