#pragma once

namespace Vesk::Saving::Dirty
{

/// How urgently a changed object is to be written, lowest first. A flag only rises until the object is saved.
enum class DirtyFlag : int
{
    /// Clean.
    NoChange = 0,
    /// Changed; written only when the owner saves.
    Manual = 1,
    /// Written when the application is paused or quits.
    OnApplicationPause = 2,
    /// Written at the first frame update more than one second (real time) after the marking.
    WithinOneSecond = 3,
    /// Written at the end of the current frame.
    OnEndOfFrame = 4,
    /// Written at once, in the call that marks it.
    Immediate = 5,
};

} // namespace Vesk::Saving::Dirty
