#pragma once

#include "platform/assets/ScriptableObject.h"
#include "utils/formatting/INumberFormatter.h"

namespace Vesk::Utils::NumberFormatting
{

/// Base of the authored formatter assets: designer settings behind INumberFormatter.
class ABaseNumberFormatterDefinition : public Engine::ScriptableObject, public INumberFormatter
{
public:
    using INumberFormatter::FormatValue;
};

} // namespace Vesk::Utils::NumberFormatting
