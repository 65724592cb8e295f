/*
 * Builds and removes panels that lie above the game's own UI. Open wraps a template's copy in a
 * canvas of its own and returns the copy, which is the handle for the rest: SetText and OnClick
 * look up paths below it, and Close climbs to its parent to remove canvas and panel together.
 */
#include "platform/services/ServiceOverlay.h"

#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

GameObject* ServiceOverlay::Open(const std::string& templatePath) {
    auto prototype = Assets::Get<Template>(templatePath);
    if (!prototype || !prototype->root()) {
        Log::Error("Platform service panel missing: " + templatePath);
        return nullptr;
    }
    // "GUI/Services/PurchaseSheet" gives PurchaseSheet; for a path without a slash, npos + 1 is 0
    // and the whole path is the name.
    const std::string name = templatePath.substr(templatePath.rfind('/') + 1);
    GameObject* canvas = CreateUIObject(name + "Overlay");
    canvas->AddComponent<Canvas>()->SetSortingOrder(kSortingOrder);
    canvas->AddComponent<CanvasScaler>();
    GameObject* copy = prototype->Instantiate(canvas);
    if (!copy) {
        // The canvas already exists by now and would stay behind, empty.
        DestroyImmediate(canvas);
        Log::Error("Platform service panel cannot be built: " + templatePath);
        return nullptr;
    }
    copy->SetName(name);
    return copy;
}

void ServiceOverlay::Close(GameObject* content) {
    if (!content) return;
    // Expects what Open returned: for a deeper child only that child's own parent would go.
    GameObject* canvas =
        content->transform()->parent() ? content->transform()->parent()->gameObject() : content;
    Destroy(canvas);
}

void ServiceOverlay::SetText(GameObject* root, const std::string& path, const std::string& text) {
    GameObject* object = root ? root->Find(path) : nullptr;
    if (auto* label = object ? object->GetComponent<Text>() : nullptr) label->SetText(text);
}

bool ServiceOverlay::OnClick(GameObject* root, const std::string& path, std::function<void()> listener) {
    GameObject* object = root ? root->Find(path) : nullptr;
    auto* button = object ? object->GetComponent<Button>() : nullptr;
    if (!button) return false;
    button->onClick.AddListener(std::move(listener));
    return true;
}

}  // namespace engine
