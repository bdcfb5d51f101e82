/*
 * Folds progress at the middle: 0.25 and 0.75 both give 0.5.
 */
#include "ui/widgets/progress/ProgressTransforms.h"

#include <cmath>

namespace Vesk::CustomUI
{

float HalvedMirroredProgressTransform::ApplyTransform(float progress)
{
    return progress <= 0.5f ? 2.0f * progress : 2.0f * std::fabs(1.0f - progress);
}

} // namespace Vesk::CustomUI
