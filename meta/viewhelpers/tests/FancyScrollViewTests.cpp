/*
 * Drives a cell view of plain ints through a recycling list and a scroller. UpdateData fills the
 * list and gives the scroller its count; the scroller's position then selects the current cell,
 * and each change of cell sends its item to the `told` record. The tests set positions or jump,
 * then compare index, position and record.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "meta/viewhelpers/AFancyScrollViewExtended.h"
#include "platform/assets/Prefab.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/RecyclingVerticalList.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scroller.h"

namespace Cogfront::FancyScrollViewTests
{
namespace
{

using Engine::GameObject;
using Engine::Ptr;

class NumberCell final : public Engine::MonoBehaviour
{
public:
    // No item in these tests is -1, so a cell that was never filled stands out.
    int shown = -1;
};

// Cells showing their number.
class NumberList final : public Entities::View::General::Scripts::AFancyScrollViewExtended<int, NumberCell>
{
protected:
    void UpdateCell(NumberCell& display, const int& data, int) override { display.shown = data; }
};

// A 200 x 300 scroll view with the recycling list, its scroller and the cell view, initialised.
class FancyScrollViewTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        const auto view = GameObject::Create("View")->AddComponent<Engine::RectTransform>();
        view->SetSizeDelta({200, 300});
        const auto scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetContent(GameObject::Create("Content", view)->AddComponent<Engine::RectTransform>());
        list = view->gameObject()->AddComponent<Engine::RecyclingVerticalList>();
        scroller = view->gameObject()->AddComponent<Engine::Scroller>();
        cells = view->gameObject()->AddComponent<NumberList>();
        // List, scroller and template must be set before Initialize, which skips a missing list or
        // scroller without a word.
        cells->m_List = list;
        cells->m_Scroller = scroller;
        cells->m_CellDisplayTemplate = Engine::Prefab::FromFiller("Cell", [](const Ptr<GameObject>& root) {
            root->AddComponent<Engine::RectTransform>()->SetSizeDelta({200, 100});
            root->AddComponent<NumberCell>();
        });
        // Moves the index from -1 to 0 without dispatching.
        cells->Initialize();
        cells->CurrentCellChanged().AddListener(
            Engine::Signal<int>::Callback([this](int item) { told.push_back(item); }));
    }

    Ptr<Engine::RecyclingVerticalList> list;
    Ptr<Engine::Scroller> scroller;
    Ptr<NumberList> cells;
    std::vector<int> told;
};

TEST_F(FancyScrollViewTest, TheScrollerPositionSelectsTheNearestCellHalvesToEven)
{
    cells->UpdateData({10, 11, 12, 13, 14});
    EXPECT_EQ(scroller->totalCount(), 5);
    EXPECT_EQ(list->GetBuiltRow(1)->GetComponent<NumberCell>()->shown, 11);
    // Three cells of 100 lie before row 3.
    EXPECT_FLOAT_EQ(list->GetRowStartPosition(3), 300.0f) << "cells as long as their template";
    struct Case
    {
        float position;
        int selected;
    };
    // Rounding sends 2.5 to 2 and 3.5 to 4, the even neighbours. -0.7 rounds to -1 and 9.2 to 9,
    // which are clamped to the ends 0 and 4.
    for (const Case& test : {Case{2.5f, 2}, Case{3.5f, 4}, Case{-0.7f, 0}, Case{9.2f, 4}})
    {
        scroller->SetPosition(test.position);
        EXPECT_EQ(cells->CurrentCellIndex(), test.selected) << test.position;
    }
    // Each case selects a cell other than the one before, so all four are told, as items rather
    // than indices.
    EXPECT_EQ(told, (std::vector<int>{12, 14, 10, 14}));
    scroller->SetPosition(4.2f);
    EXPECT_EQ(told.size(), 4u) << "the same cell again tells nothing";
}

TEST_F(FancyScrollViewTest, JumpsGlideOrSetTheCellAndAnEmptyListSelectsNothing)
{
    cells->UpdateData({1, 2, 3, 4, 5});
    // Searching from the back, the first even item is 4 at index 3. With a tween the index changes
    // only as the scroller moves.
    EXPECT_TRUE(cells->TryJumpToLastCell([](const int& item) { return item % 2 == 0; }, true));
    // The half-second glide is still under way after 16 steps and over after 33.
    Step(16);
    EXPECT_TRUE(scroller->isScrolling());
    Step(17);
    EXPECT_EQ(scroller->position(), 3.0f);
    EXPECT_EQ(cells->CurrentCellIndex(), 3);
    // The first item above 1 is 2, at index 1. Without a tween, index and position are set within
    // the call, so no step is needed.
    EXPECT_TRUE(cells->TryJumpToFirstCell([](const int& item) { return item > 1; }, false));
    EXPECT_EQ(cells->CurrentCellIndex(), 1);
    EXPECT_EQ(scroller->position(), 1.0f);
    EXPECT_EQ(*cells->CurrentCellData(), 2);
    EXPECT_FALSE(cells->TryJumpToFirstCell([](const int& item) { return item > 9; }, false));

    // New contents do not reset the current index, which stays 1 although no item is left.
    cells->UpdateData({});
    told.clear();
    // With no items the view returns before selecting; otherwise the clamp would get an upper
    // bound of -1, below its lower bound 0.
    scroller->SetPosition(2.0f);
    EXPECT_EQ(cells->CurrentCellIndex(), 1);
    EXPECT_TRUE(told.empty());
    // The predicate accepts anything, but there is no item to ask, so nothing jumps and the
    // position stays at 2.
    EXPECT_FALSE(cells->TryJumpToLastCell([](const int&) { return true; }, false));
    EXPECT_EQ(scroller->position(), 2.0f);
}

} // namespace
} // namespace Cogfront::FancyScrollViewTests
