#pragma once

namespace Engine
{
class TypeRegistry;
}

namespace Vesk::Presentation
{

/// Registers the localized views and fonts, the red-dot holders and views, the dynamic sprite display and the
/// render tools' components (the visual presets have their own registration).
void RegisterPresentationTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Presentation
