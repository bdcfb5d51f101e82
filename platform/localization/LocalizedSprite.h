#pragma once

#include "platform/localization/TableReference.h"
#include "platform/object/Object.h"
#include "platform/tasks/Task.h"

namespace Engine
{

class Locale;
class Sprite;

/// The localization package's reference to a sprite that differs by locale: an entry of an asset table, loaded
/// asynchronously in the selected locale or in the locale override.
class LocalizedSprite : public Object
{
public:
    /// An empty reference.
    LocalizedSprite();
    /// A reference to `entry` of the asset table `table`.
    LocalizedSprite(TableReference table, TableEntryReference entry);
    ~LocalizedSprite() override;

    /// The asset table referred to.
    const TableReference& tableReference() const { return _table; }
    /// The entry referred to.
    const TableEntryReference& tableEntryReference() const { return _entry; }
    /// Points at `entry` of `table`.
    void SetReference(TableReference table, TableEntryReference entry);
    /// True when the table or the entry is not named.
    bool IsEmpty() const { return _table.IsEmpty() || _entry.IsEmpty(); }
    /// The locale loaded instead of the selected one (null: the selected one).
    const Ptr<Locale>& LocaleOverride() const { return _localeOverride; }
    /// Sets the locale override.
    void SetLocaleOverride(Ptr<Locale> locale) { _localeOverride = std::move(locale); }

    /// Loads the sprite; completes on a later frame with null when the entry has no sprite in that locale (or the
    /// reference is empty).
    Task<Ptr<Sprite>> LoadAssetAsync() const;

private:
    TableReference _table;
    TableEntryReference _entry;
    Ptr<Locale> _localeOverride;
};

} // namespace Engine
