#pragma once

#include <string>
#include <string_view>

#include "platform/json/JsonFwd.h"

namespace Engine
{
class AssetLoadContext;
}

namespace Vesk::CustomUI::ProgressRange
{

/// Reads the range {"x": min, "y": max} under `key`. A reversed or non-finite range would make every clamp
/// meaningless: it is logged as `error` + ", keeping <min>..<max>" and the range already set stays.
void Read(const Engine::Json& fields, std::string_view key, Engine::AssetLoadContext& context, const std::string& error,
          float& min, float& max);

} // namespace Vesk::CustomUI::ProgressRange
