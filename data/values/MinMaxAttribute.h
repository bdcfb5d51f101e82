#pragma once

namespace Vesk::DataStructures::MinMax
{

/// Editing limits of a MinMaxPair field for the inspector (attach with MemberAttribute); nothing at run time reads
/// it.
class MinMaxAttribute
{
public:
    /// The limits min and max.
    MinMaxAttribute(float min, float max) : Min(min), Max(max) {}

    /// The lowest value the inspector offers.
    float Min;
    /// The highest value the inspector offers.
    float Max;
};

} // namespace Vesk::DataStructures::MinMax
