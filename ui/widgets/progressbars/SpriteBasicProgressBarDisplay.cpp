/*
 * Connects the basic bar display to the shared sprite helpers, passing its own renderer and
 * maximum width. A new maximum width shows at the next `SetFill`, since neither setting nor
 * reading it redraws.
 */
#include "ui/widgets/progressbars/SpriteBasicProgressBarDisplay.h"

#include "ui/widgets/progressbars/SpriteBarFill.h"

namespace Vesk::CustomUI
{

void SpriteBasicProgressBarDisplay::SetFill(float fill)
{
    SpriteBarFill::SetWidth(m_FillSpriteRenderer, m_MaxWidth, fill);
}

void SpriteBasicProgressBarDisplay::SetFillColor(Engine::Color color)
{
    SpriteBarFill::SetColor(m_FillSpriteRenderer, color);
}

bool SpriteBasicProgressBarDisplay::ValidatePivot(const Engine::Ptr<Engine::SpriteRenderer>& spriteRenderer)
{
    return SpriteBarFill::ValidatePivot(spriteRenderer);
}

void SpriteBasicProgressBarDisplay::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // The type and object name are passed along to identify the bar in the error message.
    SpriteBarFill::ReadMaxWidth(fields, context, "SpriteBasicProgressBarDisplay '" + Name() + "'", m_MaxWidth);
}

} // namespace Vesk::CustomUI
