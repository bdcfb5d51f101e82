/*
 * Folds a progress value through the transform list, each step taking the result of the one
 * before, and hands the outcome to ApplyProgress.
 */
#include "ui/widgets/progress/AProgressDisplay.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::CustomUI
{

void AProgressDisplay::SetProgress(float progress)
{
    for (const auto& transform : m_ProgressTransforms)
    {
        // An empty entry passes the value on unchanged.
        if (transform)
            progress = transform->ApplyTransform(progress);
    }
    ApplyProgress(progress);
}

void AProgressDisplay::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AViewBehaviour::ReadFields(fields, context);
    context.ReadPolymorphicList(fields, "_ProgressTransforms", m_ProgressTransforms);
}

} // namespace Vesk::CustomUI
