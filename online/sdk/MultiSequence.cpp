#include "online/sdk/MultiSequence.h"

#include <algorithm>

FEnumerator MultiSequence::Run() {
    while (true) {
        bool advanced = false;
        for (const auto& sequence : sequences) {
            if (sequence->Done()) continue;
            sequence->MoveNext();
            advanced = true;
            if (auto failure = sequence->Exception()) std::rethrow_exception(failure);
        }
        if (!advanced) co_return;
        co_yield nullptr;
    }
}

void MultiSequence::OnException(std::exception_ptr) {
    for (const auto& sequence : sequences) sequence->Cancel();
}

FEnumerator MultiSequence::WaitOne() {
    return WaitOneOf(std::static_pointer_cast<MultiSequence>(shared_from_this()));
}

FEnumerator MultiSequence::WaitOneOf(std::shared_ptr<MultiSequence> multi) {
    while (true) {
        const auto& members = multi->sequences;
        bool oneDone = std::any_of(members.begin(), members.end(), [](const auto& s) { return s->Done(); });
        if (oneDone || multi->Done()) {
            for (const auto& sequence : members)
                if (!sequence->Done()) sequence->Cancel();
            co_return;
        }
        multi->MoveNext();
        co_yield nullptr;
    }
}
