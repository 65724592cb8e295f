/*
 * Puts the wheel's six component types into the engine's registry; this has to happen before a
 * template that names one of them is loaded.
 */
#include "features/wheel/WheelStartup.h"

#include "features/wheel/WheelDetailDialog.h"
#include "features/wheel/WheelDialog.h"
#include "features/wheel/WheelIcon.h"
#include "platform/core/ComponentRegistry.h"

void WheelStartup::RegisterComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<WheelSlicesGraphic>();
    ComponentRegistry::Register<WheelItem>();
    ComponentRegistry::Register<SubWheelPanel>();
    ComponentRegistry::Register<WheelDialog>();
    ComponentRegistry::Register<WheelDetailDialog>();
    ComponentRegistry::Register<WheelIcon>();
}
