#pragma once

#include <string>
#include <vector>

#include "currency/model/ABaseCurrencyDefinition.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "presentation/visualpresets/VisualIDs.h"
#include "presentation/visualpresets/VisualSwitcherElement.h"
#include "utils/fields/ToggleableField.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class Text;
} // namespace Engine

namespace Vesk::CurrencySystem::View
{

/// A view of one currency: title and description labels and the colours and sprites of the currency's skin. The
/// skin is applied whenever the view is shown.
class ABaseCurrencyDisplay : public Vesk::View::AViewBehaviour
{
public:
    /// Shown as title and description while no currency is set.
    static constexpr const char* UNKNOWN_TEXT = "N/A";

    /// A label used only while toggled on and set.
    using LabelField = Vesk::Utils::ToggleableField<Engine::Weak<Engine::Text>>;
    /// A graphic coloured by the skin's colour of the id.
    using GraphicColorElement = VisualPresets::VisualSwitcherElement<Engine::Graphic, VisualPresets::ColorVisualID>;
    /// An image given the skin's sprite of the id.
    using ImageSpriteElement = VisualPresets::VisualSwitcherElement<Engine::Image, VisualPresets::SpriteVisualID>;

    /// The currency shown (none when there is none).
    virtual Engine::Ptr<ABaseCurrencyDefinition> CurrencyDefinition() const = 0;
    /// Shows another currency.
    virtual void SetCurrencyDefinition(const Engine::Ptr<ABaseCurrencyDefinition>& definition) = 0;
    /// Applies the currency's skin: texts, colours and sprites ("N/A" texts without a currency).
    virtual void UpdateVisual();

    LabelField& TitleText() { return m_TitleText; }
    LabelField& DescriptionText() { return m_DescriptionText; }
    std::vector<GraphicColorElement>& UpdatedGraphicColors() { return m_UpdatedGraphicColors; }
    std::vector<ImageSpriteElement>& UpdatedImageSprites() { return m_UpdatedImageSprites; }

protected:
    /// Applies the skin.
    void OnShow() override;

    /// Writes `text` into the label when it is toggled on and set.
    static void SetLabelText(const LabelField& label, const std::string& text);

    LabelField m_TitleText;
    LabelField m_DescriptionText;
    std::vector<GraphicColorElement> m_UpdatedGraphicColors;
    std::vector<ImageSpriteElement> m_UpdatedImageSprites;
};

} // namespace Vesk::CurrencySystem::View
