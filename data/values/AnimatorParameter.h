#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/json/JsonFwd.h"

namespace Engine
{
class AssetLoadContext;
} // namespace Engine

namespace Vesk::DataStructures
{

/// The hash of an animation-controller parameter name, filled in by the editor from the parameter's name.
class AnimatorParameter
{
public:
    /// A parameter whose editor starts from `defaultParameterName`; the hash stays 0 until the editor fills it.
    explicit AnimatorParameter(std::string defaultParameterName = "ParameterName")
        : _defaultParameterName(std::move(defaultParameterName))
    {
    }

    /// The name the editor starts from.
    const std::string& DefaultParameterName() const { return _defaultParameterName; }
    /// The parameter's hash (implicit conversion to it).
    operator int32_t() const { return AnimatorHash; }

    /// Reads the asset form {"AnimatorHash": <int>}.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);

    /// The parameter name's hash.
    int32_t AnimatorHash = 0;

private:
    std::string _defaultParameterName;
};

} // namespace Vesk::DataStructures
