#pragma once

#include "data/saving/savetree/APersistentTreeVariable.h"
#include "gameplay/talents/TalentsSaveDataRoot.h"

namespace Cogfront
{

/// The persistent variable of the talents; a new save starts from a fresh root.
class TalentsSaveDataVariable final : public Vesk::Saving::SaveTree::APersistentTreeVariable<TalentsSaveDataRoot>
{
protected:
    Engine::Ptr<TalentsSaveDataRoot> GetDefaultValue() override { return Engine::MakeObject<TalentsSaveDataRoot>(); }
};

} // namespace Cogfront
