/*
 * Supplies the call options and missing-member reports behind the header's templates, and looks up
 * a single string in a text without building a document. The templates take the shared serializer
 * and pass it fresh options on each call, so no setting of one call leaks into another.
 * PreloadStringValue bypasses that serializer: it feeds the text to a SAX parser whose handler,
 * StringValueFinder, ends the parse at the first match.
 */
#include "data/saving/JsonDataStorageUtils.h"

#include <fmt/format.h>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/json/Json.h"

namespace Vesk::Saving::JsonDataStorageUtils
{
namespace
{

// TryRead tells a missing member from other failures by this text alone. If the serializer's
// message stopped starting with it, TryRead would rethrow instead of answering false.
constexpr std::string_view MISSING_MEMBER_PREFIX = "Could not find member";

// Follows the token stream: a member name equal to the one asked for makes the next token the candidate.
class StringValueFinder final : public nlohmann::json_sax<Engine::Json>
{
public:
    // Both views are kept, not copied, so their text must outlive the parse.
    StringValueFinder(std::string_view text, std::string_view propertyName) : _text(text), _propertyName(propertyName)
    {
    }

    std::optional<std::string> Found;

    bool null() override { return Passed(); }
    bool boolean(bool) override { return Passed(); }
    bool number_integer(number_integer_t) override { return Passed(); }
    bool number_unsigned(number_unsigned_t) override { return Passed(); }
    bool number_float(number_float_t, const string_t&) override { return Passed(); }
    bool string(string_t& value) override
    {
        if (!_expectingValue)
            return true;
        Found = std::move(value);
        return false; // stop reading: the first match wins
    }
    bool binary(binary_t&) override { return Passed(); }
    bool start_object(std::size_t) override { return Passed(); }
    bool key(string_t& name) override
    {
        // Assigned for every key, at any depth. Asked for "id" in {"a":{"id":5},"id":"x"}, the
        // first "id" sets the flag, 5 clears it, the second sets it again and "x" is found.
        _expectingValue = name == _propertyName;
        return true;
    }
    bool end_object() override { return Passed(); }
    bool start_array(std::size_t) override { return Passed(); }
    bool end_array() override { return Passed(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& exception) override
    {
        // The parser counts characters read, so the offending one lies one before: position 8 is
        // offset 7. The guard keeps an unsigned zero from wrapping.
        const Engine::TextPosition where = Engine::PositionAtOffset(_text, position > 0 ? position - 1 : 0);
        // Throws because returning false would look the same as the stop after a match.
        throw Serialization::JsonReaderException(fmt::format("Invalid JSON in '{}' at line {}, column {}: {}",
                                                             Engine::DEFAULT_JSON_SOURCE, where.Line, where.Column,
                                                             exception.what()));
    }

private:
    // Any other value or bracket ends the candidacy, so in {"id":["x"]} the "x" is not taken for
    // the value of "id".
    bool Passed()
    {
        _expectingValue = false;
        return true;
    }

    std::string_view _text;
    std::string_view _propertyName;
    bool _expectingValue = false;
};

} // namespace

Serialization::JsonSerializerSettings CreateSerializerSettings()
{
    return AJsonDataStorage::CreateJsonSerializerSettings();
}

std::shared_ptr<Serialization::JsonSerializer> GetJsonSerializer() { return AJsonDataStorage::GlobalJsonSerializer(); }

namespace Detail
{

Serialization::JsonCallOptions CallOptions(std::shared_ptr<ScriptableObjectDictionary> dictionary,
                                           std::optional<std::type_index> type, bool indented,
                                           MissingMemberReport report)
{
    Serialization::JsonCallOptions options;
    options.DeclaredType = type;
    if (indented)
        options.FormattingOverride = Serialization::Formatting::Indented;
    if (dictionary)
        options.WithState(std::move(dictionary));
    // Read on each call, so a changed switch takes effect from the next one.
    if (AJsonDataStorage::WarnAboutMissingMember())
    {
        // Reported and skipped: the rest of the text still loads.
        options.MissingMemberHandlingOverride = Serialization::MissingMemberHandling::Error;
        if (report == MissingMemberReport::Warning)
            options.MissingMemberReporter = [](const Serialization::JsonSerializationException& exception) {
                WarnMissingMember(exception);
            };
        else
            options.MissingMemberReporter = [](const Serialization::JsonSerializationException& exception) {
                VDEBUG_LOG_EXCEPTION(exception);
            };
    }
    return options;
}

bool IsMissingMemberFailure(const std::exception& exception)
{
    return std::string_view(exception.what()).starts_with(MISSING_MEMBER_PREFIX);
}

void WarnMissingMember(const std::exception& exception)
{
    VDEBUG_LOG_WARNING(Core::LogHeader::Make("JsonDataStorageUtils") + exception.what());
}

} // namespace Detail

Engine::Ptr<Engine::Object> Deserialize(std::string_view data, std::type_index type)
{
    // The explicit template argument selects the template overload. Without it the call would
    // resolve to this function and recurse endlessly.
    return Deserialize<Engine::Ptr<Engine::Object>>(data, type);
}

std::optional<std::string> PreloadStringValue(std::string_view data, std::string_view propertyName)
{
    StringValueFinder finder(data, propertyName);
    // The result can be ignored: broken text throws, and a match is in Found. Text after the match
    // is not read, so {"id":"x", followed by garbage still yields "x".
    Engine::Json::sax_parse(data.begin(), data.end(), &finder);
    return finder.Found;
}

} // namespace Vesk::Saving::JsonDataStorageUtils
