#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/firebase/FirebaseRemoteConfig.h"
#include "platform/json/Json.h"
#include "platform/math/Vector2.h"
#include "platform/object/TypeName.h"

namespace Vesk::RemoteData
{

/// One remote value: its text and, when the text is JSON (or the value was made from JSON), the parsed token.
class RemoteDataValue
{
public:
    /// The texts that read as true, case-insensitive.
    static constexpr std::string_view BOOLEAN_TRUE_PATTERN = "^(1|true|t|yes|y|on)$";
    /// The texts that read as false, case-insensitive; the empty text is one of them.
    static constexpr std::string_view BOOLEAN_FALSE_PATTERN = "^(0|false|f|no|n|off|)$";

    /// No text, no token.
    RemoteDataValue() = default;
    /// The token, its text the token as compact JSON (a string keeps its quotes, numbers read 5 or 1.5).
    explicit RemoteDataValue(Engine::Json token);
    /// The text, parsed as a JSON object when it is one; anything else leaves the token empty.
    explicit RemoteDataValue(std::string text);
    /// A value of the remote configuration: its text, as above.
    explicit RemoteDataValue(const Engine::ConfigValue& value);

    /// The text; none when the value has none.
    const std::optional<std::string>& StringValue() const { return _StringValue; }
    /// Whether the text is neither missing nor empty.
    bool HasValue() const { return _StringValue.has_value() && !_StringValue->empty(); }

    /// True for the texts of BOOLEAN_TRUE_PATTERN, false for those of BOOLEAN_FALSE_PATTERN; FormatException
    /// "ConfigValue '<text>' is not a boolean value" for any other text, and for no text at all.
    bool BooleanValue() const;
    /// The text as a number of the type, any number style, culture-invariant: FormatException for a text that is
    /// no number, OverflowException for one out of the type's range.
    int32_t IntValue() const;
    int64_t LongValue() const;
    float FloatValue() const;
    double DoubleValue() const;

    /// The token; without one, the text parsed as a JSON object once (null when it is none).
    const Engine::Json* JTokenValue() const;
    /// The first two children of the token as floats; the zero vector with fewer than two (or no token).
    Engine::Vector2 Vector2Value() const;

    /// The member the dotted path names ("a.b", "list[1].x") as a new value; a blank path gives this value. False,
    /// and an empty value, when there is no token or the path matches nothing.
    bool TryGetChildValue(std::string_view path, RemoteDataValue& value, bool logErrors = true) const;
    /// The path steps joined by ".".
    bool TryGetChildValue(const std::vector<std::string>& path, RemoteDataValue& value) const;

    /// The text read by the shared JSON serializer as a T; false, logged, with the default on failure.
    template <class T> bool TryGetTypedValue(T& result) const;
    /// TryGetTypedValue's result, the default on failure.
    template <class T> T TypedValue() const
    {
        T result{};
        static_cast<void>(TryGetTypedValue(result));
        return result;
    }

    /// Logs a failed read of the text as `type`: the exception, then what was read.
    void LogTypedValueFailure(const std::exception& exception, std::string_view type) const;

private:
    std::optional<std::string> _StringValue;
    mutable std::optional<Engine::Json> _backingJToken;
    // The text was parsed once already (successfully or not).
    mutable bool _textParsed = false;
};

} // namespace Vesk::RemoteData

#include "data/saving/JsonDataStorageUtils.h"

namespace Vesk::RemoteData
{

template <class T> bool RemoteDataValue::TryGetTypedValue(T& result) const
{
    try
    {
        result = Saving::JsonDataStorageUtils::Deserialize<T>(_StringValue.value_or(std::string()));
        return true;
    }
    catch (const std::exception& exception)
    {
        LogTypedValueFailure(exception, Engine::TypeName<T>());
        result = T{};
        return false;
    }
}

} // namespace Vesk::RemoteData
