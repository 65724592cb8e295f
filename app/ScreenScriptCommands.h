#pragma once
// expect-screen NAME [SECONDS], expect-dialog NAME|none [SECONDS], press TEXT.
void RegisterScreenScriptCommands();
