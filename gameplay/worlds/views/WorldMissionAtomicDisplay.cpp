/*
 * Writes a world's mission number, mission count and progress to whichever of the three widgets
 * are alive.
 */
#include "gameplay/worlds/views/WorldMissionAtomicDisplay.h"

#include <string>

#include "platform/ui/RichTextLabel.h"
#include "ui/widgets/progressbars/ABasicProgressBarDisplay.h"

namespace Cogfront
{

void WorldMissionAtomicDisplay::DisplayTargetType(const Engine::Ptr<WorldInstance>& target)
{
    const int32_t current = target->CurrentMissionIndex();
    const int32_t total = target->TotalMissionCount();
    // The casts prevent integer division, and a world without missions gets 0 instead of a
    // division by zero.
    if (Engine::IsAlive(m_ProgressBar))
        m_ProgressBar->SetFill(total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 0.0f);
    if (Engine::IsAlive(m_CurrentMissionNumberText))
        m_CurrentMissionNumberText->SetText(std::to_string(current + 1));
    if (Engine::IsAlive(m_TotalMissionNumberText))
        m_TotalMissionNumberText->SetText(std::to_string(total));
}

} // namespace Cogfront
