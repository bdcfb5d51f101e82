/*
 * Writes a source's name or description to a label, once the base class has cast the object to
 * that source; without a label nothing happens.
 */
#include "ui/widgets/atomicdisplays/TextAtomicDisplays.h"

#include "platform/ui/RichTextLabel.h"

namespace Vesk::CustomUI
{

void NameTextAtomicUI::DisplayTargetType(const Engine::Ptr<INameTextSource>& target)
{
    if (m_NameText != nullptr)
        m_NameText->SetText(target->Name());
}

void DescriptionTextAtomicUI::DisplayTargetType(const Engine::Ptr<IDescriptionTextSource>& target)
{
    if (m_DescriptionText != nullptr)
        m_DescriptionText->SetText(target->Description());
}

} // namespace Vesk::CustomUI
