/*
 * Puts a simple definition's title and description into two localized labels, and blanks both
 * labels when the bubble returns to its default state.
 */
#include "presentation/infobubbles/SimpleInfoBubbleController.h"

#include "presentation/infobubbles/InfoBubbleLabels.h"

namespace Vesk::InfoBubbles
{

void SimpleInfoBubbleController::SetDefaultState()
{
    AInfoBubbleController::SetDefaultState();
    InfoBubbleLabels::SetLabelText(m_TitleText, std::string());
    InfoBubbleLabels::SetLabelText(m_DescText, std::string());
}

// The definition must not be null, since both texts are read from it directly.
void SimpleInfoBubbleController::SetDefinition(const Engine::Ptr<SimpleInfoBubbleDefinition>& definition)
{
    InfoBubbleLabels::ShowReference(m_TitleText, definition->m_Title);
    InfoBubbleLabels::ShowReference(m_DescText, definition->m_Description);
}

} // namespace Vesk::InfoBubbles
