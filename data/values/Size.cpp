#include "data/values/Size.h"

#include <fmt/format.h>

#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/json/JsonFields.h"

namespace Vesk::DataStructures
{
namespace
{
void ReadInt(const Engine::Json& json, const char* key, int32_t& out)
{
    const auto member = json.find(key);
    if (member == json.end())
        return;
    std::string reason;
    int32_t value = 0;
    if (!Engine::TryConvertJson(*member, value, reason))
        throw Engine::JsonException(std::string("Size member '") + key + "' " + reason + ".");
    out = value;
}
} // namespace

std::string Size::ToString() const { return fmt::format("({}, {})", Width, Height); }

void to_json(Engine::Json& json, const Size& value) { json = Engine::Json{{"W", value.Width}, {"H", value.Height}}; }

void from_json(const Engine::Json& json, Size& value)
{
    if (!json.is_object())
        throw Engine::JsonException(std::string("Size expects a JSON object, but found ") + json.type_name() + ".");
    Size read = value;
    ReadInt(json, "W", read.Width);
    ReadInt(json, "H", read.Height);
    value = read;
}

} // namespace Vesk::DataStructures
