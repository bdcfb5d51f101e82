#pragma once

#include "platform/json/JsonFwd.h"
#include "platform/object/Object.h"
#include "utils/wordgenerator/AWordGenerationSet.h"

namespace Engine
{
class AssetLoadContext;
} // namespace Engine

namespace Vesk::Utils::WordGenerating
{

/// One place of a rule: it may contribute one part drawn from its set.
class WordGenerationUnit : public Engine::Object
{
public:
    /// The set the part comes from ("_GenerationSet").
    Engine::Ptr<AWordGenerationSet> m_GenerationSet;
    /// The chance that the unit contributes ("_ChanceToUse").
    float m_ChanceToUse = 0.5f;

    /// The set.
    const Engine::Ptr<AWordGenerationSet>& GenerationSet() const { return m_GenerationSet; }
    /// The chance that the unit contributes.
    float ChanceToUse() const { return m_ChanceToUse; }

    /// Resets the set's run-time state, when there is a set.
    void ResetState();

    /// Reads the unit's fields from its object in the owning asset.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);
};

} // namespace Vesk::Utils::WordGenerating
