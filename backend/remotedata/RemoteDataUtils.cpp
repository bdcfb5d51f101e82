/*
 * Helpers for importing remote values that contain errors to the smallest part: a field, or one
 * entry, is logged and left out while the import goes on.
 */
#include "backend/remotedata/RemoteDataUtils.h"

#include <exception>

#include "core/logging/Debug.h"
#include "data/saving/JsonDataStorageUtils.h"
#include "platform/json/Json.h"

namespace Vesk::RemoteData::RemoteDataUtils
{

std::shared_ptr<Serialization::JsonSerializer> CreateTempJsonSerializer()
{
    Serialization::JsonSerializerSettings settings = Saving::JsonDataStorageUtils::CreateSerializerSettings();
    // Changed on a local settings object, for this serializer alone.
    settings.ObjectCreationHandling = Serialization::ObjectCreationHandling::Replace;
    settings.Error.emplace_back([](Serialization::JsonErrorEventArgs& args) {
        // An error that an earlier handler settled is not logged again.
        if (args.ErrorContext.Handled)
            return;
        args.ErrorContext.Handled = true;
        VDEBUG_LOG_ERROR("[RemoteDataUtils] The remote value at '" + args.ErrorContext.Path +
                         "' was left out, the field keeps its value: " + args.ErrorContext.Message());
    });
    return std::make_shared<Serialization::JsonSerializer>(std::move(settings));
}

bool TryParseEntryObject(std::string_view header, const std::string& key, const std::string& text, Engine::Json& object)
{
    std::string error;
    if (!Engine::TryParseJson(text, object, error, "remote data '" + key + "'"))
    {
        VDEBUG_LOG_ERROR(std::string(header) + error);
        return false;
    }
    // Valid JSON is not enough: the text [1,2] parses but is an array, so the token is reset to
    // null and the answer is false.
    if (!object.is_object())
    {
        VDEBUG_LOG_ERROR(std::string(header) + "The remote data '" + key + "' is no JSON object; it is skipped.");
        object = Engine::Json();
        return false;
    }
    return true;
}

void ApplyEntryObject(std::string_view header, const std::string& key, const std::string& text,
                      const std::function<void(const Engine::Json&)>& apply)
{
    // Covers the callback as well as the parse, so a std::exception thrown while one entry is
    // applied does not reach the caller's loop. What the callback had already changed stays
    // changed.
    try
    {
        Engine::Json object;
        if (TryParseEntryObject(header, key, text, object))
            apply(object);
    }
    catch (const std::exception& exception)
    {
        VDEBUG_LOG_EXCEPTION(exception);
    }
}

} // namespace Vesk::RemoteData::RemoteDataUtils
