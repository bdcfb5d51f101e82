/*
 * Walks JSON arrays for the list templates in the header, which pass callbacks that build the
 * elements, so the JSON type tests stay out of the templates.
 */
#include "ui/statecontrols/AuthoredValueReader.h"

#include <string>

#include "platform/json/Json.h"

namespace Vesk::StateControls::AuthoredValueReader::Detail
{

void ReadListElements(const Engine::Json& fields, std::string_view key, Engine::AssetLoadContext& context,
                      const std::function<void(size_t size)>& begin,
                      const std::function<void(const Engine::Json* element)>& add)
{
    const auto found = fields.is_object() ? fields.find(std::string(key)) : fields.end();
    if (found == fields.end() || !found->is_array())
    {
        // The array walk still runs with an empty callback, so the context deals with the missing
        // or mistyped value; `begin` is skipped, which leaves the caller's list as it was.
        context.ReadArray(fields, key, [](const Engine::Json&, int) {});
        return;
    }
    begin(found->size());
    // A non-object element still reaches `add` as null, so [{}, 5, {}] gives three list entries,
    // the middle one with default values.
    context.ReadArray(fields, key,
                      [&add](const Engine::Json& element, int) { add(element.is_object() ? &element : nullptr); });
}

bool ReadObjectListElements(const Engine::Json& fields, std::string_view key, Engine::AssetLoadContext& context,
                            const std::function<void(const Engine::Json* element)>& add)
{
    // Only a JSON null becomes null here; a number or string is passed on as an element.
    return context.ReadArray(fields, key,
                             [&add](const Engine::Json& element, int) { add(element.is_null() ? nullptr : &element); });
}

} // namespace Vesk::StateControls::AuthoredValueReader::Detail
