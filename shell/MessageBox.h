#pragma once
// MessageBox: the one shared message box (title, text, and an OK button or a yes/no pair). Every
// setter returns the box, so calls chain: ShowMessageBox(t, c).SetEvent(yes, no).SetButtonYes("").
// In this game's template the right button carries yes and the left one no. A new
// ShowMessageBox replaces the texts of a box already up. A MonoSingleton of the first scene with
// its parts set by "Prefabs/MessageBoxCanvas"; main thread only.
#include <functional>
#include <string>

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "shell/MonoSingleton.h"

class MessageBox : public MonoSingleton<MessageBox> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/MessageBoxCanvas";

    engine::Ref<engine::CanvasGroup> canvasGroup;  // its object is the box
    engine::Ref<engine::Transform> panel;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtContent;
    engine::Ref<engine::Text> txtOk;
    engine::Ref<engine::Text> txtYes;
    engine::Ref<engine::Text> txtNo;
    engine::Ref<engine::GameObject> btnOk;
    engine::Ref<engine::GameObject> btnLeft;
    engine::Ref<engine::GameObject> btnRight;
    float duration = 0.2f;
    std::string title;
    std::string content;
    std::function<void()> callbackYes;
    std::function<void()> callbackNo;

    FIELDS(MessageBox, engine::Behaviour, canvasGroup, panel, txtTitle, txtContent, txtOk, txtYes, txtNo,
           btnOk, btnLeft, btnRight, duration)

    MessageBox& ShowMessageBox(const std::string& title, const std::string& content);
    MessageBox& SetEvent(std::function<void()> callback);
    MessageBox& SetEvent(std::function<void()> callbackYes, std::function<void()> callbackNo);
    MessageBox& SetButtonOk(const std::string& msg);
    MessageBox& SetButtonYes(const std::string& msg);
    MessageBox& SetButtonNo(const std::string& msg);

    void OnClickOk();
    void OnClickYes();
    void OnClickCancel();
    void CloseMessageBox();

    void Init() override;

private:
    void Animate(bool show);
    static void PlayClick();
};
