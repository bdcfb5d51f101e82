#pragma once

// The save system's JSON helpers over the shared serializer. Each call keeps its switches (the missing-member
// warning, a custom asset dictionary) to itself, so concurrent calls do not disturb each other.

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "data/saving/AJsonDataStorage.h"
#include "data/saving/ScriptableObjectDictionary.h"
#include "data/serialization/JsonSerializer.h"

namespace Vesk::Saving::JsonDataStorageUtils
{

/// A fresh settings object of the shared form (`AJsonDataStorage::CreateJsonSerializerSettings`).
Serialization::JsonSerializerSettings CreateSerializerSettings();
/// The shared serializer.
std::shared_ptr<Serialization::JsonSerializer> GetJsonSerializer();

namespace Detail
{
/// How a call reports members that its target lacks, while `AJsonDataStorage::WarnAboutMissingMember` is on.
enum class MissingMemberReport
{
    /// As the warning "[JsonDataStorageUtils] <message>".
    Warning,
    /// As an exception report.
    Exception,
};
/// The options of a call: the dictionary as call state, the declared root type, indentation, and the missing-member
/// reporter while the warning is on (the member is then skipped and reading goes on).
Serialization::JsonCallOptions CallOptions(std::shared_ptr<ScriptableObjectDictionary> dictionary,
                                           std::optional<std::type_index> type = std::nullopt, bool indented = false,
                                           MissingMemberReport report = MissingMemberReport::Warning);
/// True for the failure of a member the target lacks ("Could not find member ...").
bool IsMissingMemberFailure(const std::exception& exception);
/// Logs that failure as the warning "[JsonDataStorageUtils] <message>".
void WarnMissingMember(const std::exception& exception);
} // namespace Detail

/// The text of `target` (written against `type` when given: a reference of another class then carries "$type").
template <class T>
std::string Serialize(const T& target, std::optional<std::type_index> type = std::nullopt, bool indented = false)
{
    return GetJsonSerializer()->Serialize(target, Detail::CallOptions(nullptr, type, indented));
}

/// Serialize with `customSODictionary` translating asset references for this call only.
template <class T>
std::string Serialize(const T& target, std::shared_ptr<ScriptableObjectDictionary> customSODictionary,
                      std::optional<std::type_index> type = std::nullopt, bool indented = false)
{
    return GetJsonSerializer()->Serialize(target, Detail::CallOptions(std::move(customSODictionary), type, indented));
}

/// A new T read from `data`. Reading errors pass on.
template <class T> T Deserialize(std::string_view data)
{
    return GetJsonSerializer()->Deserialize<T>(data, Detail::CallOptions(nullptr));
}

/// A new object of registered type `type` read from `data`, as a T (a `Ptr` of a base of `type`).
template <class T> T Deserialize(std::string_view data, std::type_index type)
{
    static_assert(Serialization::Detail::IsPtr<T>, "a run-time type is read into a Ptr");
    return GetJsonSerializer()->Deserialize<T>(data, Detail::CallOptions(nullptr, type));
}

/// A new object of registered type `type` read from `data`.
Engine::Ptr<Engine::Object> Deserialize(std::string_view data, std::type_index type);

/// Populates `target` from `data` and answers it: members the text does not name keep their values.
template <class T> T& Populate(std::string_view data, T& target)
{
    GetJsonSerializer()->Populate(data, target, Detail::CallOptions(nullptr));
    return target;
}

/// Populates `target` from parsed JSON; with the missing-member warning on, each missing member is reported as an
/// exception and skipped.
template <class TJToken, class T>
requires std::same_as<TJToken, Engine::Json>
T& Populate(const TJToken& json, T& target)
{
    GetJsonSerializer()->PopulateFromJson(
        json, target, Detail::CallOptions(nullptr, std::nullopt, false, Detail::MissingMemberReport::Exception));
    return target;
}

namespace Detail
{
/// Parses `data` (reading errors pass on) and runs `read` on it with the shared serializer; false, with the warning
/// logged, when a member the target lacks failed it. Other failures pass on.
template <class F> bool TryRead(std::string_view data, F&& read)
{
    const auto serializer = GetJsonSerializer();
    const Engine::Json json = serializer->Parse(data);
    try
    {
        read(*serializer, json);
        return true;
    }
    catch (const Serialization::JsonSerializationException& exception)
    {
        if (!IsMissingMemberFailure(exception))
            throw;
        WarnMissingMember(exception);
        return false;
    }
}
} // namespace Detail

/// Reads a new T from `data` into `result`; false (result reset) when a member the target lacks failed the read.
/// Malformed text and other failures are not caught: they reach the caller.
template <class T>
bool TryDeserialize(std::string_view data, T& result,
                    std::shared_ptr<ScriptableObjectDictionary> customSODictionary = nullptr)
{
    const bool read =
        Detail::TryRead(data, [&](const Serialization::JsonSerializer& serializer, const Engine::Json& json) {
            result = serializer.FromJson<T>(json, Detail::CallOptions(std::move(customSODictionary)));
        });
    if (!read)
        result = T{};
    return read;
}

/// TryDeserialize of an object of registered type `type`, as a T (a `Ptr` of a base of `type`).
template <class T>
bool TryDeserialize(std::string_view data, std::type_index type, T& result,
                    std::shared_ptr<ScriptableObjectDictionary> customSODictionary = nullptr)
{
    static_assert(Serialization::Detail::IsPtr<T>, "a run-time type is read into a Ptr");
    const bool read =
        Detail::TryRead(data, [&](const Serialization::JsonSerializer& serializer, const Engine::Json& json) {
            result = serializer.FromJson<T>(json, Detail::CallOptions(std::move(customSODictionary), type));
        });
    if (!read)
        result = nullptr;
    return read;
}

/// Populates `result` from `data`; false when a member the target lacks failed the read. Other failures reach the
/// caller.
template <class T>
bool TryPopulate(std::string_view data, T& result,
                 std::shared_ptr<ScriptableObjectDictionary> customSODictionary = nullptr)
{
    return Detail::TryRead(data, [&](const Serialization::JsonSerializer& serializer, const Engine::Json& json) {
        serializer.PopulateFromJson(json, result, Detail::CallOptions(std::move(customSODictionary)));
    });
}

/// The string value of the first member named `propertyName` anywhere in `data` (text order, any depth), read
/// without building the document; members of that name holding other kinds are passed over. None when there is
/// none. JsonReaderException for text that breaks before it is found.
std::optional<std::string> PreloadStringValue(std::string_view data, std::string_view propertyName);

} // namespace Vesk::Saving::JsonDataStorageUtils
