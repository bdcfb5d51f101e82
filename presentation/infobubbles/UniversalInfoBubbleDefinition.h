#pragma once

#include "presentation/infobubbles/RuntimeInfoBubbleDefinition.h"
#include "presentation/infobubbles/SimpleInfoBubbleDefinition.h"
#include "presentation/infobubbles/UniversalInfoBubbleData.h"

namespace Vesk::InfoBubbles
{

/// A simple bubble's texts with named parameters.
class UniversalInfoBubbleDefinition
    : public RuntimeInfoBubbleDefinition<Engine::Ptr<UniversalInfoBubbleData>, SimpleInfoBubbleDefinition>
{
public:
    using RuntimeInfoBubbleDefinition::RuntimeInfoBubbleDefinition;
};

} // namespace Vesk::InfoBubbles
