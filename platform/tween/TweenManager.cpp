#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace Engine
{

namespace
{
struct TweenState
{
    std::vector<Ptr<Tween>> tweens;
    Ease defaultEase = Ease::OutQuad;
};

TweenState& State()
{
    static TweenState state;
    return state;
}

void DropFinished()
{
    auto& tweens = State().tweens;
    std::erase_if(tweens, [](const Ptr<Tween>& tween) { return !tween->IsActive() || tween->IsNested(); });
}
} // namespace

void TweenManager::Update(float deltaTime, float unscaledDeltaTime)
{
    auto& state = State();
    // Only the tweens present at the start run; copies keep each alive through its own callbacks.
    size_t count = state.tweens.size();
    for (size_t i = 0; i < count && i < state.tweens.size(); ++i)
    {
        Ptr<Tween> tween = state.tweens[i];
        if (tween->IsActive() && !tween->IsNested())
            tween->Advance(deltaTime, unscaledDeltaTime);
    }
    DropFinished();
}

int TweenManager::KillAll(bool complete)
{
    auto tweens = State().tweens;
    int killed = 0;
    for (auto& tween : tweens)
    {
        if (!tween->IsActive() || tween->IsNested())
            continue;
        tween->Kill(complete);
        ++killed;
    }
    DropFinished();
    return killed;
}

int TweenManager::Kill(const Object* target, bool complete)
{
    int killed = 0;
    for (auto& tween : TweensOf(target))
    {
        tween->Kill(complete);
        ++killed;
    }
    DropFinished();
    return killed;
}

std::vector<Ptr<Tween>> TweenManager::TweensOf(const Object* target)
{
    std::vector<Ptr<Tween>> found;
    if (target == nullptr)
        return found;
    for (auto& tween : State().tweens)
        if (tween->IsActive() && !tween->IsNested() && tween->Target().get() == target)
            found.push_back(tween);
    return found;
}

int TweenManager::ActiveTweenCount()
{
    auto& tweens = State().tweens;
    return static_cast<int>(std::count_if(
        tweens.begin(), tweens.end(), [](const Ptr<Tween>& tween) { return tween->IsActive() && !tween->IsNested(); }));
}

Ease TweenManager::DefaultEase() { return State().defaultEase; }

void TweenManager::SetDefaultEase(Ease ease) { State().defaultEase = ease; }

void TweenManager::Add(const Ptr<Tween>& tween)
{
    if (tween)
        State().tweens.push_back(tween);
}

namespace Tweens
{
Ptr<Sequence> NewSequence()
{
    auto sequence = MakeObject<Sequence>();
    TweenManager::Add(sequence);
    return sequence;
}
} // namespace Tweens

} // namespace Engine
