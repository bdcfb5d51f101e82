#pragma once

#include "platform/localization/LocalizeStringEvent.h"
#include "presentation/infobubbles/AInfoBubbleController.h"
#include "presentation/infobubbles/SimpleInfoBubbleDefinition.h"

namespace Vesk::InfoBubbles
{

/// A bubble with a localized title and description.
class SimpleInfoBubbleController : public AInfoBubbleController<SimpleInfoBubbleDefinition>
{
public:
    /// The title's and the description's localized texts ("_TitleText", "_DescText").
    Engine::Ptr<Engine::LocalizeStringEvent> m_TitleText;
    Engine::Ptr<Engine::LocalizeStringEvent> m_DescText;

    /// Also empties both texts.
    void SetDefaultState() override;

protected:
    void SetDefinition(const Engine::Ptr<SimpleInfoBubbleDefinition>& definition) override;
};

} // namespace Vesk::InfoBubbles
