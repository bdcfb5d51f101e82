/*
 * Merges two declarations of one inspector group by writing the agreed settings into both objects,
 * so either can be read afterwards. Each CombineValuesWith first checks that the other group is of
 * its own kind, then runs CombineShared for colour and spaces, then settles its own flags.
 */
#include "utils/inspector/GroupAttributes.h"

#include <algorithm>

namespace Vesk::External::InspectorExtensions
{

void AEnhancedGroupSettings::CombineShared(AEnhancedGroupSettings& self, AEnhancedGroupSettings& other)
{
    if (other.HasColorDefined)
    {
        // The member name and default colour travel as a pair; copying one alone could mix two
        // declarations' colours.
        self._color = other._color;
        self.DefaultColor = other.DefaultColor;
        self.HasColorDefined = true;
    }
    else if (self.HasColorDefined)
    {
        other._color = self._color;
        other.DefaultColor = self.DefaultColor;
        other.HasColorDefined = true;
    }
    self.SpaceBefore = other.SpaceBefore = std::max(self.SpaceBefore, other.SpaceBefore);
    self.SpaceAfter = other.SpaceAfter = std::max(self.SpaceAfter, other.SpaceAfter);
}

void EnhancedBoxGroupAttribute::CombineValuesWith(PropertyGroupAttribute& other)
{
    auto* box = dynamic_cast<EnhancedBoxGroupAttribute*>(&other);
    if (box == nullptr)
        return;
    CombineShared(*this, *box);
    // A label hidden by either declaration is hidden in both.
    ShowLabel = box->ShowLabel = ShowLabel && box->ShowLabel;
    CenterLabel = box->CenterLabel = CenterLabel || box->CenterLabel;
}

void EnhancedFoldoutGroupAttribute::CombineValuesWith(PropertyGroupAttribute& other)
{
    auto* foldout = dynamic_cast<EnhancedFoldoutGroupAttribute*>(&other);
    if (foldout == nullptr)
        return;
    CombineShared(*this, *foldout);
    Bold = foldout->Bold = Bold || foldout->Bold;
    // Tests whether a state is set, not its value: an explicit false in the other declaration
    // overrides true here.
    if (foldout->Expanded)
        Expanded = foldout->Expanded;
    else if (Expanded)
        foldout->Expanded = Expanded;
}

} // namespace Vesk::External::InspectorExtensions
