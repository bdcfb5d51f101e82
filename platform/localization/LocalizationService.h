#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/localization/LocalizationInitializationOperation.h"
#include "platform/localization/SmartStringFormatter.h"
#include "platform/localization/TableReference.h"
#include "platform/object/EnumRange.h"
#include "platform/runtime/FramePhase.h"
#include "platform/signals/Signal.h"
#include "platform/tasks/Task.h"

namespace Engine
{

class AssetDatabase;
class IStartupLocaleSelector;
class Locale;
class Runtime;
class StringTable;

/// Which tables the start-up loads before it reports done.
enum class PreloadBehavior
{
    NoPreloading = 0,
    PreloadSelectedLocale = 1,
    PreloadSelectedLocaleAndFallbacks = 2,
    PreloadAllLocales = 3,
};

/// The engine's localization package, headless: the available locales and the selected one (with its change
/// signal), string tables per collection and locale (authored as `Locale` and `StringTable` assets under
/// `content/`, or added in code), localized assets per table entry and locale, asynchronous requests that complete
/// on a later frame, and the start-up operation. Main thread only; requests complete in the frame loop after the
/// frame's updates (`AttachToRuntime`).
class LocalizationService
{
public:
    /// The locales the game offers, in order of adding.
    static const std::vector<Ptr<Locale>>& AvailableLocales();
    /// Offers `locale` (ignored when missing or when one of its code is offered already).
    static void AddLocale(const Ptr<Locale>& locale);
    /// The offered locale of `identifier` (compared without regard to case), or null.
    static Ptr<Locale> GetLocale(std::string_view identifier);

    /// The locale texts are shown in. When none was selected yet the start-up chain picks one (the selectors in
    /// order, then the project's default locale, then the first offered).
    static Ptr<Locale> SelectedLocale();
    /// Selects `locale` and, when it differs from the selected one, dispatches `SelectedLocaleChanged`.
    static void SetSelectedLocale(const Ptr<Locale>& locale);
    /// Dispatched with the newly selected locale.
    static Signal<Ptr<Locale>>& SelectedLocaleChanged();
    /// The project's default locale (null when not set).
    static Ptr<Locale> ProjectLocale();
    /// Sets the project's default locale.
    static void SetProjectLocale(Ptr<Locale> locale);
    /// The start-up chain (by default one system-language selector).
    static std::vector<Ptr<IStartupLocaleSelector>>& StartupSelectors();

    /// Takes `table` in: it joins its collection's shared key data; entries whose key and id disagree with the
    /// collection's are reported and left out. A second table of the same collection and locale replaces the first.
    static void AddStringTable(const Ptr<StringTable>& table);
    /// Takes in every `Locale` and `StringTable` asset of `database`.
    static void LoadFromAssets(const AssetDatabase& database);
    /// The table of `table` in `locale` (the selected locale when null), or null.
    static Ptr<StringTable> GetTable(const TableReference& table, const Ptr<Locale>& locale = nullptr);
    /// The same, completing on a later frame (with null when there is no such table). Asking again for a table
    /// whose request completed answers the completed task at once.
    static Task<Ptr<StringTable>> GetTableAsync(const TableReference& table, const Ptr<Locale>& locale = nullptr);
    /// The text of `entry` of `table` in `locale` (the selected one when null), formatted with `lookup` when the
    /// entry is smart. A missing table or entry answers "No translation found for '<entry>' in <table>" and never
    /// throws; an empty reference answers the empty text.
    static std::string GetLocalizedString(const TableReference& table, const TableEntryReference& entry,
                                          const SmartStringFormatter::Lookup& lookup,
                                          const Ptr<Locale>& locale = nullptr);

    /// Enters the asset shown for `key` of the asset table `table` in the locale `localeIdentifier`.
    static void AddLocalizedAsset(const TableReference& table, const std::string& key,
                                  const std::string& localeIdentifier, Ptr<Object> asset);
    /// The asset of `entry` of `table` in `locale` (the selected one when null), completing on a later frame with
    /// null when there is none.
    static Task<Ptr<Object>> GetLocalizedAssetAsync(const TableReference& table, const TableEntryReference& entry,
                                                    const Ptr<Locale>& locale = nullptr);

    /// Which tables the start-up preloads (default: the selected locale's).
    static PreloadBehavior preloadBehavior();
    /// Sets the preload behaviour.
    static void SetPreloadBehavior(PreloadBehavior behavior);
    /// Whether the start-up runs to its end inside `InitializationOperation` (default false).
    static bool initializeSynchronously();
    /// Sets synchronous start-up.
    static void SetInitializeSynchronously(bool value);
    /// The start-up, begun by the first call: on the next frame the locale and table assets of the main asset
    /// database are taken in and the start-up locale selected (50 %); on the frame after, it is done. With no
    /// locale offered it fails with an InvalidOperationException.
    static Ptr<LocalizationInitializationOperation> InitializationOperation();

    /// Completes the requests made in earlier frames (engine use; the frame loop calls it).
    static void CompletePendingRequests();
    /// Hooks `CompletePendingRequests` into the runtime's frame (after updates).
    static PhaseHookHandle AttachToRuntime(Runtime& runtime);
    /// Forgets every locale, table, asset, request, listener and setting (tests).
    static void ResetForTests();
};

} // namespace Engine

template <> struct Engine::EnumRange<Engine::PreloadBehavior>
{
    static constexpr Engine::PreloadBehavior First = Engine::PreloadBehavior::NoPreloading;
    static constexpr Engine::PreloadBehavior Last = Engine::PreloadBehavior::PreloadAllLocales;
};
