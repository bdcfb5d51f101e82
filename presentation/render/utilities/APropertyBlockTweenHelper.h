#pragma once

#include <vector>

#include "presentation/render/utilities/AutoMatPropBlock.h"

namespace Vesk::Render
{

/// Lets one tweened float drive material values of several property blocks.
class APropertyBlockTweenHelper
{
public:
    explicit APropertyBlockTweenHelper(std::vector<AutoMatPropBlock> propBlocks) : PropBlocks(std::move(propBlocks)) {}
    virtual ~APropertyBlockTweenHelper() = default;

    std::vector<AutoMatPropBlock> PropBlocks;

    float GetValue() const { return _value; }
    /// Stores the value and hands it to `OnValueChanged`.
    void SetValue(float value)
    {
        _value = value;
        OnValueChanged(value);
    }

protected:
    virtual void OnValueChanged(float value) = 0;

private:
    float _value = 0.0f;
};

} // namespace Vesk::Render
