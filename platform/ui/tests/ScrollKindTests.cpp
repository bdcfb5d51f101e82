/*
 * Checks the scrolling components on a bare scroll view: the recycling list with both of its
 * sources, the scroller and the page snap. Each test builds a view, adds a component and gives it
 * data, then moves it and compares positions, built rows and the indices the source was asked for.
 * The expected numbers follow from the view size, the row sizes, the spacing and the inset. Glides
 * are advanced with Step, where 16 steps make a quarter of a second.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/Prefab.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/IRecyclingListCellSource.h"
#include "platform/ui/IRecyclingListDataSource.h"
#include "platform/ui/PageSnapScroll.h"
#include "platform/ui/RecyclingVerticalList.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/events/PointerEventData.h"

namespace ScrollKindTestSupport
{

using namespace Engine;

/// Rows of 100 units; notes each row it is asked to fill.
class Rows final : public Object, public IRecyclingListDataSource
{
public:
    int GetRowCount(RecyclingVerticalList&) override { return count; }
    float GetRowHeight(RecyclingVerticalList&, int) override { return 100.0f; }
    void SetRow(RecyclingVerticalList&, const Ptr<GameObject>& row, int dataIndex) override
    {
        // Indices are noted in the order of the calls, so a test can tell a row that stayed built,
        // which is not asked for again, from one that was filled anew.
        asked.push_back(dataIndex);
        row->SetName("Row " + std::to_string(dataIndex));
    }
    // Public so that a test can change it; the list takes up the new number when it is told to
    // reload.
    int count = 50;
    std::vector<int> asked;
};

/// A first cell of its template's size (150 square) from its own template, then cells of 100; notes each cell it
/// fills.
class Cells final : public Object, public IRecyclingListCellSource
{
public:
    int GetNumberOfCells(RecyclingVerticalList&) override { return count; }
    float GetCellViewSize(RecyclingVerticalList& list, int index) override
    {
        // The template is square, so its y serves a horizontal list as well as a vertical one.
        return index == 0 ? list.GetCellTemplateSize(first).y : 100.0f;
    }
    Ptr<GameObject> GetCellView(RecyclingVerticalList& list, int index) override
    {
        // The list hands out a cell made from the given template, a recycled one where it can.
        // Such a cell still carries its former name, so the name has to be set on each fill.
        Ptr<GameObject> cell = list.GetCellView(index == 0 ? first : other);
        filled.push_back(index);
        cell->SetName("Cell " + std::to_string(index));
        return cell;
    }
    // The list keeps cells apart by template, and tests compare against this pointer, so one
    // prefab has to serve for the life of the source.
    Ptr<Prefab> first = Prefab::FromBuilder("First", [] {
        auto rect = GameObject::Create("First")->AddComponent<RectTransform>();
        rect->SetSizeDelta({150, 150});
        return rect->gameObject();
    });
    // Builds a bare object with no RectTransform of its own, though the tests read one from the
    // cells the list has built.
    Ptr<Prefab> other = Prefab::FromBuilder("Other", [] { return GameObject::Create("Other"); });
    int count = 20;
    std::vector<int> filled;
};

class ScrollKindTest : public EngineFixture
{
protected:
    // A scroll view of `size` with an empty content, moving on one axis.
    Ptr<ScrollRect> MakeScrollView(Vector2 size, bool horizontal)
    {
        auto view = GameObject::Create("View")->AddComponent<RectTransform>();
        view->SetSizeDelta(size);
        auto scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->SetHorizontal(horizontal);
        scroll->SetVertical(!horizontal);
        // The content must be in place before a list or page snap is added, since both work on it.
        // It starts empty; a list sizes it from its data, while the page test sizes it by hand.
        scroll->SetContent(GameObject::Create("Content", view)->AddComponent<RectTransform>());
        return scroll;
    }
};

TEST_F(ScrollKindTest, TheListBuildsOnlyTheRowsInViewAndRecyclesThem)
{
    auto scroll = MakeScrollView({200, 300}, false);
    auto list = scroll->gameObject()->AddComponent<RecyclingVerticalList>();
    list->SetRowTemplate(Prefab::FromBuilder("Row", [] { return GameObject::Create("Row"); }));
    list->SetTopInset(20);
    auto rows = MakeObject<Rows>();
    list->SetDataSource(rows);

    EXPECT_EQ(scroll->content()->sizeDelta().y, 20 + 50 * 100);
    // Rows start at 20, 120, 220 and 320. The view ends at 300, so row 2 counts although it is cut
    // off, and row 3 is not built.
    EXPECT_EQ(rows->asked, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list->GetBuiltRow(1)->GetComponent<RectTransform>()->anchoredPosition(), Vector2(0, -120));
    EXPECT_EQ(list->GetBuiltRow(3), nullptr);

    // Scrolled by the view (as a drag does): rows 1 and 2 stay, 3 and 4 come in, row 0 goes back.
    scroll->SetVerticalNormalizedPosition(1.0f - 150.0f / (5020.0f - 300.0f));
    EXPECT_EQ(rows->asked, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(list->builtRowCount(), 4);
    list->JumpToRow(30);
    EXPECT_EQ(list->GetBuiltRow(30)->Name(), "Row 30");
    // However far it scrolls, no more row objects are made than the viewport shows at once.
    list->JumpToRow(49);
    // Row 49 starts at 4920, but the last position that still fills the view is 5020 - 300 = 4720.
    EXPECT_NEAR(list->scrollPosition(), 5020 - 300, 0.01f);
    EXPECT_LE(scroll->content()->childCount(), 4);

    rows->count = 45;
    rows->asked.clear();
    list->ReloadData(true);
    // The old position 4720 is cut to 4520 - 300 = 4220, which shows exactly rows 42 to 44.
    // Clearing the notes first proves that the reload fills each of them again.
    EXPECT_EQ(rows->asked, (std::vector<int>{42, 43, 44}));
    EXPECT_NEAR(list->scrollPosition(), 4520 - 300, 0.01f) << "kept within the shorter content";
}

TEST_F(ScrollKindTest, AHorizontalListTakesItsCellsPerTemplateAndTellsOfEachCellItTakesBack)
{
    auto scroll = MakeScrollView({300, 80}, true);
    auto list = scroll->gameObject()->AddComponent<RecyclingVerticalList>();
    list->SetHorizontal(true);
    list->SetSpacing(10);
    std::vector<std::string> recycled;
    list->onCellRecycled().AddListener(
        Signal<Ptr<GameObject>>::Callback([&](Ptr<GameObject> cell) { recycled.push_back(cell->Name()); }));
    auto cells = MakeObject<Cells>();
    list->SetCellSource(cells);

    // 150 for the first cell, then 19 times a spacing of 10 and a cell of 100: 2240. No spacing
    // follows the last cell.
    EXPECT_EQ(scroll->content()->sizeDelta().x, 150 + 19 * 110);
    EXPECT_EQ(cells->filled, (std::vector<int>{0, 1, 2}));
    const auto second = list->GetBuiltRow(1)->GetComponent<RectTransform>();
    EXPECT_EQ(second->anchoredPosition(), Vector2(160, 0));
    EXPECT_EQ(second->sizeDelta(), Vector2(100, 0));
    EXPECT_EQ(PrefabOf(list->GetBuiltRow(0)), cells->first);

    // The first cell leaves; the cells coming in are made from the other template, never from its cell.
    list->SetScrollPosition(400);
    EXPECT_EQ(recycled, (std::vector<std::string>{"Cell 0", "Cell 1", "Cell 2"}));
    EXPECT_EQ(cells->filled, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    for (int index = 3; index <= 5; ++index)
        EXPECT_EQ(PrefabOf(list->GetBuiltRow(index)), cells->other) << index;
    list->SetScrollPosition(0);
    EXPECT_EQ(PrefabOf(list->GetBuiltRow(0)), cells->first);
    // Back at 0 only two cells of the other template are in view; the third waits for reuse and
    // remains a child of the content.
    EXPECT_EQ(scroll->content()->childCount(), 4) << "the first cell and the three others seen at once";
}

TEST_F(ScrollKindTest, AJumpGlidesToPlaceACellsStartMidViewAndAReloadKeepsTheFraction)
{
    auto scroll = MakeScrollView({200, 300}, false);
    auto list = scroll->gameObject()->AddComponent<RecyclingVerticalList>();
    auto cells = MakeObject<Cells>();
    list->SetCellSource(cells);
    // Cell 10 starts at 150 + 9 * 100 = 1050; less half of the 300 view, the target is 900.
    const float target = list->GetRowStartPosition(10) - 150;

    // The arguments after the index are the point in the view (0.5 is its middle), the point in
    // the cell (0 is its start) and the seconds the glide takes.
    list->JumpToCell(10, 0.5f, 0.0f, 0.5f);
    EXPECT_TRUE(list->isTweening());
    Step(16); // a quarter second of the half
    // The glide is even: half the time gives half the way, 450.
    EXPECT_NEAR(list->scrollPosition(), target / 2, 0.01f);
    Step(16);
    EXPECT_FALSE(list->isTweening());
    EXPECT_NEAR(list->scrollPosition(), target, 0.01f);
    EXPECT_NE(list->GetBuiltRow(10), nullptr);

    // With no time the jump is done at once. Cell 19 asks for 1950 - 150 = 1800, beyond the last
    // position of 1750.
    list->JumpToCell(19, 0.5f, 0.0f, 0.0f);
    EXPECT_NEAR(list->normalizedScrollPosition(), 1.0f, 0.0001f) << "kept inside the content";
    list->SetNormalizedScrollPosition(0.25f);
    cells->count = 40;
    // The fraction is kept, not the distance: 0.25 of 1750 is 437.5 before, 0.25 of 3750 is 937.5
    // after.
    list->ReloadDataKeepingNormalizedPosition();
    EXPECT_NEAR(list->normalizedScrollPosition(), 0.25f, 0.0001f);
    EXPECT_NEAR(list->scrollPosition(), 0.25f * (150 + 39 * 100 - 300), 0.01f);
}

TEST_F(ScrollKindTest, TheListFollowsARowPositionAndTheScrollerGlidesToOne)
{
    auto scroll = MakeScrollView({200, 300}, false);
    auto list = scroll->gameObject()->AddComponent<RecyclingVerticalList>();
    list->SetRowTemplate(Prefab::FromBuilder("Row", [] { return GameObject::Create("Row"); }));
    list->SetSpacing(10);
    auto rows = MakeObject<Rows>();
    list->SetDataSource(rows);
    list->UpdatePosition(2.5f);
    // The whole part picks the row and the fraction is a share of the way to the next: row 2
    // starts at 220, and half of 110 adds 55.
    EXPECT_NEAR(list->scrollPosition(), 2 * 110 + 55, 0.01f);
    list->UpdatePosition(-3.0f);
    EXPECT_NEAR(list->scrollPosition(), 0, 0.01f);

    auto scroller = scroll->gameObject()->AddComponent<Scroller>();
    std::vector<float> reported;
    scroller->onValueChanged().AddListener(Signal<float>::Callback([&](float at) { reported.push_back(at); }));
    scroller->SetPosition(3.0f);
    scroller->SetPosition(3.0f);
    EXPECT_EQ(reported, std::vector<float>{3.0f}) << "only changes are reported";
    scroller->ScrollTo(1.0f, 0.5f);
    Step(16);
    EXPECT_TRUE(scroller->isScrolling());
    // Only the bounds are checked halfway, so the test does not depend on the curve of the glide.
    EXPECT_GT(scroller->position(), 1.0f);
    EXPECT_LT(scroller->position(), 3.0f);
    Step(16);
    EXPECT_FALSE(scroller->isScrolling());
    // The end is compared exactly: the glide has to land on its target, not merely near it.
    EXPECT_EQ(scroller->position(), 1.0f);
    EXPECT_EQ(reported.back(), 1.0f);
}

TEST_F(ScrollKindTest, TheScrollSnapsToTheNearestPageOrTurnsOneOnASwipe)
{
    auto scroll = MakeScrollView({100, 100}, true);
    scroll->content()->SetSizeDelta({400, 100});
    for (int i = 0; i < 4; ++i)
        GameObject::Create("Page", scroll->content())->AddComponent<RectTransform>();
    auto pages = scroll->gameObject()->AddComponent<PageSnapScroll>();
    ASSERT_EQ(pages->pageCount(), 4);

    struct Case
    {
        float viewAtRelease;
        float pointerMove;
        int expectedPage;
    };
    // Four pages lie a third apart. Released at 0.4 (1.2 pages) after a short move, the view
    // settles on page 1; at 0.55 (1.65) on page 2. A move of 80 turns one page from the current
    // one whatever is nearest: 0.4 gives 2, and 0.3 gives 0.
    for (const Case& test : {Case{0.4f, -20, 1}, Case{0.55f, -20, 2}, Case{0.4f, -80, 2}, Case{0.3f, 80, 0}})
    {
        // Back to page 1 at once, so each case starts its drag from the same page.
        pages->GoToPage(1, true);
        PointerEventData drag;
        drag.SetPosition({500, 500});
        pages->OnBeginDrag(drag);
        scroll->SetHorizontalNormalizedPosition(test.viewAtRelease);
        drag.SetPosition({500 + test.pointerMove, 500});
        pages->OnEndDrag(drag);
        EXPECT_EQ(pages->currentPage(), test.expectedPage) << test.viewAtRelease << " " << test.pointerMove;
        Step(16); // the glide lasts 0.25 s
        EXPECT_FALSE(pages->isSnapping());
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), test.expectedPage / 3.0f, 0.001f);
    }

    std::vector<int> changes;
    // Added only now, so the page changes of the cases above are not in the list.
    pages->onPageChanged().AddListener(Signal<int>::Callback([&](int page) { changes.push_back(page); }));
    // Page 9 is cut to the last one, 3. The change is told once, with the page reached, not the
    // one asked for.
    pages->GoToPage(9);
    Step(8);
    EXPECT_TRUE(pages->isSnapping());
    EXPECT_GT(scroll->horizontalNormalizedPosition(), 0.0f);
    EXPECT_LT(scroll->horizontalNormalizedPosition(), 1.0f);
    Step(8);
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 1.0f);
    EXPECT_EQ(changes, std::vector<int>{3});
}

} // namespace ScrollKindTestSupport
