#!/usr/bin/env python3
"""Writes the end-of-level dialog templates (win, lose, try again) under resources/Dialogs/.
Run from the repository root after changing a layout here; the JSON files are what the game reads."""
import json, os

def rt(**kw):
    return {k: v for k, v in kw.items()}

def text(name, txt, size, pos, sd, color="#FFFFFF", bold=False, key=None, anchor=None):
    comps = [{"type": "engine.Text", "fields": dict(text=txt, fontSize=size, alignment="MiddleCenter",
                                                    color=color, raycastTarget=False,
                                                    **({"fontStyle": "Bold"} if bold else {}))}]
    node = {"name": name, "layer": 5, "rectTransform": rt(anchoredPosition=pos, sizeDelta=sd), "components": comps}
    if key:
        node["_key"] = key
    return node

def button(name, label, pos, sd, sprite, labelText, key=None, size=48):
    lab = text("Label", labelText, size, "0,0", "0,0", bold=True, key=key)
    lab["rectTransform"] = rt(anchorMin="0,0", anchorMax="1,1", sizeDelta="-20,0")
    return {"name": name, "layer": 5, "rectTransform": rt(anchoredPosition=pos, sizeDelta=sd),
            "components": [{"type": "engine.Image", "fields": {"sprite": sprite, "raycastTarget": True}},
                           {"type": "engine.Button", "fields": {"targetGraphic": "."}}],
            "children": [lab]}

def fix_paths(node, path):
    """Localised labels name their own text by path from the root."""
    key = node.pop("_key", None)
    if key:
        node["components"].append({"type": "CLanguageLocalizeItem", "fields": {"txtTarget": path, "mKey": key}})
    for c in node.get("children", []):
        fix_paths(c, path + "/" + c["name"])
    # engine.Button targets: "." is the button itself

def fitted(node, smallest=20):
    node["components"][0]["fields"].update(resizeTextForBestFit=True, resizeTextMinSize=smallest)
    return node

def streak_rows(n):
    rows = []
    for i in range(n):
        rows.append({"name": f"Step{i}", "layer": 5, "rectTransform": rt(anchoredPosition=f"{(i - (n - 1) / 2) * 170:.0f},-10", sizeDelta="150,176"),
                     "components": [{"type": "engine.Image", "fields": {"sprite": "Sprites/Widgets/cell", "raycastTarget": False}},
                                    {"type": "RewardItemUI", "fields": {"imgIcon": f"Panel/Streak/Step{i}/Icon", "imgBackground": f"Panel/Streak/Step{i}",
                                                                        "txtValue": f"Panel/Streak/Step{i}/Value"}}],
                     "children": [
                         {"name": "Icon", "layer": 5, "rectTransform": rt(anchoredPosition="0,18", sizeDelta="96,96"),
                          "components": [{"type": "engine.Image", "fields": {"raycastTarget": False}}]},
                         # white on the cream card needs its dark pill
                         {"name": "ValueBack", "layer": 5, "rectTransform": rt(anchoredPosition="0,-62", sizeDelta="130,44"),
                          "components": [{"type": "engine.Image", "fields": {"sprite": "Sprites/Widgets/pill", "color": "#1E2A44", "raycastTarget": False}}]},
                         fitted(text("Value", "", 32, "0,-62", "120,44", bold=True))]})
    return rows

