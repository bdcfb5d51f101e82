/*
 * Passes a reset on to the unit's set, as the unit has no run-time state of its own, and reads the
 * set as a reference.
 */
#include "utils/wordgenerator/WordGenerationUnit.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Utils::WordGenerating
{

void WordGenerationUnit::ResetState()
{
    if (m_GenerationSet)
        m_GenerationSet->ResetState();
}

void WordGenerationUnit::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_GenerationSet", m_GenerationSet);
    context.Read(fields, "_ChanceToUse", m_ChanceToUse);
}

} // namespace Vesk::Utils::WordGenerating
