/*
 * Lays out a bar's fill by moving the anchors of its rect within the parent. Setting the amount
 * stores it and runs UpdateFill, whereas reading fields or setting the direction only stores
 * values, which show at the next UpdateFill.
 */
#include "ui/widgets/progressbars/AnchoredProgressBarFill.h"

#include <algorithm>
#include <cmath>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/RectTransform.h"
#include "ui/EnumArguments.h"

namespace Vesk::CustomUI
{

void AnchoredProgressBarFill::FillAmount(float fillAmount)
{
    _fillAmount = fillAmount;
    UpdateFill();
}

void AnchoredProgressBarFill::UpdateFill()
{
    // Not a number would spread into every anchor; it shows as empty.
    const float fill = std::isnan(_fillAmount) ? 0.0f : std::clamp(_fillAmount, 0.0f, 1.0f);
    Engine::Vector2 anchorMin;
    Engine::Vector2 anchorMax;
    switch (_fillDirection)
    {
    case BarFillDirection::LeftToRight:
        anchorMin = {0.0f, 0.0f};
        anchorMax = {fill, 1.0f};
        break;
    case BarFillDirection::RightToLeft:
        // The far edge stays fixed and the near one moves: a fill of 0.25 spans 0.75 to 1.
        anchorMin = {1.0f - fill, 0.0f};
        anchorMax = {1.0f, 1.0f};
        break;
    case BarFillDirection::BottomToTop:
        anchorMin = {0.0f, 0.0f};
        anchorMax = {1.0f, fill};
        break;
    case BarFillDirection::TopToBottom:
        anchorMin = {0.0f, 1.0f - fill};
        anchorMax = {1.0f, 1.0f};
        break;
    default:
        // Throws before the rect is touched, so an unknown direction leaves the old layout in
        // place.
        UI::EnumArguments::ThrowOutOfRange("_fillDirection", static_cast<int64_t>(_fillDirection));
    }
    auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(transform());
    if (!rect)
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<AnchoredProgressBarFill>() + Name() + " is not on a UI rect");
        return;
    }
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    // Size and position together make the insets. With a centred pivot, left 10 and right 4 give a
    // width change of -14 and a shift of 3, so the edges move in by 10 and 4.
    rect->SetAnchoredPosition({(PaddingLeft - PaddingRight) / 2.0f, (PaddingBottom - PaddingTop) / 2.0f});
    rect->SetSizeDelta({-PaddingLeft - PaddingRight, -PaddingBottom - PaddingTop});
}

void AnchoredProgressBarFill::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_fillDirection", _fillDirection, Engine::AssetLoadContext::OutOfRange::FailsAssetOutOfRange);
    context.Read(fields, "PaddingLeft", PaddingLeft);
    context.Read(fields, "PaddingTop", PaddingTop);
    context.Read(fields, "PaddingRight", PaddingRight);
    context.Read(fields, "PaddingBottom", PaddingBottom);
    context.Read(fields, "_fillAmount", _fillAmount);
}

} // namespace Vesk::CustomUI
