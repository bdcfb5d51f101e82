/*
 * Supplies what the concrete sets share: a display name, a cached preview part and the reset at
 * the end of play.
 */
#include "utils/wordgenerator/AWordGenerationSet.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Utils::WordGenerating
{

std::string AWordGenerationSet::Identifier() const { return m_Identifier.empty() ? "UnnamedRule" : m_Identifier; }

std::string AWordGenerationSet::GetExample(bool forceRefresh, const std::shared_ptr<Helpers::Random::IRandom>& random)
{
    if (!forceRefresh && !_exampleCache.empty())
        return _exampleCache;
    std::string part = GetRandomWordPart(random);
    // Storing "Undefined" for an empty part keeps the cache non-empty, so a later unforced call
    // does not draw again.
    _exampleCache = part.empty() ? "Undefined" : std::move(part);
    return _exampleCache;
}

void AWordGenerationSet::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    EnhancedScriptableObject::ReadFields(fields, context);
    context.Read(fields, "_Identifier", m_Identifier);
}

void AWordGenerationSet::PlayModeEnded()
{
    // Virtual, so a derived set drops its own state before the base class finishes.
    ResetState();
    EnhancedScriptableObject::PlayModeEnded();
}

} // namespace Vesk::Utils::WordGenerating
