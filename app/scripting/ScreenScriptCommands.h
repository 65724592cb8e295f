#pragma once
// expect-screen NAME [SECONDS], expect-dialog NAME|none [SECONDS], press TEXT.
struct ScriptContext;

void RegisterScreenScriptCommands();
// Steps game time, at most a second, until no dialog is still playing its show: its buttons take
// no input before, and a player waits for them too.
void WaitWhileDialogsOpen(ScriptContext& ctx);