def dialog(name, cls, fields, title_key, title, children, height=1300):
    root = {"name": name, "layer": 5, "rectTransform": rt(anchorMin="0,0", anchorMax="1,1", sizeDelta="0,0"),
            "components": [{"type": "engine.CanvasGroup"},
                           {"type": "engine.Image", "fields": {"color": "0,0,0,0.65"}},
                           {"type": cls, "fields": dict(canvasGroup=".", panel="Panel", transitionTime=0.2, **fields)}],
            "children": [{"name": "Panel", "layer": 5, "rectTransform": rt(anchoredPosition="0,0", sizeDelta=f"920,{height}"),
                          "components": [{"type": "engine.Image", "fields": {"sprite": "Sprites/Widgets/panel", "raycastTarget": False}}],
                          "children": [
                              {"name": "Header", "layer": 5,
                               "rectTransform": rt(anchorMin="0,1", anchorMax="1,1", pivot="0.5,1", anchoredPosition="0,0", sizeDelta="0,160"),
                               "components": [{"type": "engine.Image", "fields": {"sprite": "Sprites/Widgets/header", "raycastTarget": False}}]},
                              dict(text("Title", title, 70, "0,0", "-80,120", bold=True, key=title_key),
                                   rectTransform=rt(anchorMin="0,1", anchorMax="1,1", pivot="0.5,1", anchoredPosition="0,-20", sizeDelta="-80,120")),
                          ] + children}]}
    fix_paths(root["children"][0], "Panel")
    return root

def win(name, cls, daily):
    f = {"btClose": "Panel/BtClose", "txtAds": "Panel/BtnAds/Label", "txtNext": "Panel/BtnNext/Label",
         "rewardLayout": "Panel/Rewards", "winstreakLayout": "Panel/Streak", "_btnAds": "Panel/BtnAds",
         "_btnNextLevel": "Panel/BtnNext", "_gBackhome": "Panel/BackHome", "_tmpTimerBackhome": "Panel/BackHome/Timer",
         "_btnHome": "Panel/BtClose"}
    if daily:
        f["txtBooster"] = "Panel/BtnHome/Label"
        f["_btnHome"] = "Panel/BtnHome"
    kids = [
        text("Subtitle", "Level complete!", 46, "0,420", "800,70", color="#DCE3F0", key="Games/GAMES_LEVEL_COMPLETE"),
        {"name": "Rewards", "layer": 5, "rectTransform": rt(anchoredPosition="0,220", sizeDelta="800,290"),
         "components": [{"type": "engine.GridLayoutGroup", "fields": {"cellSize": "230,270", "spacing": "24,24", "childAlignment": "MiddleCenter"}},
                        {"type": "WinGameRewardLayout", "fields": {"itemTemplate": "Prefabs/RewardItemUI", "panelReward": "Panel/Rewards"}}]},
        {"name": "Streak", "layer": 5, "rectTransform": rt(anchoredPosition="0,-110", sizeDelta="860,300"),
         "components": [{"type": "engine.Image", "fields": {"color": "#1E2A44", "raycastTarget": False}},
                        {"type": "WinGameWinstreakLayout", "fields": {"rewards": [f"Panel/Streak/Step{i}" for i in range(5)],
                                                                      "imgProgress": "Panel/Streak/Bar/Fill", "txtStreak": "Panel/Streak/Count"}}],
         "children": [text("Caption", "Win streak", 38, "-250,112", "320,56", color="#F5C542", bold=True, key="Common/TITLE_WINSTREAK"),
                      text("Count", "0", 38, "300,112", "140,56", color="#F5C542", bold=True),
                      {"name": "Bar", "layer": 5, "rectTransform": rt(anchoredPosition="0,66", sizeDelta="800,18"),
                       "components": [{"type": "engine.Image", "fields": {"color": "#0F1626", "raycastTarget": False}}],
                       "children": [{"name": "Fill", "layer": 5, "rectTransform": rt(anchorMin="0,0", anchorMax="1,1", sizeDelta="0,0"),
                                     "components": [{"type": "engine.Image", "fields": {"color": "#F5C542", "type": "Filled", "fillMethod": "Horizontal", "fillAmount": 0, "raycastTarget": False}}]}]},
                      ] + streak_rows(5)},
    ]
    if not daily:
        kids += [button("BtnAds", "", "-220,-410", "400,150", "Sprites/Widgets/button", "x2"),
                 button("BtnNext", "", "220,-410", "400,150", "Sprites/Widgets/button_green", "Next level"),
                 {"name": "BackHome", "layer": 5, "rectTransform": rt(anchoredPosition="220,-410", sizeDelta="400,150"),
                  "components": [], "children": [text("Timer", "", 40, "0,0", "400,150", color="#DCE3F0")]},
]
    else:
        for k in ("_btnAds", "_btnNextLevel", "txtAds", "txtNext"):
            f.pop(k)
        kids += [{"name": "BackHome", "layer": 5, "rectTransform": rt(anchoredPosition="0,-560", sizeDelta="10,10"),
                  "components": [], "children": [text("Timer", "", 40, "0,0", "10,10")]},
                 button("BtnHome", "", "0,-430", "460,150", "Sprites/Widgets/button_green", "Home")]
    kids.append(button("BtClose", "", "400,580", "110,110", "Sprites/Widgets/button", "X"))
    d = dialog(name, cls, f, "Games/GAMES_WIN_TITLE", "You win!", kids, height=1240)
    return d

