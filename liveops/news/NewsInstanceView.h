#pragma once

#include "platform/object/Object.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class Text;
} // namespace Engine

namespace Vesk::NewsSystem
{

class NewsInstance;

/// The card of one news item: its texts, each when its text component is set.
class NewsInstanceView : public View::AViewBehaviour
{
public:
    void SetTitle(Engine::Ptr<Engine::Text> text) { _Title = std::move(text); }
    void SetShortDescription(Engine::Ptr<Engine::Text> text) { _ShortDescription = std::move(text); }
    void SetDescription(Engine::Ptr<Engine::Text> text) { _Description = std::move(text); }

    virtual void SetNewsInstance(const Engine::Ptr<NewsInstance>& news);

private:
    Engine::Ptr<Engine::Text> _Title;
    Engine::Ptr<Engine::Text> _ShortDescription;
    Engine::Ptr<Engine::Text> _Description;
};

} // namespace Vesk::NewsSystem
