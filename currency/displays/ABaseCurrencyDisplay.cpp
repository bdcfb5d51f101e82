/*
 * Paints one currency onto UI elements: two labels, a list of graphics and a list of images.
 * UpdateVisual asks the derived class for its currency through CurrencyDefinition() and reads
 * everything from it, so a derived class must have stored a new currency before calling it.
 * Showing the view repeats the whole pass.
 */
#include "currency/displays/ABaseCurrencyDisplay.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Vesk::CurrencySystem::View
{

void ABaseCurrencyDisplay::UpdateVisual()
{
    const Engine::Ptr<ABaseCurrencyDefinition> definition = CurrencyDefinition();
    // Without a live currency only the texts are replaced; graphics and images keep the colours
    // and sprites they had.
    if (!Engine::IsAlive(definition))
    {
        SetLabelText(m_TitleText, UNKNOWN_TEXT);
        SetLabelText(m_DescriptionText, UNKNOWN_TEXT);
        return;
    }
    for (const GraphicColorElement& element : m_UpdatedGraphicColors)
    {
        const Engine::Ptr<Engine::Graphic> target = element.Target();
        if (!element.Enabled() || !Engine::IsAlive(target) || !element.VisualId())
            continue;
        Engine::Color color;
        // An id the currency has no colour for leaves the graphic's present colour in place;
        // sprites below work the same way.
        if (definition->TryGetColor(element.VisualId(), color))
            target->SetColor(color);
    }
    for (const ImageSpriteElement& element : m_UpdatedImageSprites)
    {
        const Engine::Ptr<Engine::Image> target = element.Target();
        if (!element.Enabled() || !Engine::IsAlive(target) || !element.VisualId())
            continue;
        ICurrencySkin::SpritePtr sprite;
        if (definition->TryGetSprite(element.VisualId(), sprite))
            target->SetSprite(sprite);
    }
    SetLabelText(m_TitleText, definition->CurrencyTitle());
    SetLabelText(m_DescriptionText, definition->CurrencyDescription());
}

void ABaseCurrencyDisplay::OnShow()
{
    Vesk::View::AViewBehaviour::OnShow();
    UpdateVisual();
}

void ABaseCurrencyDisplay::SetLabelText(const LabelField& label, const std::string& text)
{
    // A label toggled off is left alone, so it keeps its old text instead of being cleared.
    if (!label.IsToggled())
        return;
    if (const Engine::Ptr<Engine::Text> target = label.Field().lock(); Engine::IsAlive(target))
        target->SetText(text);
}

} // namespace Vesk::CurrencySystem::View
