#pragma once

#include <string_view>

#include "platform/json/JsonFwd.h"
#include "platform/math/Color32.h"

namespace Engine
{
class AssetLoadContext;
}

namespace Vesk::CustomUI::GradientFieldReading
{

/// Reads {"r", "g", "b", "a"} of 0 to 255 (a missing channel keeps its value); false, unchanged and an error
/// reported when a channel is out of range.
bool ReadColor32(Engine::AssetLoadContext& context, const Engine::Json& fields, std::string_view key,
                 Engine::Color32& out);

} // namespace Vesk::CustomUI::GradientFieldReading
