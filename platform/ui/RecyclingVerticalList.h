#pragma once

#include <vector>
#include <utility>

#include "platform/assets/Prefab.h"
#include "platform/math/Vector2.h"
#include "platform/signals/Signal.h"
#include "platform/ui/UIBehaviour.h"

namespace Engine
{

class IRecyclingListCellSource;
class IRecyclingListDataSource;
class ScrollRect;

/// A list inside the scroll view on its object that builds only the rows in view: rows that scroll out are
/// taken back and filled again for the rows that scroll in, so the number of row objects follows the viewport's
/// height, not the data's length. Row i lies `GetRowStartPosition(i)` below the content's top (after the top inset
/// and the rows above, each followed by the spacing); the content is sized to hold every row and the bottom inset.
/// Set horizontal, the same runs from left to right: "top" reads "left", "height" reads "width".
/// The rows come from one template and a data source that fills them, or from a cell source that takes its cells
/// from the list by template (`GetCellView`); `onCellRecycled` tells of every cell taken back.
/// Authored: "topInset", "bottomInset", "spacing", "horizontal"; templates and sources are set in code.
class RecyclingVerticalList final : public UIBehaviour, public IAssetFieldReader
{
public:
    RecyclingVerticalList();
    ~RecyclingVerticalList() override;

    /// The data source; null when none (or gone).
    Ptr<IRecyclingListDataSource> dataSource() const { return _dataSource.lock(); }
    /// Sets the data source (held weakly, in place of a cell source) and reloads from the top.
    void SetDataSource(const Ptr<IRecyclingListDataSource>& source);
    /// The cell source; null when none (or gone).
    Ptr<IRecyclingListCellSource> cellSource() const { return _cellSource.lock(); }
    /// Sets the cell source (held weakly, in place of a data source) and reloads from the top.
    void SetCellSource(const Ptr<IRecyclingListCellSource>& source);
    /// A cell made from `cellTemplate`, active under the content: a recycled one of that template, else a new one;
    /// null (logged) without a template. For cell sources.
    Ptr<GameObject> GetCellView(const Ptr<Prefab>& cellTemplate);
    /// The size of a cell as `cellTemplate` makes it (measured once, on a cell then kept for reuse); zero without a
    /// template or a rectangle.
    Vector2 GetCellTemplateSize(const Ptr<Prefab>& cellTemplate);
    /// Raised with each cell taken back (scrolled out or reloaded), before it is used again.
    Signal<Ptr<GameObject>>& onCellRecycled() { return _onCellRecycled; }

    /// Whether the list runs from left to right.
    bool horizontal() const { return _horizontal; }
    /// Sets the direction; takes effect at the next reload.
    void SetHorizontal(bool value) { _horizontal = value; }
    /// The template rows are made from.
    const Ptr<Prefab>& rowTemplate() const { return _rowTemplate; }
    /// Sets the row template; rows of an earlier one are dropped at the next reload.
    void SetRowTemplate(Ptr<Prefab> prefab) { _rowTemplate = std::move(prefab); }

    /// Space above the first row.
    float topInset() const { return _topInset; }
    /// Sets the space above the first row.
    void SetTopInset(float value) { _topInset = value; }
    /// Space below the last row.
    float bottomInset() const { return _bottomInset; }
    /// Sets the space below the last row.
    void SetBottomInset(float value) { _bottomInset = value; }
    /// Space between rows.
    float spacing() const { return _spacing; }
    /// Sets the space between rows.
    void SetSpacing(float value) { _spacing = value; }

    /// Asks the data source again for the rows and their heights, resizes the content and refills the rows in
    /// view; the view keeps its distance from the content's top, or goes to the top.
    void ReloadData(bool keepPosition = false);
    /// Reloads as ReloadData and keeps the view at the same fraction of the scrollable length.
    void ReloadDataKeepingNormalizedPosition();
    /// Number of rows since the last reload.
    int rowCount() const { return static_cast<int>(_rowStarts.size()); }
    /// Distance of row `dataIndex`'s top below the content's top (0 outside the rows).
    float GetRowStartPosition(int dataIndex) const;
    /// Distance of row `dataIndex`'s bottom below the content's top (0 outside the rows).
    float GetRowEndPosition(int dataIndex) const;
    /// How far the viewport's top lies below the content's top.
    float scrollPosition() const;
    /// Scrolls so that the viewport's top lies `position` below the content's top (kept inside the content).
    void SetScrollPosition(float position);
    /// The scroll position as a fraction of the scrollable length: 0 at the start, 1 at the end (0 when nothing
    /// scrolls).
    float normalizedScrollPosition() const;
    /// Scrolls to a fraction of the scrollable length (kept within 0 and 1).
    void SetNormalizedScrollPosition(float value);
    /// Scrolls row `dataIndex` to the viewport's top (as far as the content allows).
    void JumpToRow(int dataIndex);
    /// Scrolls so that the point `cellOffset` (0 its start, 1 its end) of cell `dataIndex` lies at `listOffset`
    /// of the viewport (0.5 its middle), as far as the content allows: at once, or gliding over `tweenSeconds` of
    /// unscaled time. Another scroll or a reload stops the glide.
    void JumpToCell(int dataIndex, float listOffset, float cellOffset, float tweenSeconds);
    /// Whether a jump is gliding.
    bool isTweening() const { return _tweening; }
    /// Scrolls to a position counted in rows: row i at the viewport's top at i, a fraction of the way to the next row
    /// between (as far as the content allows).
    void UpdatePosition(float rowPosition);
    /// The row object showing `dataIndex`, or null when that row is not built now.
    Ptr<GameObject> GetBuiltRow(int dataIndex) const;
    /// Number of row objects showing a row now.
    int builtRowCount() const { return static_cast<int>(_built.size()); }

    /// Reads "topInset", "bottomInset", "spacing" and "horizontal".
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct BuiltRow
    {
        int DataIndex = 0;
        Weak<GameObject> Row;
    };

    ScrollRect* Scroll() const;
    float ViewportHeight() const;
    float ContentHeight() const;
    // Moves the view without stopping a glide.
    void MoveTo(float position);
    // Builds the rows in view and takes back the others.
    void Refresh();
    // Asks the source for row `index` and lays it out; false when no row could be made.
    bool Build(int index);
    void Place(const Ptr<GameObject>& row, int index);
    void TakeBack(const Ptr<GameObject>& row);
    Ptr<GameObject> MakeRow();

    Weak<IRecyclingListDataSource> _dataSource;
    Weak<IRecyclingListCellSource> _cellSource;
    Ptr<Prefab> _rowTemplate;
    float _topInset = 0.0f;
    float _bottomInset = 0.0f;
    float _spacing = 0.0f;
    bool _horizontal = false;
    std::vector<float> _rowStarts;
    std::vector<float> _rowHeights;
    std::vector<BuiltRow> _built;
    std::vector<Weak<GameObject>> _free;
    std::vector<std::pair<Weak<Prefab>, Vector2>> _templateSizes;
    Weak<ScrollRect> _scroll;
    Signal<Vector2>::Callback _onScrolled;
    Signal<Ptr<GameObject>> _onCellRecycled;
    bool _refreshing = false;
    bool _tweening = false;
    float _tweenFrom = 0.0f;
    float _tweenTo = 0.0f;
    float _tweenSeconds = 0.0f;
    float _tweenElapsed = 0.0f;
};

} // namespace Engine
