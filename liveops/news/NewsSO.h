#pragma once

#include <map>
#include <string>

#include "data/serialization/JsonDescriptionFwd.h"
#include "data/time/UDateTime.h"
#include "data/variables/persistent/APersistentVariableSaveObjectDirty.h"

namespace Vesk::NewsSystem
{

/// The player's news history: when each news item was opened and when its action was completed, in UTC.
class NewsSO : public DataStructures::Variables::PersistentVariables::APersistentVariableSaveObjectDirty
{
public:
    using History = std::map<std::string, DataStructures::UDateTime>;

    const History& ActionCompletedNews() const { return _actionCompletedNews; }
    const History& OpenedNews() const { return _openedNews; }
    History& MutableActionCompletedNews() { return _actionCompletedNews; }
    History& MutableOpenedNews() { return _openedNews; }

    /// Saved as "ActionCompletedNews" and "OpenedNews", each keyed by news ID.
    static void DescribeJson(Serialization::JsonDescription<NewsSO>& json);

private:
    History _actionCompletedNews;
    History _openedNews;
};

} // namespace Vesk::NewsSystem
