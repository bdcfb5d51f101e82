/*
 * Builds the rectangle's morph tween from an authored snapshot. ReadFields has to fill the
 * snapshot before GetTween is called, since a null one yields a null tween.
 */
#include "ui/tweens/actions/RectTransformTweenActions.h"

#include "data/snapshots/RectTransformSnapshotExtensions.h"
#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Tweens
{

Engine::Ptr<Engine::Tween> RectTransformSnapshotPreset::GetTween(const Engine::Ptr<Engine::RectTransform>& target)
{
    if (!m_Snapshot)
        return nullptr;
    return DataStructures::RectTransformSnapshotExtensions::DOMorph(target, m_Snapshot, Duration());
}

void RectTransformSnapshotPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Fills the common fields, which this override would otherwise leave unread.
    ATweenObjectAction<>::ReadFields(fields, context);
    ActionFields::ReadOwned(fields, "_Snapshot", m_Snapshot, context);
}

} // namespace Vesk::Tweens
