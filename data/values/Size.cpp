/*
 * Formats a grid size as text and converts it to and from a JSON object with the keys "W" and "H".
 */
#include "data/values/Size.h"

#include <fmt/format.h>

#include "data/values/ValueJson.h"
#include "platform/json/Json.h"

namespace Vesk::DataStructures
{

std::string Size::ToString() const { return fmt::format("({}, {})", Width, Height); }

void to_json(Engine::Json& json, const Size& value) { json = Engine::Json{{"W", value.Width}, {"H", value.Height}}; }

void from_json(const Engine::Json& json, Size& value)
{
    ValueJson::RequireObject(json, "Size");
    // Reading goes into a copy, so a bad "H" after a good "W" throws before the caller's size
    // changes.
    Size read = value;
    ValueJson::ReadMember(json, "W", read.Width, "Size");
    ValueJson::ReadMember(json, "H", read.Height, "Size");
    value = read;
}

} // namespace Vesk::DataStructures
