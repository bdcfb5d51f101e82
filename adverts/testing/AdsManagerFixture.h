#pragma once

#include <gtest/gtest.h>

#include "adverts/testing/ScriptedAdverts.h"
#include "core/testing/GameTestSupport.h"
#include "platform/crash/CrashReporting.h"
#include "platform/scene/GameObject.h"

namespace Vesk::Adverts::Testing
{

/// A game, with crash reports and the scripted journal starting empty.
class AdsGameFixture : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        Engine::CrashReporting::Reset();
        CreateGame();
        ScriptedJournal().clear();
    }
};

/// The game and a manager of type TManager on an object of its own.
template <class TManager> class AdsManagerFixture : public AdsGameFixture
{
protected:
    void SetUp() override
    {
        AdsGameFixture::SetUp();
        manager = Engine::GameObject::Create("Ads")->AddComponent<TManager>();
    }

    void TearDown() override
    {
        manager.reset();
        AdsGameFixture::TearDown();
    }

    /// Loads the manager, which scripted sources let finish at once, then empties the journal.
    void LoadManager()
    {
        ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
        ScriptedJournal().clear();
    }

    Engine::Ptr<TManager> manager;
};

} // namespace Vesk::Adverts::Testing
