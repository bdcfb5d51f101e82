/*
 * Drawing and loading helpers for bars whose fill is a sprite stretched from its left edge. They
 * keep no state: the caller passes in the renderer and its own maximum width.
 */
#include "ui/widgets/progressbars/SpriteBarFill.h"

#include <cmath>

#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace Vesk::CustomUI::SpriteBarFill
{

void SetWidth(const Engine::Ptr<Engine::SpriteRenderer>& renderer, float maxWidth, float fill)
{
    if (!Engine::IsAlive(renderer))
        return;
    // `fill` is not clamped here: a maximum of 4 and a fill of 1.5 give a width of 6.
    renderer->SetSize(Engine::Vector2(maxWidth * fill, renderer->size().y));
}

void SetColor(const Engine::Ptr<Engine::SpriteRenderer>& renderer, Engine::Color color)
{
    if (Engine::IsAlive(renderer))
        renderer->SetColor(color);
}

bool ValidatePivot(const Engine::Ptr<Engine::SpriteRenderer>& spriteRenderer)
{
    if (!Engine::IsAlive(spriteRenderer) || !spriteRenderer->sprite())
        return true;
    // The limit applies to the squared distance, so pivots within about 0.00001 of (0, 0.5) still
    // count as matching.
    return (spriteRenderer->sprite()->pivot() - Engine::Vector2(0.0f, 0.5f)).sqrMagnitude() >= 1e-10f;
}

void ReadMaxWidth(const Engine::Json& fields, Engine::AssetLoadContext& context, const std::string& owner,
                  float& maxWidth)
{
    // Read into a copy, so that a rejected value never reaches `maxWidth`.
    float width = maxWidth;
    if (!context.Read(fields, "_MaxWidth", width))
        return;
    if (std::isfinite(width) && width >= 0.0f)
        maxWidth = width;
    else
        VDEBUG_LOG_ERROR("Invalid _MaxWidth on " + owner + ", keeping " + std::to_string(maxWidth));
}

} // namespace Vesk::CustomUI::SpriteBarFill
