/*
 * Draws a word part by choosing one subset by weight and handing the draw on to that subset's set.
 * Chosen sets may be multi-sets themselves, so draws can nest; a busy flag on this object ends a
 * chain that comes back to it. Subsets are records stored inside the asset, while the set in each
 * one is read as a reference.
 */
#include "utils/wordgenerator/MultiGenerationSet.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "utils/randompicks/RandomItemPicks.h"
#include "utils/wordgenerator/RecordListReader.h"
#include "utils/wordgenerator/WordGenerationRandom.h"

namespace Vesk::Utils::WordGenerating
{

void WordGenerationPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_RandomGenerationSets", m_RandomGenerationSets);
    context.Read(fields, "_Frequency", m_Frequency);
}

std::string MultiGenerationSet::GetRandomWordPart(const std::shared_ptr<Helpers::Random::IRandom>& random)
{
    // Still set here means that an outer call on this same object is waiting for its part; going
    // on could recurse without end.
    if (_isDrawing)
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<MultiGenerationSet>() + "'" + Name() +
                         "' contains itself; that part stays empty");
        return {};
    }
    std::vector<Engine::Ptr<WordGenerationPreset>> usable;
    for (const Engine::Ptr<WordGenerationPreset>& subset : m_Subsets)
        if (subset && subset->RandomGenerationSets() && subset->Frequency() != 0.0f)
            usable.push_back(subset);
    if (usable.empty())
        return {};

    // The index counts within `usable`, not m_Subsets: when the first subset is missing and the
    // second is usable, index 0 means the second.
    const int32_t picked = Helpers::Random::RandomHelper::RandomWeightedIndex(
        usable, [](const Engine::Ptr<WordGenerationPreset>& subset) { return subset->Frequency(); },
        Detail::SourceOrEngine(random));
    // Keeps the picked set alive and marks this one busy while the part is drawn.
    const Engine::Ptr<AWordGenerationSet> set = usable[static_cast<size_t>(picked)]->RandomGenerationSets();
    _isDrawing = true;
    // The destructor clears the flag on every way out, an exception included; a flag left set
    // would make later draws come back empty.
    struct Done
    {
        bool& flag;
        ~Done() { flag = false; }
    } done{_isDrawing};
    return set->GetRandomWordPart(random);
}

void MultiGenerationSet::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AWordGenerationSet::ReadFields(fields, context);
    Detail::ReadRecordList(context, fields, "_Subsets", m_Subsets);
}

} // namespace Vesk::Utils::WordGenerating
