#!/usr/bin/env python3
"""Writes the reward pop-up, cell and bubble templates under resources/ in the shared palette.
Run from the repository root after changing a layout here; the JSON files are the source the
game loads."""
import json
import os

L = 5  # the UI layer


def rect(**kw):
    return {k: v for k, v in kw.items()}


def text(name, rt, value, size, key=None, color="#FFFFFF", bold=False, align="MiddleCenter", path=None):
    comps = [{"type": "engine.Text", "fields": {"text": value, "fontSize": size, "alignment": align,
                                                  "color": color, "raycastTarget": False,
                                                  **({"fontStyle": "Bold"} if bold else {})}}]
    if key:
        comps.append({"type": "CLanguageLocalizeItem", "fields": {"txtTarget": path or ".", "mKey": key}})
    return {"name": name, "layer": L, "rectTransform": rt, "components": comps}


def image(name, rt, sprite=None, color=None, children=None, extra=None, raycast=False):
    fields = {}
    if sprite:
        fields["sprite"] = sprite
    if color:
        fields["color"] = color
    fields["raycastTarget"] = raycast
    node = {"name": name, "layer": L, "rectTransform": rt,
            "components": [{"type": "engine.Image", "fields": fields}] + (extra or [])}
    if children:
        node["children"] = children
    return node


def button(name, rt, path, label, key, sprite="Sprites/Widgets/button", extra=None):
    return image(name, rt, sprite, raycast=True,
                 extra=[{"type": "engine.Button", "fields": {"targetGraphic": path}}] + (extra or []),
                 children=[text("Label", rect(anchorMin="0,0", anchorMax="1,1", sizeDelta="0,0"), label, 50,
                                key, bold=True, path=path + "/Label")])


def dialog_root(name, comps, children, dim="0,0,0,0.65"):
    return {"name": name, "layer": L,
            "rectTransform": rect(anchorMin="0,0", anchorMax="1,1", sizeDelta="0,0"),
            "components": [{"type": "engine.CanvasGroup"},
                           {"type": "engine.Image", "fields": {"color": dim}}] + comps,
            "children": children}


