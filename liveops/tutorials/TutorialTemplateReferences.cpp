/*
 * Turns object paths authored in a template's JSON into live references in two phases. While
 * fields are read, the `Read` overloads funnel into `ReadPath`, which queues the key, the path and
 * an assigning callback. Later `Resolve` walks the queue, finds the objects below the owner, runs
 * the callbacks and empties the queue. The template's file path and a weak link to the template
 * are kept in between, so that failures can be reported against it.
 */
#include "liveops/tutorials/TutorialTemplateReferences.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace Vesk::Tutorials
{

void TutorialTemplateReferences::Read(const Engine::Json& fields, std::string_view key,
                                      Engine::Ptr<Engine::GameObject>& place, Engine::AssetLoadContext& context)
{
    // `place` is captured by reference, so it must stay at the same address until `Resolve` has
    // run.
    ReadPath(fields, key, "object", context, [&place](const Engine::Ptr<Engine::GameObject>& object) {
        place = object;
        return true;
    });
}

void TutorialTemplateReferences::Read(const Engine::Json& fields, std::string_view key,
                                      Engine::AssetLoadContext& context,
                                      std::function<void(const Engine::Ptr<Engine::GameObject>&)> set)
{
    ReadPath(fields, key, "object", context, [set = std::move(set)](const Engine::Ptr<Engine::GameObject>& object) {
        set(object);
        return true;
    });
}

void TutorialTemplateReferences::ReadPath(const Engine::Json& fields, std::string_view key, std::string kind,
                                          Engine::AssetLoadContext& context, Assign set)
{
    std::string path;
    // An absent key queues nothing, so `Resolve` never touches that place.
    if (!context.Read(fields, key, path))
        return;
    _entries.push_back(Entry{std::string(key), std::move(path), std::move(kind), std::move(set)});
    // Overwritten on each read: one instance reports against a single template file.
    _file = context.FilePath();
    _template = context.Database().FindByPath(context.FilePath());
}

void TutorialTemplateReferences::Resolve(const Engine::Component& owner)
{
    const Engine::Ptr<Engine::Transform> root = owner.transform();
    // `Set` must not read further paths into this instance, since growing `_entries` would
    // invalidate the loop.
    for (const Entry& entry : _entries)
    {
        Engine::Ptr<Engine::Transform> found = entry.Path.empty() ? root : root->Find(entry.Path);
        std::string problem;
        if (found == nullptr)
            problem = "no object at '" + entry.Path + "' below '" + owner.Name() + "'";
        else if (!entry.Set(found->gameObject()))
            problem = "the object at '" + entry.Path + "' below '" + owner.Name() + "' has no " + entry.Kind;
        if (problem.empty())
            continue;
        VDEBUG_LOG_ERROR(Core::LogHeader::Of(owner) + "Template '" + _file + "', field '" + entry.Key +
                         "': " + problem + "; left empty");
        if (const Engine::Ptr<Engine::ScriptableObject> authoredTemplate = _template.lock())
            Engine::AssetDatabase::ReportContentError(*authoredTemplate);
    }
    // Drops the captured references too; a second `Resolve` does nothing.
    _entries.clear();
}

} // namespace Vesk::Tutorials
