#pragma once

#include <memory>
#include <string>

#include "core/definitions/EnhancedScriptableObject.h"
#include "utils/random/IRandom.h"

namespace Vesk::Utils::WordGenerating
{

/// An authored source of word parts: syllables, numbers, or a weighted choice among other sets. Wherever no
/// random source is given, the draws come from the engine's global generator.
class AWordGenerationSet : public Core::Data::EnhancedScriptableObject
{
public:
    /// The set's name in editor titles ("_Identifier").
    std::string m_Identifier;

    /// The set's name, or "UnnamedRule" when it has none.
    std::string Identifier() const;

    /// One random part drawn from `random` (the engine's global generator when missing).
    virtual std::string GetRandomWordPart(const std::shared_ptr<Helpers::Random::IRandom>& random) = 0;
    /// Drops the set's run-time state; nothing here.
    virtual void ResetState() {}

    /// The cached preview part; a new one (or "Undefined" when the part is empty) when forced or none is cached.
    std::string GetExample(bool forceRefresh, const std::shared_ptr<Helpers::Random::IRandom>& random);

    /// Reads "_Identifier".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Resets the run-time state when the asset is disabled.
    void PlayModeEnded() override;

private:
    std::string _exampleCache;
};

} // namespace Vesk::Utils::WordGenerating
