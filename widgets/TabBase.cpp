/*
 * Moves a dialog from one page to another, starting from a toggle's change event or a direct call
 * to ChangeTab. Init wires the toggles first and then replays the stored request through
 * ChangeTab. Pages and toggles are matched by their tabIndex, not by their place in the lists.
 */
#include "widgets/TabBase.h"

#include "platform/core/GameObject.h"
#include "shell/SoundManager.h"

void Tab::Init(TabBase* tab) {
    tabBase = tab;
    engine::Ref<Tab> self(this);
    onValueChanged.AddListener(this, [self](bool isOn) {
        if (self) self->OnClickChangeTab(isOn);
    });
}

void Tab::OnClickChangeTab(bool isOn) {
    // A toggle going off raises the event too; only the one going on asks for a page.
    if (!isOn) return;
    // The bar switching this toggle on itself: no request and no click.
    if (tabBase && tabBase->IsChanging()) return;
    if (tabBase) tabBase->ChangeTab(tabIndex, {});
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
}

void TabBase::Init() {
    for (auto& tab : tabs)
        if (tab) tab->Init(this);
    // Set before the call below, which would otherwise just store the request again. With no
    // earlier request, index 0 opens.
    _isInitialized = true;
    ChangeTab(nextTab, nextData);
}

void TabBase::ChangeTab(int index, std::any data) {
    if (!_isInitialized) {
        nextTab = index;
        nextData = std::move(data);
        return;
    }
    if (changing_ || index == tabCurrentIndex) return;
    changing_ = true;
    if (current) current->OnHide(index, {}, nullptr);
    for (auto& tab : tabs) {
        if (tab && tab->tabIndex == index) {
            tab->SetIsOn(true);
            break;
        }
    }
    for (auto& page : contents) {
        if (page && page->tabIndex == index) {
            page->gameObject()->SetActive(true);
            // tabCurrentIndex is still the old index here: going from 0 to 2, the old page's
            // OnHide gets 2 and the new page's OnShow gets 0. The first page shown gets -1.
            page->OnShow(tabCurrentIndex, std::move(data), nullptr);
            current = page;
            break;
        }
    }
    tabCurrentIndex = index;
    // Cleared before the event, so a listener may call ChangeTab itself.
    changing_ = false;
    changeTabEvent.Invoke(index);
}

// Takes a position in tabs, not a tabIndex; out of range gives null.
Tab* TabBase::GetTab(int i) const {
    return i >= 0 && i < static_cast<int>(tabs.size()) ? tabs[i].Get() : nullptr;
}

TabContent* TabBase::GetTabContent(int i) const {
    return i >= 0 && i < static_cast<int>(contents.size()) ? contents[i].Get() : nullptr;
}

void TabBase::UpdateTabInteract(bool interact) {
    for (auto& tab : tabs)
        if (tab) tab->SetInteractable(interact);
}

void TabContent::SetPanel(bool active) {
    if (panel) panel->gameObject()->SetActive(active);
}

void TabContent::OnShow(int /*index*/, std::any showData, std::function<void()> /*callback*/) {
    // Stored first, so an AnimationShow override can read it.
    data = std::move(showData);
    SetPanel(true);
    AnimationShow();
}

void TabContent::OnHide(int /*index*/, std::any /*hideData*/, std::function<void()> /*callback*/) {
    SetPanel(false);
    AnimationHide();
}
