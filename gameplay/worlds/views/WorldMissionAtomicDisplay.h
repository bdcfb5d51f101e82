#pragma once

#include "gameplay/worlds/WorldInstance.h"
#include "ui/widgets/atomicdisplays/AChildAtomicDisplay.h"

namespace Engine
{
class RichTextLabel;
} // namespace Engine

namespace Vesk::CustomUI
{
class ABasicProgressBarDisplay;
} // namespace Vesk::CustomUI

namespace Cogfront
{

/// Shows the mission progress inside a world: the number of the mission to play, the world's mission count and a
/// bar filled by the missions before the current one. Each part is optional.
class WorldMissionAtomicDisplay : public Vesk::CustomUI::AChildAtomicDisplay<WorldInstance>
{
public:
    void SetCurrentMissionNumberText(Engine::Ptr<Engine::RichTextLabel> label)
    {
        m_CurrentMissionNumberText = std::move(label);
    }
    void SetTotalMissionNumberText(Engine::Ptr<Engine::RichTextLabel> label)
    {
        m_TotalMissionNumberText = std::move(label);
    }
    void SetProgressBar(Engine::Ptr<Vesk::CustomUI::ABasicProgressBarDisplay> bar) { m_ProgressBar = std::move(bar); }

protected:
    void DisplayTargetType(const Engine::Ptr<WorldInstance>& target) override;

private:
    Engine::Ptr<Engine::RichTextLabel> m_CurrentMissionNumberText;
    Engine::Ptr<Engine::RichTextLabel> m_TotalMissionNumberText;
    Engine::Ptr<Vesk::CustomUI::ABasicProgressBarDisplay> m_ProgressBar;
};

} // namespace Cogfront
