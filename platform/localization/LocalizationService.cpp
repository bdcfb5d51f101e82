/*
 * Keeps the locales, string tables and localized assets in one process-wide state and answers
 * lookups from it. Tables and assets are filed by collection name and lower-cased locale
 * identifier, and a null locale argument stands for the selected one. Asynchronous requests and
 * the start-up steps go through Defer into a pending list, which CompletePendingRequests works off
 * on a later frame; without that call, from the hook of AttachToRuntime or directly, they stay
 * unfinished. The start-up takes in the assets first and selects a locale after that, since the
 * selectors choose among the locales offered.
 */
#include "platform/localization/LocalizationService.h"

#include <map>
#include <memory>
#include <tuple>

#include "platform/assets/AssetDatabase.h"
#include "platform/diagnostics/CallbackGuard.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/diagnostics/Log.h"
#include "platform/localization/Locale.h"
#include "platform/localization/StartupLocaleSelector.h"
#include "platform/localization/StringTable.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/text/AsciiText.h"

namespace Engine
{

namespace
{
// Changes ASCII letters only and leaves every other byte as it is, independent of the C locale:
// "pt-BR" becomes "pt-br".
std::string Lower(std::string_view text)
{
    std::string lowered(text);
    for (char& character : lowered)
        if (character >= 'A' && character <= 'Z')
            character = static_cast<char>(character - 'A' + 'a');
    return lowered;
}

using TableKey = std::pair<std::string, std::string>;

struct PendingRequest
{
    // The frame the request was made in, not the one it is due in.
    int frame = 0;
    std::function<void()> complete;
};

// Everything the service remembers between calls, held in one object so that ResetForTests can
// replace it as a whole.
struct ServiceState
{
    std::vector<Ptr<Locale>> locales;
    Ptr<Locale> selected;
    Ptr<Locale> project;
    Signal<Ptr<Locale>> selectedChanged;
    std::vector<Ptr<IStartupLocaleSelector>> selectors{std::make_shared<SystemLanguageLocaleSelector>()};
    // By collection name; the tables of all locales of a collection share one entry, which keeps
    // their ids and key names in agreement.
    std::map<std::string, Ptr<SharedTableData>> sharedData;
    // The collection name is matched exactly, the locale part without regard to ASCII case because
    // KeyOf and AddStringTable lower it.
    std::map<TableKey, Ptr<StringTable>> tables;
    // Holds running and completed requests alike, until AddStringTable replaces the table of that
    // key.
    std::map<TableKey, Task<Ptr<StringTable>>> tableRequests;
    // By collection name, entry key and lower-cased locale identifier.
    std::map<std::tuple<std::string, std::string, std::string>, Ptr<Object>> assets;
    std::vector<PendingRequest> pending;
    PreloadBehavior preload = PreloadBehavior::PreloadSelectedLocale;
    bool synchronous = false;
    Ptr<LocalizationInitializationOperation> initialization;
};

// Created on first use. The holder itself is returned, not just the state, so that ResetForTests
// can exchange its content.
std::unique_ptr<ServiceState>& StateHolder()
{
    static std::unique_ptr<ServiceState> state = std::make_unique<ServiceState>();
    return state;
}

ServiceState& State() { return *StateHolder(); }

// Runs `complete` in the frame loop of a later frame than this one.
void Defer(std::function<void()> complete)
{
    State().pending.push_back(PendingRequest{Time::frameCount(), std::move(complete)});
}

// May run the start-up chain as a side effect, and still gives null when no locale is offered or
// selected.
Ptr<Locale> Resolve(const Ptr<Locale>& locale) { return locale ? locale : LocalizationService::SelectedLocale(); }

// Without a locale the second part is empty; AddStringTable turns away tables without a locale
// identifier, so such a key finds no table.
TableKey KeyOf(const std::string& collection, const Ptr<Locale>& locale)
{
    return {collection, locale ? Lower(locale->identifier()) : std::string()};
}

std::string EntryText(const TableEntryReference& entry)
{
    return entry.referenceType() == TableEntryReference::Type::Id ? std::to_string(entry.keyId()) : entry.key();
}

void FinishStartup()
{
    if (State().initialization)
        State().initialization->Succeed();
}

// Takes in the assets, selects the locale and leaves the end to FinishStartup. If
// InitializationOperation is first called in frame 10 and requests are completed every frame, this
// runs in frame 11 and FinishStartup in frame 12.
void BeginStartup()
{
    ServiceState& state = State();
    LocalizationService::LoadFromAssets(AssetDatabase::Main());
    if (state.locales.empty())
    {
        // The failed operation stays stored, so later calls of InitializationOperation return it
        // and do not start again.
        state.initialization->Fail(std::make_exception_ptr(InvalidOperationException(
            "LocalizationService: no locale is available; add Locale assets under content/ or call AddLocale.")));
        return;
    }
    // Called for its side effect: it runs the selector chain and stores the choice.
    LocalizationService::SelectedLocale();
    state.initialization->SetProgress(0.5f);
    if (state.synchronous)
        FinishStartup();
    else
        Defer(FinishStartup);
}
} // namespace

const std::vector<Ptr<Locale>>& LocalizationService::AvailableLocales() { return State().locales; }

void LocalizationService::AddLocale(const Ptr<Locale>& locale)
{
    // The comparison ignores ASCII case, so "EN" is turned away once "en" is offered; the first
    // one stays.
    if (locale == nullptr || locale->identifier().empty() || GetLocale(locale->identifier()) != nullptr)
        return;
    State().locales.push_back(locale);
}

Ptr<Locale> LocalizationService::GetLocale(std::string_view identifier)
{
    for (const Ptr<Locale>& locale : State().locales)
        if (EqualsIgnoringAsciiCase(locale->identifier(), identifier))
            return locale;
    return nullptr;
}

Ptr<Locale> LocalizationService::SelectedLocale()
{
    ServiceState& state = State();
    // With no locale offered the chain is not run, so it can still choose once locales have been
    // added.
    if (state.selected != nullptr || state.locales.empty())
        return state.selected;
    // The start-up chain, run once: the choice is kept without a change notification (nothing changed yet).
    const auto selectors = state.selectors;
    // Walks a copy, so a selector that edits StartupSelectors() does not disturb the loop. A
    // selector that leaves the choice null passes the turn to the next.
    for (const Ptr<IStartupLocaleSelector>& selector : selectors)
    {
        Ptr<Locale> chosen;
        if (selector != nullptr)
            Detail::Guarded([&] { chosen = selector->GetStartupLocale(state.locales); });
        if (chosen != nullptr)
        {
            state.selected = chosen;
            return chosen;
        }
    }
    // The project locale is taken as it is, without checking that it is among the offered ones.
    state.selected = state.project != nullptr ? state.project : state.locales.front();
    return state.selected;
}

void LocalizationService::SetSelectedLocale(const Ptr<Locale>& locale)
{
    ServiceState& state = State();
    // Compares the objects, not their identifiers: another Locale object of the same code counts
    // as a change.
    if (locale == state.selected)
        return;
    // Stored before the dispatch, so listeners that ask for SelectedLocale() already get the new
    // one. After null is set, the next SelectedLocale() runs the start-up chain again if locales
    // are offered.
    state.selected = locale;
    state.selectedChanged.Dispatch(locale);
}

Signal<Ptr<Locale>>& LocalizationService::SelectedLocaleChanged() { return State().selectedChanged; }

Ptr<Locale> LocalizationService::ProjectLocale() { return State().project; }

// Matters only while the start-up chain has yet to choose; it does not alter a selection already
// made.
void LocalizationService::SetProjectLocale(Ptr<Locale> locale) { State().project = std::move(locale); }

std::vector<Ptr<IStartupLocaleSelector>>& LocalizationService::StartupSelectors() { return State().selectors; }

void LocalizationService::AddStringTable(const Ptr<StringTable>& table)
{
    if (table == nullptr || table->tableCollectionName().empty() || table->localeIdentifier().empty())
        return;
    ServiceState& state = State();
    // Indexing creates a null entry for a new collection, and the reference lets the next lines
    // fill it in place.
    Ptr<SharedTableData>& shared = state.sharedData[table->tableCollectionName()];
    if (shared == nullptr)
        shared = MakeObject<SharedTableData>(table->tableCollectionName());
    // The ids are collected first and removed afterwards, because removing entries while walking
    // them would disturb the loop.
    std::vector<int64_t> disagreeing;
    for (const auto& [id, entry] : table->entries())
        if (!shared->AddKey(entry.key, id))
            disagreeing.push_back(id);
    for (const int64_t id : disagreeing)
    {
        ENGINE_LOG_ERROR("LocalizationService: table " + table->tableCollectionName() + " (" +
                         table->localeIdentifier() + "): the entry of id " + std::to_string(id) +
                         " disagrees with the key names and ids of the collection and is left out.");
        table->RemoveEntry(id);
    }
    table->SetSharedData(shared);
    const TableKey key{table->tableCollectionName(), Lower(table->localeIdentifier())};
    state.tables[key] = table;
    // Drops the remembered request, which may have completed with null or with the replaced table,
    // so the next GetTableAsync looks the table up anew.
    state.tableRequests.erase(key);
}

void LocalizationService::LoadFromAssets(const AssetDatabase& database)
{
    for (const Ptr<Locale>& locale : database.FindAssets<Locale>())
        AddLocale(locale);
    for (const Ptr<StringTable>& table : database.FindAssets<StringTable>())
        AddStringTable(table);
}

Ptr<StringTable> LocalizationService::GetTable(const TableReference& table, const Ptr<Locale>& locale)
{
    if (table.IsEmpty())
        return nullptr;
    // Matches the one locale only: a text missing for "pt-BR" is not looked for under "pt".
    const auto found = State().tables.find(KeyOf(table.tableCollectionName, Resolve(locale)));
    return found == State().tables.end() ? nullptr : found->second;
}

Task<Ptr<StringTable>> LocalizationService::GetTableAsync(const TableReference& table, const Ptr<Locale>& locale)
{
    // Resolved now, so a request made while "en" is selected still answers the "en" table if the
    // selection changes before it completes.
    const Ptr<Locale> resolved = Resolve(locale);
    const TableKey key = KeyOf(table.tableCollectionName, resolved);
    ServiceState& state = State();
    const auto cached = state.tableRequests.find(key);
    if (cached != state.tableRequests.end())
        return cached->second;
    TaskCompletionSource<Ptr<StringTable>> source;
    Task<Ptr<StringTable>> task = source.Task();
    // Remembered before it completes, so callers asking in the meantime share one task.
    state.tableRequests.emplace(key, task);
    // The lookup itself waits until the request is due, so a table added in between is found.
    Defer([source, table, resolved]() mutable { source.TrySetResult(GetTable(table, resolved)); });
    return task;
}

std::string LocalizationService::GetLocalizedString(const TableReference& table, const TableEntryReference& entry,
                                                    const SmartStringFormatter::Lookup& lookup,
                                                    const Ptr<Locale>& locale)
{
    if (table.IsEmpty() || entry.IsEmpty())
        return {};
    const Ptr<StringTable> found = GetTable(table, locale);
    const StringTableEntry* text = found ? found->GetEntry(entry) : nullptr;
    // The message stands in for the text, so the gap shows on screen: id 42 in the collection
    // "Menu" gives "No translation found for '42' in Menu".
    if (text == nullptr)
        return "No translation found for '" + EntryText(entry) + "' in " + table.tableCollectionName;
    return text->isSmart ? SmartStringFormatter::Format(text->localizedValue, lookup) : text->localizedValue;
}

void LocalizationService::AddLocalizedAsset(const TableReference& table, const std::string& key,
                                            const std::string& localeIdentifier, Ptr<Object> asset)
{
    // An asset entered again under the same table, key and locale replaces the earlier one.
    State().assets[{table.tableCollectionName, key, Lower(localeIdentifier)}] = std::move(asset);
}

Task<Ptr<Object>> LocalizationService::GetLocalizedAssetAsync(const TableReference& table,
                                                              const TableEntryReference& entry,
                                                              const Ptr<Locale>& locale)
{
    const Ptr<Locale> resolved = Resolve(locale);
    TaskCompletionSource<Ptr<Object>> source;
    Task<Ptr<Object>> task = source.Task();
    Defer([source, table, entry, resolved]() mutable {
        std::string key = entry.key();
        // Assets are filed by key name, so an id is first translated through the shared data of
        // the collection; an id unknown there becomes the empty key.
        if (entry.referenceType() == TableEntryReference::Type::Id)
        {
            const auto shared = State().sharedData.find(table.tableCollectionName);
            if (shared != State().sharedData.end())
                key = shared->second->GetKey(entry.keyId()).value_or(std::string());
        }
        const auto found =
            State().assets.find({table.tableCollectionName, key, resolved ? Lower(resolved->identifier()) : ""});
        source.TrySetResult(found == State().assets.end() ? nullptr : found->second);
    });
    return task;
}

PreloadBehavior LocalizationService::preloadBehavior() { return State().preload; }

void LocalizationService::SetPreloadBehavior(PreloadBehavior behavior) { State().preload = behavior; }

bool LocalizationService::initializeSynchronously() { return State().synchronous; }

void LocalizationService::SetInitializeSynchronously(bool value) { State().synchronous = value; }

Ptr<LocalizationInitializationOperation> LocalizationService::InitializationOperation()
{
    ServiceState& state = State();
    if (state.initialization != nullptr)
        return state.initialization;
    // Stored before BeginStartup can run, which reports its progress or failure through this
    // field.
    state.initialization = MakeObject<LocalizationInitializationOperation>();
    const Ptr<LocalizationInitializationOperation> operation = state.initialization;
    if (state.synchronous)
        BeginStartup();
    else
        Defer(BeginStartup);
    return operation;
}

void LocalizationService::CompletePendingRequests()
{
    const int frame = Time::frameCount();
    std::vector<PendingRequest> due;
    std::vector<PendingRequest>& pending = State().pending;
    for (auto request = pending.begin(); request != pending.end();)
    {
        // Strictly earlier: a request made in frame 10 is left alone for the rest of frame 10 and
        // is due from frame 11 on.
        if (request->frame < frame)
        {
            // Moved out before any of them runs, since a completion may call Defer and grow the
            // pending list, which would invalidate the iterators. The order of the requests is
            // kept.
            due.push_back(std::move(*request));
            request = pending.erase(request);
        }
        else
            ++request;
    }
    // Completions may make new requests: those wait for the next frame.
    for (PendingRequest& request : due)
        Detail::Guarded([&] { request.complete(); });
}

PhaseHookHandle LocalizationService::AttachToRuntime(Runtime& runtime)
{
    return runtime.AddPhaseHook(FramePhase::Update, [] { CompletePendingRequests(); });
}

void LocalizationService::ResetForTests()
{
    // The old state goes once the new one is in place: its listeners may look at the service while they go.
    std::unique_ptr<ServiceState> old = std::exchange(StateHolder(), std::make_unique<ServiceState>());
    old.reset();
    // The system language is not part of ServiceState, so exchanging the state does not reset it.
    SystemLanguageLocaleSelector::SetSystemLanguage("en");
}

} // namespace Engine
