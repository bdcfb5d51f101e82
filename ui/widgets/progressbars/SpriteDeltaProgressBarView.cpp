/*
 * Draws the main and the delta fill of a bar through the shared sprite helpers. Both parts use one
 * maximum width, so equal fills come out equally wide.
 */
#include "ui/widgets/progressbars/SpriteDeltaProgressBarView.h"

#include "ui/widgets/progressbars/SpriteBarFill.h"

namespace Vesk::CustomUI
{

void SpriteDeltaProgressBarView::SetMainFill(float fill)
{
    // Stored apart from the renderer, so `GetMainFill` returns this value even when no renderer is
    // set and nothing is drawn.
    _currentMainFill = fill;
    SpriteBarFill::SetWidth(m_MainFillRenderer, m_MaxWidth, fill);
}

void SpriteDeltaProgressBarView::SetMainFillColor(Engine::Color color)
{
    SpriteBarFill::SetColor(m_MainFillRenderer, color);
}

void SpriteDeltaProgressBarView::SetDeltaFill(float fill)
{
    // Kept as given; the width cannot stand in for it, because with a maximum width of 0 the fill
    // could not be worked back.
    _currentDeltaFill = fill;
    SpriteBarFill::SetWidth(m_DeltaFillRenderer, m_MaxWidth, fill);
}

void SpriteDeltaProgressBarView::SetDeltaFillColor(Engine::Color color)
{
    SpriteBarFill::SetColor(m_DeltaFillRenderer, color);
}

bool SpriteDeltaProgressBarView::ValidatePivot(const Engine::Ptr<Engine::SpriteRenderer>& spriteRenderer)
{
    return SpriteBarFill::ValidatePivot(spriteRenderer);
}

void SpriteDeltaProgressBarView::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    SpriteBarFill::ReadMaxWidth(fields, context, "SpriteDeltaProgressBarView '" + Name() + "'", m_MaxWidth);
}

} // namespace Vesk::CustomUI
