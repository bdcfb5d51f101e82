#pragma once

#include <string_view>

#include "platform/math/Color.h"
#include "platform/object/Object.h"

namespace Engine
{
class Renderer;
class Texture;
} // namespace Engine

/// Per-renderer material values without new materials, through one shared property block.
namespace Vesk::Render::RendererHelper
{

inline constexpr std::string_view DefaultColorPropertyName = "_Color";
inline constexpr std::string_view DefaultTexPropertyName = "_MainTex";

/// Sets one colour of the renderer's property block, keeping its other values.
void SetPerRendererColor(const Engine::Ptr<Engine::Renderer>& renderer, Engine::Color color,
                         std::string_view propertyName = DefaultColorPropertyName);
/// Sets the renderer's "_MainTex" in its property block, keeping its other values.
void SetPerRendererTexture(const Engine::Ptr<Engine::Renderer>& renderer, const Engine::Ptr<Engine::Texture>& texture);

} // namespace Vesk::Render::RendererHelper
