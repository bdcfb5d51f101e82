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

/// One set of a multi-set with its weight.
class WordGenerationPreset : public Engine::Object
{
public:
    /// The set (one, despite the name; "_RandomGenerationSets").
    Engine::Ptr<AWordGenerationSet> m_RandomGenerationSets;
    /// Its weight ("_Frequency").
    float m_Frequency = 1.0f;

    /// The set.
    const Engine::Ptr<AWordGenerationSet>& RandomGenerationSets() const { return m_RandomGenerationSets; }
    /// Its weight.
    float Frequency() const { return m_Frequency; }

    /// Reads the preset's fields from its object in the owning asset.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);
};

} // namespace Vesk::Utils::WordGenerating
