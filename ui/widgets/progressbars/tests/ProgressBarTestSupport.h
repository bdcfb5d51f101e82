/*
 * Builds the scene that progress bar tests run in and, on request, a fully wired delta progress
 * bar. Set-up clears static game state and leftover tweens before it creates the game root and the
 * sequencer; tear-down releases both before the base fixture goes down and then clears the static
 * state again. MakeDeltaBar uses none of the fixture's members, but it needs the engine that SetUp
 * brings up.
 */
#pragma once

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "progression/sequences/GlobalSequencer.h"
#include "ui/testing/UiFixture.h"
#include "ui/widgets/progressbars/DeltaProgressBarColorController.h"
#include "ui/widgets/progressbars/DeltaProgressBarView.h"

namespace ProgressBarTests
{

using namespace Engine;
using namespace Vesk::CustomUI;

/// The UI engine with a root object and the global sequencer loaded (one Step is one update of it, 1/64 s).
class BarFixture : public Vesk::UI::Testing::UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        GameTests::AGame::ResetStaticState();
        TweenManager::KillAll();
        game = GameObject::Create("Game")->AddComponent<GameTests::TestGame>();
        sequencer = GameObject::Create("Sequencer")->AddComponent<Vesk::SequenceActions::GlobalSequencer>();
        // A failed load ends SetUp here; GoogleTest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(sequencer->Load(nullptr).IsCompletedSuccessfully());
        // The root's frame routine starts with the first frame.
        Step(1);
    }

    void TearDown() override
    {
        // Tweens go first, while the objects they may animate still exist.
        TweenManager::KillAll();
        sequencer.reset();
        game.reset();
        UiFixture::TearDown();
        GameTests::AGame::ResetStaticState();
    }

    /// A delta bar showing `progress`, drawn by two UI images, with a colour controller; made inactive, then woken.
    struct DeltaBar
    {
        Ptr<GameObject> object;
        Ptr<DeltaProgressBarController> bar;
        Ptr<DeltaProgressBarView> view;
        Ptr<Image> main;
        Ptr<Image> delta;
        Ptr<DeltaProgressBarColorController> colours;
    };

    static DeltaBar MakeDeltaBar(float progress, bool floatMode = false)
    {
        DeltaBar rig;
        rig.object = GameObject::Create("DeltaBar");
        // Kept inactive until everything is wired, so the components wake with their view, images
        // and starting progress already set.
        rig.object->SetActive(false);
        rig.bar = rig.object->AddComponent<DeltaProgressBarController>();
        rig.view = rig.object->AddComponent<DeltaProgressBarView>();
        rig.main = GameObject::Create("Main", rig.object->transform())->AddComponent<Image>();
        rig.delta = GameObject::Create("Delta", rig.object->transform())->AddComponent<Image>();
        rig.view->SetMainFillImage(rig.main);
        rig.view->SetDeltaFillImage(rig.delta);
        rig.bar->SetProgressBarView(rig.view);
        // Chosen before the first SetProgress, so that call already finds the requested mode.
        rig.bar->SetDoNotUseTweenLibrary(floatMode);
        rig.bar->SetProgress(progress);
        rig.colours = rig.object->AddComponent<DeltaProgressBarColorController>();
        rig.object->SetActive(true);
        return rig;
    }

    Ptr<GameTests::TestGame> game;
    Ptr<Vesk::SequenceActions::GlobalSequencer> sequencer;
};

} // namespace ProgressBarTests
