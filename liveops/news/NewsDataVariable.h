#pragma once

#include "data/variables/persistent/APersistentVariableDirty.h"
#include "liveops/news/NewsSO.h"

namespace Vesk::NewsSystem
{

/// The persistent variable of the news history; a fresh save holds an empty one.
class NewsDataVariable final : public DataStructures::Variables::PersistentVariables::APersistentVariableDirty<NewsSO>
{
protected:
    Engine::Ptr<NewsSO> GetDefaultValue() override { return Engine::MakeObject<NewsSO>(); }
};

} // namespace Vesk::NewsSystem
