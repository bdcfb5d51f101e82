#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Consent
{

/// Registers the consent flow, its dialogs and the privacy button.
void RegisterConsentTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Consent
