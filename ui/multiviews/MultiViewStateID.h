#pragma once

#include "data/scriptableids/ScriptableID.h"

namespace Vesk::UI::MultiViews
{

/// Names one state of a multi-view.
class MultiViewStateID : public DataStructures::ScriptableIDs::ScriptableID
{
};

} // namespace Vesk::UI::MultiViews
