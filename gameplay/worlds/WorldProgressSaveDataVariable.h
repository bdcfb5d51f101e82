#pragma once

#include "data/saving/savetree/APersistentTreeVariable.h"
#include "gameplay/worlds/WorldProgressSaveData.h"

namespace Cogfront
{

/// The persistent variable holding the campaign's progress; a new save starts from a fresh progress object.
class WorldProgressSaveDataVariable final
    : public Vesk::Saving::SaveTree::APersistentTreeVariable<WorldProgressSaveData>
{
protected:
    Engine::Ptr<WorldProgressSaveData> GetDefaultValue() override
    {
        return Engine::MakeObject<WorldProgressSaveData>();
    }
};

} // namespace Cogfront
