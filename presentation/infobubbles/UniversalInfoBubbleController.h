#pragma once

#include "platform/localization/LocalizeStringEvent.h"
#include "presentation/infobubbles/AInfoBubbleController.h"
#include "presentation/infobubbles/UniversalInfoBubbleDefinition.h"

namespace Vesk::InfoBubbles
{

/// A simple bubble's texts with the named parameters of the run-time definition's data.
class UniversalInfoBubbleController : public AInfoBubbleController<UniversalInfoBubbleDefinition>
{
public:
    /// The title's and the description's localized texts ("_Title", "_Description").
    Engine::Ptr<Engine::LocalizeStringEvent> m_Title;
    Engine::Ptr<Engine::LocalizeStringEvent> m_Description;

protected:
    /// Shows copies of the base definition's texts, so that the parameters stay with this bubble and never reach the
    /// authored definition that other bubbles share.
    void SetDefinition(const Engine::Ptr<UniversalInfoBubbleDefinition>& definition) override;
};

} // namespace Vesk::InfoBubbles
