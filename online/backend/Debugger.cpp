/*
 * Builds the panel on its own kept canvas, finds it again and switches it on and off. The canvas
 * carries the key listener, because a hidden panel gets no updates of its own. Text rows are
 * copies of one row object placed under the panel.
 */
#include "online/backend/Debugger.h"

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/DeveloperBuild.h"

Debugger* Debugger::Instance() {
    // The search has to include inactive objects, since the panel hides itself in Start.
    if (!instance) instance = engine::SceneManager::FindFirstObjectOfType<Debugger>(true);
    return instance.Get();
}

Debugger* Debugger::CreateInScene() {
    if (Debugger* existing = Instance()) return existing;
    // The template is looked up before anything is built, so a missing one leaves no empty canvas
    // behind.
    auto prototype = engine::Assets::Get<engine::Template>(kTemplatePath);
    if (!prototype) {
        engine::Log::Error(std::string("no data-sync panel template ") + kTemplatePath);
        return nullptr;
    }
    engine::GameObject* canvas = engine::CreateUIObject("DebuggerCanvas");
    canvas->AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<DebuggerKey>();
    engine::DontDestroyOnLoad(canvas);
    engine::GameObject* panel = prototype->Instantiate(canvas);
    if (!panel) {
        engine::Log::Error("the data-sync panel cannot be built");
        return nullptr;
    }
    panel->SetName("DataSyncDebugger");
    instance = panel->GetComponent<Debugger>();
    return instance.Get();
}

void Debugger::Awake() {
    if (!_buttonOnOff) return;
    auto* button = _buttonOnOff->GetComponent<engine::Button>();
    if (!button) return;
    // The listener holds a checked reference instead of this, so a click after the panel is gone
    // does nothing.
    engine::Ref<Debugger> self(this);
    button->onClick.AddListener(this, [self] {
        if (self) self->ClickOnOff();
    });
}

void Debugger::Start() {
    if (_buttonOnOff) _buttonOnOff->SetActive(false);
    gameObject()->SetActive(false);
}

void Debugger::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void Debugger::ClickOnOff() {
    gameObject()->SetActive(!gameObject()->activeSelf());
}

// Does nothing until both the row and the panel are set. The copy starts inactive like its source,
// so it is switched on here. Rows are added and never removed by this class.
void Debugger::Debug(const std::string& text) {
    if (!_text || !_panel) return;
    engine::GameObject* row = engine::Instantiate(_text.Get(), _panel->gameObject());
    if (!row) return;
    row->SetActive(true);
    if (auto* label = row->GetComponentInChildren<engine::Text>(true)) label->SetText(text);
}

void DebuggerKey::Update() {
    // Outside developer builds the key is not even read.
    if (!IsDeveloperBuild() || !engine::Input::GetKeyDown(engine::KeyCode::F11)) return;
    if (Debugger* debugger = Debugger::Instance()) debugger->ClickOnOff();
}
