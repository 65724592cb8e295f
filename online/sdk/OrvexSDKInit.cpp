/*
 * Yields one empty value and ends, changing no state.
 */
#include "online/sdk/OrvexSDKInit.h"

FEnumerator OrvexSDKInit::Init() {
    co_yield nullptr;
}
