#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "progression/sequences/FloatTweenSequenceAction.h"
#include "progression/sequences/GlobalSequencer.h"

namespace SequenceTests
{

using namespace Vesk::SequenceActions;

/// A root object with the global sequencer loaded (the engine fixture runs the tween library); one Step is one update
/// of the sequencer (1/64 s). `value` is what the float actions and tweens drive.
class SequencerFixture : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameTests::GameFixture::SetUp();
        Engine::TweenManager::KillAll();
        CreateGame();
        sequencer = Engine::GameObject::Create("Sequencer")->AddComponent<GlobalSequencer>();
        ASSERT_TRUE(sequencer->Load(nullptr).IsCompletedSuccessfully());
        // The root's frame routine starts with the first frame.
        Step(1);
    }

    void TearDown() override
    {
        Engine::TweenManager::KillAll();
        sequencer.reset();
        GameTests::GameFixture::TearDown();
    }

    /// Seconds of `frames` updates.
    static float Frames(int frames) { return static_cast<float>(frames) * kFrameDelta; }

    /// A float action on `driven` to `target` over `frames` updates.
    static Engine::Ptr<FloatTweenSequenceAction> FloatAction(float& driven, float target, int frames,
                                                             Engine::Ease ease = Engine::Ease::Linear)
    {
        return Engine::MakeObject<FloatTweenSequenceAction>([&driven](float v) { driven = v; },
                                                            [&driven] { return driven; }, target, Frames(frames), ease);
    }
    /// A float action on `value`.
    Engine::Ptr<FloatTweenSequenceAction> FloatAction(float target, int frames,
                                                      Engine::Ease ease = Engine::Ease::Linear)
    {
        return FloatAction(value, target, frames, ease);
    }

    /// A linear tween of `value` to `target` over `frames` frames that notes its completion and kill in `notes`.
    Engine::Ptr<Engine::Tween> NotedTween(float target, int frames, const std::string& name = "tween")
    {
        auto tween =
            Engine::Tweens::To([this] { return value; }, [this](float v) { value = v; }, target, Frames(frames));
        tween->SetEase(Engine::Ease::Linear);
        tween->OnComplete([this, name] { notes.push_back(name + " done"); });
        tween->OnKill([this, name] { notes.push_back(name + " killed"); });
        return tween;
    }

    /// Notes every completion of `action` in `notes` as "<name> complete".
    void NoteCompletions(ISequenceAction& action, const std::string& name)
    {
        action.OnComplete().AddListener(ISequenceAction::CompleteSignal::Callback(
            [this, name](ISequenceAction*) { notes.push_back(name + " complete"); }));
    }

    /// How often `note` was noted.
    int Count(const std::string& note) const { return static_cast<int>(std::count(notes.begin(), notes.end(), note)); }

    Engine::Ptr<GlobalSequencer> sequencer;
    float value = 0.0f;
    std::vector<std::string> notes;
};

} // namespace SequenceTests
