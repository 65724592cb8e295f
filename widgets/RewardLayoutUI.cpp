/*
 * Shows a list of rewards in a pool of cells, where a cell's index in the pool is its reward's
 * index in the list. ParseData empties and hides the existing cells, then switches on as many as
 * it needs and makes the rest from the template. The describing variant adds a title and two
 * optional texts, and hides both texts on each new list before setting them.
 */
#include "widgets/RewardLayoutUI.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"

// Appends the new cell to the pool only on success, so a failed call leaves the pool unchanged.
RewardItemUI* RewardLayoutUI::MakeItem() {
    auto prototype = itemTemplate.Get();
    if (!prototype) {
        engine::Log::Error("No reward cell template at \"" + itemTemplate.path() + "\"");
        return nullptr;
    }
    engine::GameObject* parent = panelReward ? panelReward->gameObject() : gameObject();
    auto* item = prototype->Instantiate<RewardItemUI>(parent);
    if (!item) {
        engine::Log::Error("The reward cell template \"" + itemTemplate.path() + "\" has no RewardItemUI");
        return nullptr;
    }
    items.emplace_back(item);
    return item;
}

// A null list changes nothing, while an empty one hides every cell.
void RewardLayoutUI::ParseData(const RewardList* rewards, bool isShowAnimation) {
    if (!rewards) return;
    for (auto& item : items) {
        if (!item) continue;
        // GetBagReward looks at stored rewards and not at visibility, so a surplus cell that kept
        // an old bag would still be reported.
        item->ClearData();
        item->gameObject()->SetActive(false);
    }
    for (std::size_t i = 0; i < rewards->size(); ++i) {
        // With 2 cells and 3 rewards, indexes 0 and 1 are reused and index 2 is made, landing at
        // position 2.
        RewardItemUI* item = i < items.size() ? items[i].Get() : MakeItem();
        // Reached when a pooled cell is gone or no cell could be made; the remaining rewards are
        // then not shown.
        if (!item) return;
        // Activation comes first because a cell's ParseData may switch it off again, as
        // VIPPointUIItem does for an amount of 0.
        item->gameObject()->SetActive(true);
        item->ParseData(&(*rewards)[i], isShowAnimation);
    }
}

void RewardLayoutUI::Clear() {
    for (auto& item : items)
        if (item) item->gameObject()->SetActive(false);
}

// Cells hidden by Clear still count here, since Clear leaves their rewards in place.
std::vector<RewardItemUI*> RewardLayoutUI::GetBagReward() const {
    std::vector<RewardItemUI*> bags;
    for (const auto& item : items) {
        const RewardConfig* reward = item ? item->GetRewardConfig() : nullptr;
        if (reward && reward->type == RewardType::Bag) bags.push_back(item.Get());
    }
    return bags;
}

std::vector<RewardItemUI*> RewardLayoutUI::ActiveItems() const {
    std::vector<RewardItemUI*> active;
    // activeSelf is the cell's own flag, so cells count even while a parent is hidden.
    for (const auto& item : items)
        if (item && item->gameObject()->activeSelf()) active.push_back(item.Get());
    return active;
}

// The row stays invisible at scale 0 until the caller scales it up.
void InGameStageUpRewardLayout::ResetAnimation() {
    if (sizeFitter) sizeFitter->SetEnabled(true);
    if (gridLayoutGroup) gridLayoutGroup->SetEnabled(true);
    transform()->SetLocalScale(engine::Vector3::zero);
}

namespace {

// The lines' terms, one a line in list order; false for no lines.
bool DetailText(const std::vector<std::string>* lines, std::string& text) {
    // On false, text is left untouched and the caller must not show it.
    if (!lines || lines->empty()) return false;
    text.clear();
    for (std::size_t i = 0; i < lines->size(); ++i) {
        // The break goes before every line but the first, so two lines give one break and none
        // trails.
        if (i > 0) text += "\n";
        text += LanguageManager::GetString("WHEEL_DETAIL_" + (*lines)[i], LanguageCategory::Feature);
    }
    return true;
}

void ShowDetail(engine::Text* target, engine::GameObject* container, const std::string& text) {
    if (target) target->SetText(text);
    if (container) container->SetActive(true);
}

}  // namespace

// A reused block may still show the last description, so both containers are hidden until new
// lines arrive.
void RewardDescribeLayoutUI::ParseData(const RewardList* rewards, bool isShowAnimation) {
    RewardLayoutUI::ParseData(rewards, isShowAnimation);
    if (!rewards) return;
    if (topDescriptionContainer) topDescriptionContainer->SetActive(false);
    if (botDescriptionContainer) botDescriptionContainer->SetActive(false);
}

RewardDescribeLayoutUI* RewardDescribeLayoutUI::ParseDescription(const RewardList& rewards,
                                                                 const std::string& title,
                                                                 const engine::Color& titleColor,
                                                                 const std::vector<std::string>* top,
                                                                 const std::vector<std::string>* bottom) {
    // Must run before the two setters below, because it hides the containers that they switch on.
    ParseData(&rewards, true);
    if (tmpTitle) {
        tmpTitle->SetText(LanguageManager::GetString("WHEEL_TITLE_" + title, LanguageCategory::Feature));
        tmpTitle->SetColor(titleColor);
    }
    SetTopDescribe(top);
    SetBotDescribe(bottom);
    return this;
}

// Without lines the container keeps its state: hidden right after ParseData, but still showing
// earlier text if called alone.
RewardDescribeLayoutUI* RewardDescribeLayoutUI::SetTopDescribe(const std::vector<std::string>* lines) {
    std::string text;
    if (DetailText(lines, text)) ShowDetail(tmpTopDescribe.Get(), topDescriptionContainer.Get(), text);
    return this;
}

RewardDescribeLayoutUI* RewardDescribeLayoutUI::SetBotDescribe(const std::vector<std::string>* lines) {
    std::string text;
    if (DetailText(lines, text)) ShowDetail(tmpBotDescribe.Get(), botDescriptionContainer.Get(), text);
    return this;
}
