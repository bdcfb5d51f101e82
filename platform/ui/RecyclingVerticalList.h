#pragma once

#include <vector>
#include <utility>

#include "platform/assets/Prefab.h"
#include "platform/math/Vector2.h"
#include "platform/signals/Signal.h"
#include "platform/ui/UIBehaviour.h"

namespace Engine
{

class IRecyclingListDataSource;
class ScrollRect;

/// A vertical list inside the scroll view on its object that builds only the rows in view: rows that scroll out are
/// taken back and filled again for the rows that scroll in, so the number of row objects follows the viewport's
/// height, not the data's length. Row i lies `GetRowStartPosition(i)` below the content's top (after the top inset
/// and the rows above, each followed by the spacing); the content is sized to hold every row and the bottom inset.
/// Authored: "topInset", "bottomInset", "spacing"; the row template and the data source are set in code.
class RecyclingVerticalList final : public UIBehaviour, public IAssetFieldReader
{
public:
    RecyclingVerticalList();
    ~RecyclingVerticalList() override;

    /// The data source; null when none (or gone).
    Ptr<IRecyclingListDataSource> dataSource() const { return _dataSource.lock(); }
    /// Sets the data source (held weakly) and reloads from the top.
    void SetDataSource(const Ptr<IRecyclingListDataSource>& source);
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
    /// Scrolls row `dataIndex` to the viewport's top (as far as the content allows).
    void JumpToRow(int dataIndex);
    /// Scrolls to a position counted in rows: row i at the viewport's top at i, a fraction of the way to the next row
    /// between (as far as the content allows).
    void UpdatePosition(float rowPosition);
    /// The row object showing `dataIndex`, or null when that row is not built now.
    Ptr<GameObject> GetBuiltRow(int dataIndex) const;
    /// Number of row objects showing a row now.
    int builtRowCount() const { return static_cast<int>(_built.size()); }

    /// Reads "topInset", "bottomInset" and "spacing".
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct BuiltRow
    {
        int DataIndex = 0;
        Weak<GameObject> Row;
    };

    ScrollRect* Scroll() const;
    float ViewportHeight() const;
    float ContentHeight() const;
    // Builds the rows in view and takes back the others.
    void Refresh();
    void TakeBack(const Ptr<GameObject>& row);
    Ptr<GameObject> MakeRow();

    Weak<IRecyclingListDataSource> _dataSource;
    Ptr<Prefab> _rowTemplate;
    float _topInset = 0.0f;
    float _bottomInset = 0.0f;
    float _spacing = 0.0f;
    std::vector<float> _rowStarts;
    std::vector<float> _rowHeights;
    std::vector<BuiltRow> _built;
    std::vector<Weak<GameObject>> _free;
    Weak<ScrollRect> _scroll;
    Signal<Vector2>::Callback _onScrolled;
    bool _refreshing = false;
};

} // namespace Engine
