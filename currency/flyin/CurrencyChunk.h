#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "currency/displays/CurrencyDisplay.h"
#include "currency/model/ABaseCurrencyDefinition.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichTextLabel.h"

namespace Vesk::CurrencyFlyIn
{

/// One flying currency icon: shows a currency's skin and the amount it carries.
class CurrencyChunk : public Engine::MonoBehaviour
{
public:
    using ColorID = CurrencySystem::ABaseCurrencyDefinition::ColorID;
    using SpriteID = CurrencySystem::ABaseCurrencyDefinition::SpriteID;

    /// The amount label (optional).
    Engine::Ptr<Engine::RichTextLabel> valueText;
    /// Shows the amount under the chunk's currency instead of the label (optional).
    Engine::Ptr<CurrencySystem::View::CurrencyDisplay> m_CurrencyDisplay;
    /// The icon.
    Engine::Ptr<Engine::Image> icon;
    /// Graphics coloured by the currency's colour of each visual ID.
    std::vector<std::pair<Engine::Ptr<Engine::Graphic>, ColorID>> updatedGraphicColors;
    /// Images given the currency's sprite of each visual ID.
    std::vector<std::pair<Engine::Ptr<Engine::Image>, SpriteID>> updatedImageSprites;

    /// The currency shown.
    const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& CurrencyDefinition() const
    {
        return _currencyDefinition;
    }
    /// Same as SetCurrency.
    void SetCurrencyDefinition(const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& definition)
    {
        SetCurrency(definition);
    }
    /// Stores the currency and skins the listed graphics and images with the colours and sprites it has.
    void SetCurrency(const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& definition);
    /// Shows `value` on the currency display when there is one, else in the label as a whole number.
    template <class T> void SetAmount(T value)
    {
        if (m_CurrencyDisplay)
        {
            m_CurrencyDisplay->SetAmount<T>(_currencyDefinition, value);
            return;
        }
        if (!valueText)
            return;
        if constexpr (std::is_integral_v<T>)
            valueText->SetText(std::to_string(value));
        else
            valueText->SetText(FormatWhole(static_cast<double>(value)));
    }
    /// Enables the icon and shows `sprite` on it.
    void SetSprite(const Engine::Ptr<Engine::Sprite>& sprite);

    const Engine::Ptr<Engine::RichTextLabel>& ValueText() const { return valueText; }
    const Engine::Ptr<Engine::Image>& CurrencyImage() const { return icon; }

private:
    // Rounded half away from zero, as the label's "0" format does.
    static std::string FormatWhole(double value);

    Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition> _currencyDefinition;
};

} // namespace Vesk::CurrencyFlyIn
