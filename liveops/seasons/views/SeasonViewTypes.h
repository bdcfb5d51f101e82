#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Seasonality::Views
{

/// Registers the season screens: controllers and components, filters, the module condition, the timed-module view
/// and the season reminders (with the local-notification bases when nothing registered them yet).
void RegisterSeasonViewTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Seasonality::Views
