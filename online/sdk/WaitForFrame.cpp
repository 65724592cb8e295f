/*
 * Yields once per frame counted, so a count of zero or less ends at once.
 */
#include "online/sdk/WaitForFrame.h"

FEnumerator WaitForFrame::Run(int frames) {
    for (int i = 0; i < frames; ++i) co_yield nullptr;
}
