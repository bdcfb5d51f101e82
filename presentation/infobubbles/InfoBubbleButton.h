/*
 * Gives the base button a fixed definition, so each tap that opens a bubble shows the same
 * content.
 */
#pragma once

#include "presentation/infobubbles/AInfoBubbleButton.h"
#include "presentation/infobubbles/InfoBubbleDefinition.h"

namespace Vesk::InfoBubbles
{

/// A button showing one authored definition ("_Definition").
class InfoBubbleButton : public AInfoBubbleButton
{
public:
    Engine::Ptr<InfoBubbleDefinition> m_Definition;

    bool TryGetBubbleDefinition(Engine::Ptr<IInfoBubbleDefinition>& definition) override
    {
        // Written even when unset, so the caller never keeps an earlier value.
        definition = m_Definition;
        return definition != nullptr;
    }
};

} // namespace Vesk::InfoBubbles
