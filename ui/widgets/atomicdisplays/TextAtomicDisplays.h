#pragma once

// The text atomic displays: a source's name or description in a label, and toggles for whether it has them.

#include "ui/widgets/atomicdisplays/AAvailableToggleAtomicUI.h"
#include "ui/widgets/atomicdisplays/AChildAtomicDisplay.h"
#include "ui/widgets/atomicdisplays/AtomicDisplaySources.h"

namespace Engine
{
class RichTextLabel;
}

namespace Vesk::CustomUI
{

/// Shows a name source's name in its label.
class NameTextAtomicUI : public AChildAtomicDisplay<INameTextSource>
{
public:
    /// The label written; null for none.
    const Engine::Ptr<Engine::RichTextLabel>& NameText() const { return m_NameText; }
    void SetNameText(Engine::Ptr<Engine::RichTextLabel> label) { m_NameText = std::move(label); }

protected:
    void DisplayTargetType(const Engine::Ptr<INameTextSource>& target) override;

private:
    Engine::Ptr<Engine::RichTextLabel> m_NameText;
};

/// Shows a description source's description in its label.
class DescriptionTextAtomicUI : public AChildAtomicDisplay<IDescriptionTextSource>
{
public:
    /// The label written; null for none.
    const Engine::Ptr<Engine::RichTextLabel>& DescriptionText() const { return m_DescriptionText; }
    void SetDescriptionText(Engine::Ptr<Engine::RichTextLabel> label) { m_DescriptionText = std::move(label); }

protected:
    void DisplayTargetType(const Engine::Ptr<IDescriptionTextSource>& target) override;

private:
    Engine::Ptr<Engine::RichTextLabel> m_DescriptionText;
};

/// Switches its toggle on for objects with a name.
class NameTextAvailabilityAtomicUI : public AAvailableToggleAtomicUI<INameTextSource>
{
};

/// Switches its toggle on for objects with a description.
class DescriptionTextAvailabilityAtomicUI : public AAvailableToggleAtomicUI<IDescriptionTextSource>
{
};

} // namespace Vesk::CustomUI
