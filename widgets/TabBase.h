#pragma once
// A tab bar for dialogs with several pages: tab toggles, one page per tab index, one page shown
// at a time, and an event with the newly selected index. A request made before the bar has
// started is remembered (the last one wins) and applied when it starts. The dialog's template
// owns the bar, its tabs and its pages.
//
// Switching a tab's toggle on from code raises the toggle's change event at once; the bar lets
// that inner request pass without effect (and without a click sound), so a change hides and
// shows its pages once and raises its event once.
#include <any>
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIEvent.h"

class TabBase;
class TabContent;

using CallbackEventInt = engine::UIEvent<int>;

class Tab : public engine::Toggle {
public:
    int tabIndex = 0;
    engine::Ref<TabBase> tabBase;

    FIELDS(Tab, engine::Toggle, tabIndex)

    virtual void Init(TabBase* tab);
    void OnClickChangeTab(bool isOn);
};

class TabBase : public engine::Behaviour {
public:
    std::vector<engine::Ref<Tab>> tabs;
    std::vector<engine::Ref<TabContent>> contents;
    engine::Ref<TabContent> current;
    int tabCurrentIndex = -1;
    int nextTab = 0;
    std::any nextData;
    bool _isInitialized = false;
    CallbackEventInt changeTabEvent;

    FIELDS(TabBase, engine::Behaviour, tabs, contents)

    int TabCurrentIndex() const { return tabCurrentIndex; }
    bool IsInittialized() const { return _isInitialized; }
    bool IsChanging() const { return changing_; }

    virtual void Init();
    virtual void ChangeTab(int index, std::any data = {});
    Tab* GetTab(int i) const;
    TabContent* GetTabContent(int i) const;
    void UpdateTabInteract(bool interact);

protected:
    void Start() override { Init(); }

private:
    bool changing_ = false;
};

class TabContent : public engine::Behaviour {
public:
    engine::Ref<TabBase> tabBase;
    int tabIndex = 0;
    engine::Ref<engine::Transform> panel;
    std::any data;

    FIELDS(TabContent, engine::Behaviour, tabBase, tabIndex, panel)

    int TabIndex() const { return tabIndex; }

    virtual void OnInit() {}
    virtual void OnShow(int index, std::any showData, std::function<void()> callback);
    virtual void AnimationShow() {}
    virtual void OnCompleteShow() {}
    virtual void OnHide(int index, std::any hideData, std::function<void()> callback);
    virtual void AnimationHide() {}
    virtual void OnCompleteHide() { SetPanel(false); }
    virtual void Clear() { SetPanel(false); }

protected:
    void Start() override { OnInit(); }
    void SetPanel(bool active);
};
