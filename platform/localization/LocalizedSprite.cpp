/*
 * Loads a sprite through the localized assets of LocalizationService and turns the untyped result
 * into a typed task. The locale override is passed on as it is; null there means the selected
 * locale.
 */
#include "platform/localization/LocalizedSprite.h"

#include "platform/localization/LocalizationService.h"
#include "platform/render/Sprite.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace Engine
{

LocalizedSprite::LocalizedSprite() = default;

LocalizedSprite::LocalizedSprite(TableReference table, TableEntryReference entry)
    : _table(std::move(table)), _entry(std::move(entry))
{
}

LocalizedSprite::~LocalizedSprite() = default;

void LocalizedSprite::SetReference(TableReference table, TableEntryReference entry)
{
    _table = std::move(table);
    _entry = std::move(entry);
}

Task<Ptr<Sprite>> LocalizedSprite::LoadAssetAsync() const
{
    TaskCompletionSource<Ptr<Sprite>> source;
    Task<Ptr<Sprite>> task = source.Task();
    const Task<Ptr<Object>> loading = LocalizationService::GetLocalizedAssetAsync(_table, _entry, _localeOverride);
    // The callback holds its own copies of the source and the task, as it can run after this
    // method has returned. A failed load and an asset that is not a Sprite both give null.
    loading.OnCompleted([source, loading]() mutable {
        source.TrySetResult(loading.IsCompletedSuccessfully() ? std::dynamic_pointer_cast<Sprite>(loading.Result())
                                                              : nullptr);
    });
    return task;
}

} // namespace Engine
