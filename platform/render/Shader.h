#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine
{

/// The engine's shader property ids: one number per property name for the whole process, so that materials and
/// property blocks can be addressed without comparing names on every call.
class Shader
{
public:
    /// The id of the property `name`; the same name always gives the same id, different names different ids.
    static int32_t PropertyToID(std::string_view name);
    /// The name an id was made from; empty for an id that `PropertyToID` never gave.
    static std::string PropertyName(int32_t id);
};

} // namespace Engine
