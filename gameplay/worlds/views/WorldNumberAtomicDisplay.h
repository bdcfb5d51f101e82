#pragma once

#include "gameplay/worlds/WorldInstance.h"
#include "ui/widgets/atomicdisplays/AChildAtomicDisplay.h"

namespace Engine
{
class RichTextLabel;
} // namespace Engine

namespace Cogfront
{

/// Shows a world's number (its index + 1).
class WorldNumberAtomicDisplay : public Vesk::CustomUI::AChildAtomicDisplay<WorldInstance>
{
public:
    /// The label written; null for none.
    const Engine::Ptr<Engine::RichTextLabel>& NumberText() const { return m_NumberText; }
    void SetNumberText(Engine::Ptr<Engine::RichTextLabel> label) { m_NumberText = std::move(label); }

protected:
    void DisplayTargetType(const Engine::Ptr<WorldInstance>& target) override;

private:
    Engine::Ptr<Engine::RichTextLabel> m_NumberText;
};

} // namespace Cogfront
