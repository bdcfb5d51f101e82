#pragma once

namespace Vesk::CustomUI
{

/// Something that shows a progress value.
class IProgressDisplay
{
public:
    virtual ~IProgressDisplay() = default;
    virtual void SetProgress(float progress) = 0;
};

/// One step of a display's chain that reshapes the progress before it is shown.
class IProgressTransform
{
public:
    virtual ~IProgressTransform() = default;
    virtual float ApplyTransform(float progress) = 0;
};

} // namespace Vesk::CustomUI
