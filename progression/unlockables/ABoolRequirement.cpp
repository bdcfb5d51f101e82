/*
 * Judges what GetValue returns by the activation rule at each call and stores no result, so a
 * changed value or rule shows in the next Evaluate.
 */
#include "progression/unlockables/ABoolRequirement.h"

namespace Vesk::Unlockables
{

bool ABoolRequirement::Evaluate() { return Vesk::Conditions::ApplyBoolActivationRule(m_ActivationRule, GetValue()); }

void ABoolRequirement::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ARequirement::ReadFields(fields, context);
    Vesk::Conditions::ReadBoolActivationRule(fields, "_ActivationRule", context, m_ActivationRule);
}

} // namespace Vesk::Unlockables
