/*
 * Checks that the network loading overlay is known to the type registry, becomes a service of its
 * own type and fades a canvas group in and out. The fixture registers the backend types and
 * creates a game around the user interface fixture, resetting the game's static state before and
 * after so that no service carries over between tests.
 */
#include <gtest/gtest.h>

#include "backend/BackendModule.h"
#include "backend/networking/NetworkLoadingOverlay.h"
#include "core/globalmanager/AGame.h"
#include "core/globalmanager/DefaultGame.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/testing/UiFixture.h"
#include "ui/tweens/actions/UiTweenActions.h"
#include "ui/tweens/segments/ObjectTweenSegments.h"
#include "view/utils/ILoadingOverlay.h"

namespace NetworkLoadingOverlayTests
{

using Vesk::Core::GlobalManager::AGame;
using Vesk::Networking::NetworkLoadingOverlay;

class NetworkLoadingOverlayTest : public Vesk::UI::Testing::UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        AGame::ResetStaticState();
        Vesk::Backend::RegisterBackendModule(Engine::TypeRegistry::Global(), reboots);
        game = Engine::GameObject::Create("Game")->AddComponent<Vesk::Core::GlobalManager::DefaultGame>();
    }
    void TearDown() override
    {
        game.reset();
        UiFixture::TearDown();
        AGame::ResetStaticState();
    }

    Engine::Ptr<AGame> game;
};

TEST_F(NetworkLoadingOverlayTest, TheRegisteredOverlayIsAServiceOfItsOwnTypeThatFadesInAndOut)
{
    const Engine::TypeInfo* type = Engine::TypeRegistry::Global().Find("Vesk.Networking.NetworkLoadingOverlay");
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(
        (Engine::TypeRegistry::Global().IsAssignableFrom<Vesk::View::Utils::ILoadingOverlay, NetworkLoadingOverlay>()));

    auto object = Engine::GameObject::Create("NetworkOverlay");
    // Kept inactive while it is put together, so the overlay first becomes active with its group
    // and both animations in place.
    object->SetActive(false);
    auto group = object->AddComponent<Engine::CanvasGroup>();
    auto overlay = object->AddComponent<NetworkLoadingOverlay>();
    // Builds a half-second fade of the group to the given alpha; the show animation ends at 1, the
    // hide animation at 0.
    const auto fade = [&group](float endValue) {
        auto action = Engine::MakeObject<Vesk::Tweens::CanvasGroupFadeTweenAction>();
        action->m_EndValue = endValue;
        action->SetDuration(0.5f);
        return Engine::MakeObject<Vesk::Tweens::ObjectTweenSegment>(group, action);
    };
    overlay->ShowAnimation.Segments = {fade(1.0f)};
    overlay->HideAnimation.Segments = {fade(0.0f)};
    object->SetActive(true);

    EXPECT_EQ(AGame::Service<NetworkLoadingOverlay>(), overlay);
    EXPECT_FALSE(overlay->IsVisible());
    Engine::Task<> showing = overlay->SetStateAsync(true);
    // Enough frames for the half-second fade to run to its end.
    Step(33);
    EXPECT_TRUE(showing.IsCompleted());
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    Engine::Task<> hiding = overlay->SetStateAsync(false);
    // Hiding has begun but the overlay still counts as visible; that changes once the fade out has
    // finished.
    EXPECT_TRUE(overlay->IsVisible());
    Step(33);
    EXPECT_TRUE(hiding.IsCompleted());
    EXPECT_FALSE(overlay->IsVisible());
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

} // namespace NetworkLoadingOverlayTests
