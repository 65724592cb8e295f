#pragma once
// The event screens bind their buttons with the binder every screen shares (widgets/UiBind.h):
// the handler goes with the owner, and a button that is none is left alone.
#include "widgets/UiBind.h"

namespace eventsui {

using widgets::Bind;

}  // namespace eventsui
