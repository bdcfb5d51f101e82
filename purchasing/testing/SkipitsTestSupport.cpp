/*
 * Builds the choice bubble for tests as a prefab made in code, and answers two questions about a
 * running test: which pooled choice bubble is visible, and whether the scripted adverts journal
 * mentions a showing. The two queries read the pool and the journal and change neither.
 */
#include "purchasing/testing/SkipitsTestSupport.h"

#include <string>

#include "adverts/testing/ScriptedAdverts.h"
#include "platform/assets/Prefab.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "presentation/infobubbles/InfoBubbleManager.h"
#include "purchasing/skip_tickets/SkipitsBubbleController.h"
#include "ui/statecontrols/MultiStatePresetBehaviour.h"

namespace Vesk::Skipits::Testing
{

Engine::Ptr<Engine::Prefab> ChoiceBubblePrefab()
{
    return Engine::Prefab::FromFiller("SkipBubble", [](const Engine::Ptr<Engine::GameObject>& top) {
        top->AddComponent<Engine::RectTransform>()->SetSizeDelta({200.0f, 100.0f});
        auto bubble = top->AddComponent<SkipitsBubbleController>();
        // The controller's references are wired by hand here, so a new reference that the
        // controller relies on has to be filled in this lambda too.
        bubble->m_Pivot = Engine::GameObject::Create("Pivot", top->transform())->AddComponent<Engine::RectTransform>();
        bubble->m_ArrowStatePresetBehaviour =
            top->AddComponent<StateControls::StateChange::MultiStatePresetBehaviour>();
        for (const char* state : {"TopMiddle", "TopLeft", "TopRight", "BottomMiddle", "BottomLeft", "BottomRight"})
            bubble->m_ArrowStatePresetBehaviour->StatePresets().emplace_back(state);
        bubble->m_VideoButton = Engine::GameObject::Create("Video", top->transform())->AddComponent<Engine::Button>();
        bubble->m_SkipCurrencyButton =
            Engine::GameObject::Create("Skip", top->transform())->AddComponent<Engine::Button>();
    });
}

Engine::Ptr<SkipitsBubbleController> ShownChoiceBubble(const InfoBubbles::InfoBubbleManager& bubbles)
{
    // A pooled bubble counts only if it is a choice bubble and visible; the first match in pool
    // order wins.
    for (const auto& bubble : bubbles.BubblePool())
        if (auto choice = std::dynamic_pointer_cast<SkipitsBubbleController>(bubble); choice && choice->IsVisible())
            return choice;
    return nullptr;
}

bool VideoShown()
{
    // A line containing "shows" counts wherever it stands, so the answer covers the whole journal
    // and not just the latest request.
    for (const auto& line : Adverts::Testing::ScriptedJournal())
        if (line.find("shows") != std::string::npos)
            return true;
    return false;
}

} // namespace Vesk::Skipits::Testing
