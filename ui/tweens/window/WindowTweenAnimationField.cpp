/*
 * Builds the sequence that a window animation plays by merging its own segments with those of an
 * optional preset, and reads its settings.
 */
#include "ui/tweens/window/WindowTweenAnimationField.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::View::Window::Animation::Tweens
{

void WindowTweenAnimationField::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_Preset", Preset);
    context.ReadObject(fields, "_Sequence",
                       [this, &context](const Engine::Json& object) { Sequence.ReadFields(object, context); });
    context.Read(fields, "_TimeScale", TimeScale);
}

Engine::Ptr<Engine::Sequence> WindowTweenAnimationField::CreateSequence()
{
    auto sequence = Sequence.CreateSequence();
    if (Preset)
        if (auto preset = Preset->CreateSequence())
            sequence->Insert(0.0f, preset);
    // Both settings are made on the merged sequence, so they cover the preset too: a TimeScale of
    // 2 plays half a second in a quarter, even while the game is paused.
    sequence->SetUpdate(Engine::UpdateTiming::Normal, true);
    sequence->SetTimeScale(TimeScale);
    return sequence;
}

} // namespace Vesk::View::Window::Animation::Tweens
