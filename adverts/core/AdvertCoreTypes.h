#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Adverts
{

/// Registers the advert service, its sources, the mock source, the no-adverts condition and reward, the video
/// displays and buttons and the banner-sparing safe area.
void RegisterAdvertCoreTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Adverts
