/*
 * Puts the word generator, the base of its generation sets and the three concrete sets into a type
 * registry, under the full names that authored assets give as their `$type`.
 */
#include "utils/wordgenerator/WordGeneratorTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "utils/wordgenerator/MultiGenerationSet.h"
#include "utils/wordgenerator/RandomNumberSet.h"
#include "utils/wordgenerator/SyllableSet.h"
#include "utils/wordgenerator/WordGenerator.h"

namespace Vesk::Utils::WordGenerating
{

void RegisterWordGeneratorTypes(Engine::TypeRegistry& types)
{
    types.Register<WordGenerator>("Vesk.Utils.WordGenerating.WordGenerator").Base<Engine::ScriptableObject>().Factory();
    // Has no factory, unlike the three sets below that name it as their base, so an asset picks
    // one of those.
    types.Register<AWordGenerationSet>("Vesk.Utils.WordGenerating.AWordGenerationSet")
        .Base<Core::Data::EnhancedScriptableObject>();
    types.Register<SyllableSet>("Vesk.Utils.WordGenerating.SyllableSet").Base<AWordGenerationSet>().Factory();
    types.Register<RandomNumberSet>("Vesk.Utils.WordGenerating.RandomNumberSet").Base<AWordGenerationSet>().Factory();
    types.Register<MultiGenerationSet>("Vesk.Utils.WordGenerating.MultiGenerationSet")
        .Base<AWordGenerationSet>()
        .Factory();
}

} // namespace Vesk::Utils::WordGenerating
