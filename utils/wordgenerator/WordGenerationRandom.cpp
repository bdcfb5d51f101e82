/*
 * Returns a reference, not a copy: to the caller's own pointer, which must outlive its use, or to
 * one shared engine source made on first call.
 */
#include "utils/wordgenerator/WordGenerationRandom.h"

#include "utils/random/EngineRandom.h"

namespace Vesk::Utils::WordGenerating::Detail
{

const std::shared_ptr<Helpers::Random::IRandom>& SourceOrEngine(const std::shared_ptr<Helpers::Random::IRandom>& random)
{
    static const std::shared_ptr<Helpers::Random::IRandom> engine = std::make_shared<Helpers::Random::EngineRandom>();
    return random ? random : engine;
}

} // namespace Vesk::Utils::WordGenerating::Detail
