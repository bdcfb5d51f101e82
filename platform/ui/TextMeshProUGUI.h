#pragma once

#include "platform/ui/Text.h"

namespace Engine
{

/// The rich text label the framework uses; the same data as `Text`, found also by `GetComponent<Text>`.
class TextMeshProUGUI final : public Text
{
};

} // namespace Engine
