#pragma once
// The script commands that drive the UI as a player does: click PATH, expect-text PATH TEXT,
// show TEMPLATE (a UI template under a fresh canvas named after it, above the others), and
// dump FILE (every loaded scene as JSON, in the template format). PATH starts at a root
// canvas (or any root object): "DemoPanel/Panel/Button". Registered once by the run.
void RegisterUiScriptCommands();
