#pragma once

#include <vector>

#include "platform/object/Object.h"
#include "utils/wordgenerator/AWordGenerationSet.h"
#include "utils/wordgenerator/WordGenerationPreset.h"

namespace Vesk::Utils::WordGenerating
{

/// A weighted choice among other sets.
class MultiGenerationSet : public AWordGenerationSet
{
public:
    /// The sets to choose from ("_Subsets").
    std::vector<Engine::Ptr<WordGenerationPreset>> m_Subsets;

    /// The part of one usable subset (present, with a set, weight not 0) picked by weight; the empty text when
    /// none is usable. A set that reaches itself again through its subsets gives the empty text there (logged).
    std::string GetRandomWordPart(const std::shared_ptr<Helpers::Random::IRandom>& random) override;

    /// Reads the identifier and "_Subsets".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    bool _isDrawing = false;
};

} // namespace Vesk::Utils::WordGenerating
