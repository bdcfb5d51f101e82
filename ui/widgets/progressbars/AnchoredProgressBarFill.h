#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/object/EnumRange.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::CustomUI
{

/// Fills a bar by the anchors of its UI rect: the rect spans the filled part of its parent along one direction,
/// keeping the paddings inside it.
class AnchoredProgressBarFill : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    enum class BarFillDirection
    {
        LeftToRight = 0,
        RightToLeft = 1,
        BottomToTop = 2,
        TopToBottom = 3,
    };

    float FillAmount() const { return _fillAmount; }
    /// Stores the amount as given and lays the rect out again.
    void FillAmount(float fillAmount);
    /// Lays the rect out for the amount (clamped to 0..1). ArgumentOutOfRangeException for an unknown direction.
    void UpdateFill();

    BarFillDirection FillDirection() const { return _fillDirection; }
    void SetFillDirection(BarFillDirection direction) { _fillDirection = direction; }
    /// Paddings in UI units.
    float PaddingLeft = 0.0f;
    float PaddingTop = 0.0f;
    float PaddingRight = 0.0f;
    float PaddingBottom = 0.0f;

    /// Reads "_fillDirection", "PaddingLeft", "PaddingTop", "PaddingRight", "PaddingBottom" and "_fillAmount".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    BarFillDirection _fillDirection = BarFillDirection::LeftToRight;
    float _fillAmount = 0.0f;
};

} // namespace Vesk::CustomUI

template <> struct Engine::EnumRange<Vesk::CustomUI::AnchoredProgressBarFill::BarFillDirection>
{
    static constexpr Vesk::CustomUI::AnchoredProgressBarFill::BarFillDirection First =
        Vesk::CustomUI::AnchoredProgressBarFill::BarFillDirection::LeftToRight;
    static constexpr Vesk::CustomUI::AnchoredProgressBarFill::BarFillDirection Last =
        Vesk::CustomUI::AnchoredProgressBarFill::BarFillDirection::TopToBottom;
};
