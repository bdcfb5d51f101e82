/*
 * Checks how scene object references find their value: one kind is filled by an assigner component
 * as it awakens, the other searches for an object carrying a given type. Each test reads one
 * reference again after objects are created or destroyed, because the answer has to follow the
 * scene.
 */
#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "liveops/tutorials/TutorialSceneObjectReferences.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/MonoBehaviour.h"

namespace
{

using Vesk::Tutorials::TutorialAwakeReferencesAssigner;
using Vesk::Tutorials::TutorialGameObjectReference;
using Vesk::Tutorials::TutorialReferencedObject;

class TutorialTarget : public Engine::MonoBehaviour
{
};

class TutorialTargetReference final : public Vesk::Tutorials::ATutorialSceneObjectReferenceByType<TutorialTarget>
{
};

using TutorialReferenceTest = GameTests::GameFixture;

TEST_F(TutorialReferenceTest, TheLaterAssignerWinsAndADestroyedObjectReadsAsNothing)
{
    auto reference = Engine::MakeObject<TutorialGameObjectReference>();
    auto first = Engine::GameObject::Create("First");
    auto second = Engine::GameObject::Create("Second");
    for (const auto& target : {first, second})
    {
        auto assignerObject = Engine::GameObject::Create("Assigner");
        // The component must not awaken before its list is set, so its object stays inactive until
        // then; activating it runs the assignment.
        assignerObject->SetActive(false);
        auto assigner = assignerObject->AddComponent<TutorialAwakeReferencesAssigner>();
        // Entries apply in order, so the second pass writes `first` and then `second`. The last
        // entry has no reference and must do no harm.
        assigner->SetReferencedObjects({TutorialReferencedObject{reference, first}, {reference, target}, {}});
        assignerObject->SetActive(true);
    }
    EXPECT_EQ(reference->GetValue(), second);
    Engine::DestroyImmediate(second);
    EXPECT_EQ(reference->GetValue(), nullptr);
}

TEST_F(TutorialReferenceTest, AByTypeReferenceLooksUpItsObjectUntilOneIsLoadedAndAgainAfterItIsDestroyed)
{
    auto reference = Engine::MakeObject<TutorialTargetReference>();
    // A search that finds nothing must not be remembered, or the target created next would be
    // missed.
    EXPECT_EQ(reference->GetValue(), nullptr);
    auto target = Engine::GameObject::Create("Target");
    target->AddComponent<TutorialTarget>();
    EXPECT_EQ(reference->GetValue(), target);
    Engine::DestroyImmediate(target);
    EXPECT_EQ(reference->GetValue(), nullptr);
    auto replacement = Engine::GameObject::Create("Replacement");
    replacement->AddComponent<TutorialTarget>();
    EXPECT_EQ(reference->GetValue(), replacement);
}

} // namespace
