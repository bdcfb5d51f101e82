#include "ui/widgets/progressbars/SpriteBasicProgressBarDisplay.h"

#include "ui/widgets/progressbars/SpriteBarFill.h"

namespace Vesk::CustomUI
{

void SpriteBasicProgressBarDisplay::SetFill(float fill)
{
    SpriteBarFill::SetWidth(_FillSpriteRenderer, _MaxWidth, fill);
}

void SpriteBasicProgressBarDisplay::SetFillColor(Engine::Color color)
{
    SpriteBarFill::SetColor(_FillSpriteRenderer, color);
}

bool SpriteBasicProgressBarDisplay::ValidatePivot(const Engine::Ptr<Engine::SpriteRenderer>& spriteRenderer)
{
    return SpriteBarFill::ValidatePivot(spriteRenderer);
}

void SpriteBasicProgressBarDisplay::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    SpriteBarFill::ReadMaxWidth(fields, context, "SpriteBasicProgressBarDisplay '" + Name() + "'", _MaxWidth);
}

} // namespace Vesk::CustomUI
