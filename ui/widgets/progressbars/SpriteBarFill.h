#pragma once

// What the sprite-drawn bars share: the width fill, the pivot check and the authored maximum width.

#include <string>

#include "platform/json/JsonFwd.h"
#include "platform/math/Color.h"
#include "platform/object/Object.h"

namespace Engine
{
class AssetLoadContext;
class SpriteRenderer;
} // namespace Engine

namespace Vesk::CustomUI::SpriteBarFill
{

/// Sets the renderer's drawn width to `maxWidth` × `fill`, its height unchanged; nothing for a missing renderer.
void SetWidth(const Engine::Ptr<Engine::SpriteRenderer>& renderer, float maxWidth, float fill);
/// Colours the renderer; nothing for a missing one.
void SetColor(const Engine::Ptr<Engine::SpriteRenderer>& renderer, Engine::Color color);
/// True when the renderer or its sprite is missing, or when the sprite's pivot is not (0, 0.5).
bool ValidatePivot(const Engine::Ptr<Engine::SpriteRenderer>& spriteRenderer);
/// Reads "_MaxWidth"; a negative or non-finite width is logged (naming `owner`) and the old one kept.
void ReadMaxWidth(const Engine::Json& fields, Engine::AssetLoadContext& context, const std::string& owner,
                  float& maxWidth);

} // namespace Vesk::CustomUI::SpriteBarFill
