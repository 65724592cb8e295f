/*
 * Hooks a click listener to the Button on the same object; without a Button it logs a warning and
 * stops there.
 */
#include "app/DemoPanelButton.h"

#include "platform/core/Log.h"
#include "platform/ui/Button.h"

void DemoPanelButton::Awake() {
    auto* button = GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Warning("DemoPanelButton: no button on '" + gameObject()->name() + "'");
        return;
    }
    button->onClick.AddListener(engine::EventKey(this), [this] {
        if (title) title->SetText(clickedText);
    });
}
