#pragma once

#include "data/scriptableids/ScriptableIDCollection.h"
#include "ui/multiviews/MultiViewStateID.h"

namespace Vesk::UI::MultiViews
{

/// The states of one multi-view.
class MultiViewDefinition : public DataStructures::ScriptableIDs::ScriptableIDCollection<MultiViewStateID>
{
};

} // namespace Vesk::UI::MultiViews
