/*
 * Provides a scripted finalizer that can be built in code or read from JSON. It notes its label
 * when asked, then waits, and at last throws or answers.
 */
#pragma once

#include <string>

#include "LoaderTestSupport.h"
#include "core/loader/ILoadFinalizer.h"
#include "platform/assets/AssetLoadContext.h"

namespace LoaderTests
{

/// A finalizer that answers a fixed value after some frames, or fails; records that it was asked.
class AnswerFinalizer : public Engine::Object, public Vesk::Loader::ILoadFinalizer, public Engine::IAssetFieldReader
{
public:
    AnswerFinalizer() = default;
    AnswerFinalizer(std::string label, bool answer, int frames = 0)
        : Label(std::move(label)), Answer(answer), Frames(frames)
    {
    }

    std::string Label = "answer";
    bool Answer = false;
    int Frames = 0;
    bool Fail = false;

    Engine::Task<bool> TryFinalizeLoad() override
    {
        // Keeps the object alive while the coroutine waits, since members are read after the wait.
        Engine::Ptr<AnswerFinalizer> self = SharedAs<AnswerFinalizer>();
        Journal().push_back("asked:" + Label);
        if (Frames > 0)
            co_await Engine::Tasks::DelayFrame(Frames);
        if (Fail)
            throw Engine::InvalidOperationException("finalizer broke");
        co_return Answer;
    }

    // Frames and Fail are not authored, so a finalizer read from a file answers without waiting.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        context.Read(fields, "_Label", Label);
        context.Read(fields, "_Answer", Answer);
    }
};

} // namespace LoaderTests
