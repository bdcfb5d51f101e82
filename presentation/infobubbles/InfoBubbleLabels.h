#pragma once

#include <string>

#include "platform/localization/LocalizeStringEvent.h"
#include "presentation/localization/LocalizedString.h"

/// The localized texts of the framework's bubbles.
namespace Vesk::InfoBubbles::InfoBubbleLabels
{

/// Writes `text` into the component's label; nothing without a component or a label.
void SetLabelText(const Engine::Ptr<Engine::LocalizeStringEvent>& localize, const std::string& text);
/// Shows `reference` through the component; a missing or empty reference leaves the label empty.
void ShowReference(const Engine::Ptr<Engine::LocalizeStringEvent>& localize,
                   Engine::Ptr<Engine::LocalizedStringReference> reference);

} // namespace Vesk::InfoBubbles::InfoBubbleLabels
