#include "liveops/news/NewsInstanceView.h"

#include "liveops/news/NewsInstance.h"
#include "platform/ui/Text.h"

namespace Vesk::NewsSystem
{

void NewsInstanceView::SetNewsInstance(const Engine::Ptr<NewsInstance>& news)
{
    if (news == nullptr)
        return;
    if (Engine::IsAlive(_Title))
        _Title->SetText(news->GetTitle());
    if (Engine::IsAlive(_Description))
        _Description->SetText(news->GetTextContent());
    if (Engine::IsAlive(_ShortDescription))
        _ShortDescription->SetText(news->GetShortTextContent());
}

} // namespace Vesk::NewsSystem
