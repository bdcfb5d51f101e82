#include "ui/widgets/progressbars/SpriteDeltaProgressBarView.h"

#include "ui/widgets/progressbars/SpriteBarFill.h"

namespace Vesk::CustomUI
{

void SpriteDeltaProgressBarView::SetMainFill(float fill)
{
    _currentMainFill = fill;
    SpriteBarFill::SetWidth(_MainFillRenderer, _MaxWidth, fill);
}

void SpriteDeltaProgressBarView::SetMainFillColor(Engine::Color color)
{
    SpriteBarFill::SetColor(_MainFillRenderer, color);
}

void SpriteDeltaProgressBarView::SetDeltaFill(float fill)
{
    _currentDeltaFill = fill;
    SpriteBarFill::SetWidth(_DeltaFillRenderer, _MaxWidth, fill);
}

void SpriteDeltaProgressBarView::SetDeltaFillColor(Engine::Color color)
{
    SpriteBarFill::SetColor(_DeltaFillRenderer, color);
}

bool SpriteDeltaProgressBarView::ValidatePivot(const Engine::Ptr<Engine::SpriteRenderer>& spriteRenderer)
{
    return SpriteBarFill::ValidatePivot(spriteRenderer);
}

void SpriteDeltaProgressBarView::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    SpriteBarFill::ReadMaxWidth(fields, context, "SpriteDeltaProgressBarView '" + Name() + "'", _MaxWidth);
}

} // namespace Vesk::CustomUI
