#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

#include "data/serialization/JsonErrorEventArgs.h"
#include "data/serialization/JsonSerializerSettings.h"

namespace Vesk::Serialization
{

class JsonSerializationException;

/// What one call of the serializer changes for itself only: the shared serializer's settings stay untouched, so
/// concurrent calls (a background save) never see each other's switches.
struct JsonCallOptions
{
    /// The declared type of a root reference: a "$type" is written when the object's class differs, and reading
    /// creates this type (or the one "$type" names, when assignable). Without it the root's own class is written bare
    /// and reading creates the root's static type.
    std::optional<std::type_index> DeclaredType;
    /// Replaces the settings' formatting for this call.
    std::optional<Serialization::Formatting> FormattingOverride;
    /// Replaces the settings' missing-member handling for this call.
    std::optional<Serialization::MissingMemberHandling> MissingMemberHandlingOverride;
    /// With missing-member handling "error": told about each missing member, which is then skipped instead of
    /// failing the read.
    std::function<void(const JsonSerializationException&)> MissingMemberReporter;
    /// Called for each failure while reading, after the settings' error handlers, for this call only: the shared
    /// serializer's handlers stay untouched, so a background save never runs another reader's handler.
    std::function<void(JsonErrorEventArgs&)> ErrorHandler;
    /// Starts the call with the definition converters switched off for one query.
    bool DisableDefinitionConvertersOnce = false;
    /// Objects that converters of this call look up by type (`JsonSerializationContext::State<T>`).
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> State;

    /// Adds an object for the converters of this call; a later one of the same type wins.
    template <class T> JsonCallOptions& WithState(std::shared_ptr<T> state)
    {
        State.emplace_back(typeid(T), std::static_pointer_cast<void>(std::move(state)));
        return *this;
    }
};

} // namespace Vesk::Serialization
