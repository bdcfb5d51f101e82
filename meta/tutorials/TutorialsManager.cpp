/*
 * Stores completed tutorial flags as identifier strings in the optional list of a persistent
 * variable's save object, and turns them back into flag objects through the flags translator. Each
 * reader or writer of that list first asks FlagsSO for the save object and stops early when it is
 * null. Writers edit the list in place and then call MarkDirty, because the edit alone does not
 * mark the variable.
 */
#include "meta/tutorials/TutorialsManager.h"

#include <algorithm>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "liveops/tutorials/TutorialFlag.h"
#include "platform/assets/AssetLoadContext.h"

namespace Cogfront::Entities::Tutorial::Scripts
{

using Vesk::Tutorials::TutorialFlagsTranslator;

namespace
{

// A list that was never created counts as holding nothing, so callers need not test the optional
// first.
bool TutorialsManagerListHolds(const TutorialsManager::FlagsSaveObject::List& list, const std::string& identifier)
{
    return list && std::ranges::find(*list, identifier) != list->end();
}

} // namespace

Engine::Ptr<TutorialsManager::FlagsSaveObject> TutorialsManager::FlagsSO()
{
    return m_TutorialFlagsVariable != nullptr ? m_TutorialFlagsVariable->GetValue() : nullptr;
}

bool TutorialsManager::IsTutorialFlagCompleted(const FlagPtr& flag)
{
    const Engine::Ptr<FlagsSaveObject> flags = FlagsSO();
    return flag != nullptr && flags != nullptr && TutorialsManagerListHolds(flags->GetList(), flag->Identifier());
}

void TutorialsManager::SetTutorialFlagCompleted(const FlagPtr& flag, bool completed)
{
    const Engine::Ptr<FlagsSaveObject> flags = FlagsSO();
    if (flag == nullptr || flags == nullptr)
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<TutorialsManager>() +
                         (flag == nullptr ? "No tutorial flag given" : "No tutorial flags variable") +
                         ": nothing stored");
        return;
    }
    auto& list = flags->GetList();
    if (!list)
        list.emplace();
    // Looked up before the edit so that a repeat changes nothing: with "a" and "b" stored,
    // completing "b" again reaches the final return, adds no duplicate and marks nothing. Setting
    // "b" to not completed leaves "a" and marks the variable.
    const bool present = TutorialsManagerListHolds(list, flag->Identifier());
    if (!present && completed)
        list->push_back(flag->Identifier());
    else if (present && !completed)
        std::erase(*list, flag->Identifier());
    else
        return;
    MarkDirty();
}

std::vector<TutorialsManager::FlagPtr> TutorialsManager::GetAllTutorialFlags()
{
    const Engine::Ptr<TutorialFlagsTranslator> translator = TutorialFlagsTranslator::Instance();
    if (!Engine::IsAlive(translator))
        return {};
    return translator->Definitions();
}

std::optional<std::vector<TutorialsManager::FlagPtr>> TutorialsManager::AllCurrentFlags()
{
    const Engine::Ptr<FlagsSaveObject> flags = FlagsSO();
    // No list gives nullopt, while an existing but empty list gives an empty vector, so callers
    // can tell the two apart.
    if (flags == nullptr || !flags->GetList())
        return std::nullopt;
    const Engine::Ptr<TutorialFlagsTranslator> translator = TutorialFlagsTranslator::Instance();
    std::vector<FlagPtr> current;
    if (!Engine::IsAlive(translator))
        return current;
    // Stored order is kept, but an identifier without a definition is skipped: three stored
    // identifiers with one unknown give two flags.
    for (const std::string& identifier : *flags->GetList())
        if (FlagPtr flag = translator->GetDefinition(identifier))
            current.push_back(std::move(flag));
    return current;
}

void TutorialsManager::ClearTutorialFlag(const FlagPtr& flag)
{
    const Engine::Ptr<FlagsSaveObject> flags = FlagsSO();
    // A null flag, a missing save object or an absent identifier ends here silently, whereas
    // SetTutorialFlagCompleted logs the first two.
    if (flag == nullptr || flags == nullptr || !TutorialsManagerListHolds(flags->GetList(), flag->Identifier()))
        return;
    std::erase(*flags->GetList(), flag->Identifier());
    MarkDirty();
}

void TutorialsManager::SetAllTutorialFlags() { SetAllTutorialFlagsCompleted(true); }

void TutorialsManager::ClearAllTutorialFlags()
{
    const Engine::Ptr<FlagsSaveObject> flags = FlagsSO();
    if (flags == nullptr)
        return;
    if (flags->GetList())
        flags->GetList()->clear();
    MarkDirty();
}

// The variable is used without a null check because each caller has already got a save object from
// FlagsSO, which returns null when the variable is missing.
void TutorialsManager::MarkDirty() { m_TutorialFlagsVariable->SetDirty(Vesk::Saving::Dirty::DirtyFlag::OnEndOfFrame); }

void TutorialsManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATutorialsManager::ReadFields(fields, context);
    context.ReadReference(fields, "_TutorialFlagsVariable", m_TutorialFlagsVariable);
}

} // namespace Cogfront::Entities::Tutorial::Scripts
