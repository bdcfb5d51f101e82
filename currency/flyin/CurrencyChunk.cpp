/*
 * Skins a pooled chunk from a currency definition and turns its amount into label text; SetAmount
 * needs SetCurrency to have run first, since it passes the stored definition to the display.
 */
#include "currency/flyin/CurrencyChunk.h"

#include <fmt/format.h>

namespace Vesk::CurrencyFlyIn
{

void CurrencyChunk::SetCurrency(const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& definition)
{
    _currencyDefinition = definition;
    // A null definition is stored, but the colours and sprites already shown stay.
    if (!definition)
        return;
    for (const auto& [graphic, colorID] : updatedGraphicColors)
    {
        Engine::Color color;
        if (graphic && colorID && definition->TryGetColor(colorID, color))
            graphic->SetColor(color);
    }
    for (const auto& [image, spriteID] : updatedImageSprites)
    {
        CurrencySystem::ICurrencySkin::SpritePtr sprite;
        if (image && spriteID && definition->TryGetSprite(spriteID, sprite))
            image->SetSprite(sprite);
    }
}

void CurrencyChunk::SetSprite(const Engine::Ptr<Engine::Sprite>& sprite)
{
    if (!icon)
        return;
    icon->SetEnabled(true);
    icon->SetSprite(sprite);
}

std::string CurrencyChunk::FormatWhole(double value)
{
    if (!std::isfinite(value))
        return fmt::format("{}", value);
    // Rounded before formatting because "{:.0f}" alone would turn 2.5 into "2"; -0.4 rounds to
    // -0.0 and must print "0".
    const double rounded = std::round(value);
    return fmt::format("{:.0f}", rounded == 0.0 ? 0.0 : rounded);
}

} // namespace Vesk::CurrencyFlyIn
