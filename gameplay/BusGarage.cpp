#include "gameplay/BusGarage.h"

#include <algorithm>
#include <string>

#include "gameplay/BusManager.h"

void BusGarage::Init(const std::vector<int>& vType, const std::vector<int>& cType) {
    VehType = vType;
    ColorType = cType;
    ShowCount();
    SetGarageNextVehicleColor();
}

void BusGarage::SetGarageNextVehicleColor() {
    if (ColorType.empty() || !_text) return;
    if (BusManager* manager = BusManager::Instance())
        _text->SetColor(manager->TryGetColor(ColorType.front()));
}

void BusGarage::ShowCount() {
    if (_text) _text->SetText(std::to_string(std::min(VehType.size(), ColorType.size())));
}