def write(path, node):
    full = os.path.join("resources", path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(node, f, indent=1, ensure_ascii=False)
        f.write("\n")


# One reward cell: background card, icon, amount.
reward_item = {
    "name": "RewardItemUI", "layer": L, "rectTransform": rect(sizeDelta="230,270"),
    "components": [{"type": "engine.Image", "fields": {"sprite": "Sprites/Widgets/cell", "raycastTarget": True}},
                   {"type": "engine.Button", "fields": {"targetGraphic": "."}},
                   {"type": "RewardItemUI", "fields": {"imgIcon": "Icon", "imgBackground": ".",
                                                       "txtValue": "Value"}}],
    "children": [
        image("Icon", rect(anchoredPosition="0,25", sizeDelta="150,150")),
        image("ValueBack", rect(anchorMin="0,0", anchorMax="1,0", pivot="0.5,0", anchoredPosition="0,14",
                                sizeDelta="-30,66"), "Sprites/Widgets/pill"),
        text("Value", rect(anchorMin="0,0", anchorMax="1,0", pivot="0.5,0", anchoredPosition="0,14",
                           sizeDelta="-30,66"), "0", 44, bold=True),
    ]}
write("Prefabs/RewardItemUI", reward_item)

write("Dialogs/RewardDialogs", dialog_root(
    "RewardDialogs",
    [{"type": "RewardDialogs", "fields": {"canvasGroup": ".", "panel": "Panel", "transitionTime": 0.2,
                                          "rewardLayout": "Panel/Rewards", "btnContinue": "Panel/BtnContinue"}}],
    [image("Panel", rect(sizeDelta="900,900"), "Sprites/Widgets/panel", children=[
        image("Header", rect(anchorMin="0,1", anchorMax="1,1", pivot="0.5,1", sizeDelta="0,170"),
              "Sprites/Widgets/header"),
        text("Title", rect(anchorMin="0,1", anchorMax="1,1", pivot="0.5,1", anchoredPosition="0,-35",
                           sizeDelta="-80,100"), "Rewards", 66, "Feature/REWARD_TITLE", bold=True,
             path="Panel/Title"),
        text("Subtitle", rect(anchorMin="0,1", anchorMax="1,1", pivot="0.5,1", anchoredPosition="0,-200",
                              sizeDelta="-80,70"), "You received", 42, "Feature/REWARD_RECEIVED",
             color="#DCE3F0", path="Panel/Subtitle"),
        {"name": "Rewards", "layer": L,
         "rectTransform": rect(anchorMin="0,0.5", anchorMax="1,0.5", anchoredPosition="0,-10", sizeDelta="-60,300"),
         "components": [{"type": "engine.GridLayoutGroup",
                         "fields": {"cellSize": "230,270", "spacing": "24,24", "childAlignment": "MiddleCenter"}},
                        {"type": "RewardLayoutUI", "fields": {"itemTemplate": "Prefabs/RewardItemUI",
                                                              "panelReward": "Panel/Rewards"}}]},
        button("BtnContinue", rect(anchorMin="0.5,0", anchorMax="0.5,0", pivot="0.5,0", anchoredPosition="0,60",
                                   sizeDelta="400,130"), "Panel/BtnContinue", "Continue", "Common/DES_CONTINUE",
               "Sprites/Widgets/button_green"),
    ])]))

write("Dialogs/RewardItemInfoDialog", dialog_root(
    "RewardItemInfoDialog",
    [{"type": "RewardItemInfoDialog", "fields": {"canvasGroup": ".", "panel": "Panel", "transitionTime": 0.2,
                                                 "tmpTitle": "Panel/Title", "tmpInfos": "Panel/Infos",
                                                 "itemIcon": "Panel/ItemBG/Icon", "itemBG": "Panel/ItemBG",
                                                 "bgDefault": "Sprites/Widgets/cell"}}],
    [image("Panel", rect(sizeDelta="840,820"), "Sprites/Widgets/panel", children=[
        image("Header", rect(anchorMin="0,1", anchorMax="1,1", pivot="0.5,1", sizeDelta="0,150"),
              "Sprites/Widgets/header"),
        text("Title", rect(anchorMin="0,1", anchorMax="1,1", pivot="0.5,1", anchoredPosition="0,-25",
                           sizeDelta="-80,100"), "", 60, bold=True),
        image("ItemBG", rect(anchorMin="0.5,1", anchorMax="0.5,1", pivot="0.5,1", anchoredPosition="0,-190",
                             sizeDelta="230,230"), "Sprites/Widgets/cell",
              children=[image("Icon", rect(sizeDelta="160,160"))]),
        text("Infos", rect(anchorMin="0,0", anchorMax="1,0", pivot="0.5,0", anchoredPosition="0,200",
                           sizeDelta="-100,200"), "", 42, color="#DCE3F0"),
        button("BtnClose", rect(anchorMin="0.5,0", anchorMax="0.5,0", pivot="0.5,0", anchoredPosition="0,50",
                                sizeDelta="360,120"), "Panel/BtnClose", "OK", "Common/DES_OK",
               extra=[{"type": "CloseDialogButton"}]),
    ])]))

write("Dialogs/RewardsPopupDialog", {
    "name": "RewardsPopupDialog", "layer": L,
    "rectTransform": rect(anchorMin="0,0", anchorMax="1,1", sizeDelta="0,0"),
    "components": [{"type": "engine.CanvasGroup", "fields": {"alpha": 0}},
                   {"type": "engine.Image", "fields": {"color": "0,0,0,0.01", "raycastTarget": True}},
                   {"type": "engine.Button", "fields": {"targetGraphic": "."}},
                   {"type": "CloseDialogButton"},
                   {"type": "RewardsPopupDialog", "fields": {"canvasGroup": ".", "panel": "Panel",
                                                             "transitionTime": 0.2,
                                                             "rewardItemPf": "Prefabs/RewardItemUI",
                                                             "rewardContent": "Panel/Anchor/Body/Content",
                                                             "rewardPopup": "Panel/Anchor",
                                                             "popupBody": "Panel/Anchor/Body"}}],
    "children": [{"name": "Panel", "layer": L,
                  "rectTransform": rect(anchorMin="0,0", anchorMax="1,1", sizeDelta="-40,0"),
                  "children": [{"name": "Anchor", "layer": L, "rectTransform": rect(sizeDelta="10,10"),
                                "children": [image("Body", rect(pivot="0.5,0", anchoredPosition="0,20",
                                                                sizeDelta="760,330"), "Sprites/Widgets/bubble",
                                                   children=[{"name": "Content", "layer": L,
                                                              "rectTransform": rect(anchorMin="0,0",
                                                                                    anchorMax="1,1",
                                                                                    sizeDelta="-30,-30"),
                                                              "components": [{"type": "engine.GridLayoutGroup",
                                                                              "fields": {"cellSize": "230,270",
                                                                                         "spacing": "10,10",
                                                                                         "childAlignment":
                                                                                             "MiddleCenter"}}]}])]}]}]})

info = json.load(open("resources/Dialogs/InfoDialogs.json", encoding="utf-8"))
info["name"] = "StepInfoDialog"
for comp in info["components"]:
    if comp["type"] == "InfoDialogs":
        comp["type"] = "StepInfoDialog"
write("Dialogs/StepInfoDialog", info)

# One flying icon, and the layer above the dialogs that holds the fly effect's manager.
write("Prefabs/BoosterPool", {
    "name": "BoosterPool", "layer": L, "rectTransform": rect(sizeDelta="110,110"),
    "components": [{"type": "engine.Image", "fields": {"raycastTarget": False, "preserveAspect": True}},
                   {"type": "BoosterPool", "fields": {"imgIcon": "."}}]})
write("Prefabs/FlyCanvas", {
    "name": "FlyCanvas", "layer": L, "rectTransform": {},
    "components": [{"type": "engine.Canvas", "fields": {"sortingOrder": 200}},
                   {"type": "engine.CanvasScaler"}],
    "children": [{"name": "PoolBoosterRewardManager", "layer": L,
                  "rectTransform": rect(anchorMin="0,0", anchorMax="1,1", sizeDelta="0,0"),
                  "components": [{"type": "PoolBoosterRewardManager",
                                  "fields": {"boosterContent": "PoolBoosterRewardManager",
                                             "boosterPf": "Prefabs/BoosterPool",
                                             "randomX": 160, "randomY": 160}}]}]})
