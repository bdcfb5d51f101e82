/*
 * Writes the world's number to its label, or does nothing when the label is missing or destroyed.
 */
#include "gameplay/worlds/views/WorldNumberAtomicDisplay.h"

#include <string>

#include "platform/ui/RichTextLabel.h"

namespace Cogfront
{

void WorldNumberAtomicDisplay::DisplayTargetType(const Engine::Ptr<WorldInstance>& target)
{
    if (Engine::IsAlive(m_NumberText))
        m_NumberText->SetText(std::to_string(target->WorldNumber()));
}

} // namespace Cogfront
