/*
 * Puts either plain text or a localized reference into a bubble's label, treating missing
 * components as nothing to do.
 */
#include "presentation/infobubbles/InfoBubbleLabels.h"

#include "platform/ui/Text.h"

namespace Vesk::InfoBubbles::InfoBubbleLabels
{

void SetLabelText(const Engine::Ptr<Engine::LocalizeStringEvent>& localize, const std::string& text)
{
    if (!Engine::IsAlive(localize.get()))
        return;
    Engine::Ptr<Engine::Text> label = localize->label();
    // Falls back to a text on the same object when the component names no label.
    if (label == nullptr)
        label = localize->GetComponent<Engine::Text>();
    if (Engine::IsAlive(label.get()))
        label->SetText(text);
}

void ShowReference(const Engine::Ptr<Engine::LocalizeStringEvent>& localize,
                   Engine::Ptr<Engine::LocalizedStringReference> reference)
{
    if (!Engine::IsAlive(localize.get()))
        return;
    if (reference == nullptr || reference->IsEmpty())
    {
        // The old reference goes first, then the text it left in the label is cleared.
        localize->SetStringReference(nullptr);
        SetLabelText(localize, std::string());
        return;
    }
    localize->SetStringReference(std::move(reference));
}

} // namespace Vesk::InfoBubbles::InfoBubbleLabels