def lose(name, cls, daily):
    f = {"txtAds": "Panel/BtnAds/Label", "txtBooster": "Panel/BtnCoins/Label", "btClose": "Panel/BtClose",
         "_btnBooster": "Panel/BtnCoins", "_btnAds": "Panel/BtnAds", "_btnReject": "Panel/BtClose"}
    kids = [text("Message", "No parking slot left!", 48, "0,230", "800,120", color="#DCE3F0", key="Games/GAMES_LOSE_MESSAGE"),
            text("Offer", "Continue with one more parking slot", 40, "0,110", "800,100", color="#F5C542", key="Games/GAMES_REVIVE_OFFER"),
            button("BtnCoins", "", "-210,-150", "380,180", "Sprites/Widgets/button_green", "Continue 900", size=40),
            button("BtnAds", "", "210,-150", "380,180", "Sprites/Widgets/button", "Continue Ads", size=40),
            button("BtClose", "", "380,380", "110,110", "Sprites/Widgets/button", "X")]
    if daily:
        f["txtRemainTime"] = "Panel/Remain"
        kids.append(text("Remain", "", 38, "0,-330", "800,70", color="#DCE3F0"))
    return dialog(name, cls, f, "Games/GAMES_LOSE_TITLE", "Out of space", kids, height=900)

def lose_live():
    f = {"btClose": "Panel/BtClose", "txtLevel": "Panel/Level", "_btnTryAgain": "Panel/BtnTryAgain", "_btnHome": "Panel/BtClose"}
    kids = [text("Level", "Level 1", 56, "0,200", "800,100", color="#F5C542", bold=True),
            text("Message", "Try the level again?", 44, "0,80", "800,100", color="#DCE3F0", key="Games/GAMES_TRY_AGAIN_MESSAGE"),
            button("BtnTryAgain", "", "0,-160", "480,170", "Sprites/Widgets/button_green", "Try again", key="Games/GAMES_TRY_AGAIN"),
            button("BtClose", "", "380,330", "110,110", "Sprites/Widgets/button", "X")]
    return dialog("LoseLiveDialogs", "LoseLiveDialog", f, "Games/GAMES_LOSE_TITLE", "Out of space", kids, height=820)

out = {
    "WinGameDialogs": win("WinGameDialogs", "WinGameDialogs", False),
    "WinGameDailyDialogs": win("WinGameDailyDialogs", "WinGameDailyDialogs", True),
    "WinGameDailyChallengeDialogs": win("WinGameDailyChallengeDialogs", "WinGameDailyChallengeDialog", True),
    "LoseGameDialog": lose("LoseGameDialog", "LoseGameDialog", False),
    "LoseGameDailyDialog": lose("LoseGameDailyDialog", "LoseGameDailyDialog", True),
    "LoseLiveDialogs": lose_live(),
}
for name, d in out.items():
    with open(os.path.join("resources/Dialogs", name + ".json"), "w") as fh:
        json.dump(d, fh, indent=1)
        fh.write("\n")
