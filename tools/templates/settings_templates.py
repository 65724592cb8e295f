#!/usr/bin/env python3
"""Writes the settings, language, options and text-input templates under resources/ in the shared
palette. Run from the repository root after changing a layout here."""
import importlib.util
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
spec = importlib.util.spec_from_file_location("wt", os.path.join(os.path.dirname(__file__), "widget_templates.py"))
wt = importlib.util.module_from_spec(spec)
spec.loader.exec_module(wt)
L, rect, text, image, button, dialog_root, write = wt.L, wt.rect, wt.text, wt.image, wt.button, wt.dialog_root, wt.write


def switch(name, y, path):
    """A row's sliding switch: a track tinted by its state, a knob, two rest points."""
    return {"name": name, "layer": L,
            "rectTransform": rect(anchorMin="1,1", anchorMax="1,1", pivot="1,0.5", anchoredPosition=f"-70,{y}",
                                  sizeDelta="150,80"),
            "components": [{"type": "engine.Image", "fields": {"sprite": "Sprites/Widgets/track",
                                                               "raycastTarget": True}},
                           {"type": "SettingsToggle",
                            "fields": {"targetGraphic": path, "imgBackground": path, "imgKnob": path + "/Off/Knob",
                                       "activeBgColor": "#3FA34D", "inactiveBgColor": "#6B7280",
                                       "duration": 0.5, "activeKnobPosition": path + "/On",
                                       "inactiveKnobPosition": path + "/Off"}}],
            "children": [
                {"name": "On", "layer": L, "rectTransform": rect(anchoredPosition="35,0", sizeDelta="10,10")},
                {"name": "Off", "layer": L, "rectTransform": rect(anchoredPosition="-35,0", sizeDelta="10,10"),
                 "children": [image("Knob", rect(sizeDelta="66,66"), "Sprites/Widgets/knob")]}]}


def row_label(name, y, value, key):
    return text(name, rect(anchorMin="0,1", anchorMax="1,1", pivot="0,0.5", anchoredPosition=f"70,{y}",
                           sizeDelta="-300,80"), value, 48, key, align="MiddleLeft",
                path="Panel/" + name)


def wide_button(name, y, label, key, sprite="Sprites/Widgets/button"):
    return button(name, rect(anchorMin="0.5,1", anchorMax="0.5,1", pivot="0.5,0.5", anchoredPosition=f"0,{y}",
                             sizeDelta="640,120"), "Panel/" + name, label, key, sprite)


def close_x():
    return button("BtnClose", rect(anchorMin="1,1", anchorMax="1,1", pivot="1,1", anchoredPosition="-25,-30",
                                   sizeDelta="110,110"), "Panel/BtnClose", "X", None,
                  extra=[{"type": "CloseDialogButton"}])


write("Dialogs/SettingsDialog", dialog_root(
    "SettingsDialog",
    [{"type": "SettingsDialog", "fields": {
        "canvasGroup": ".", "panel": "Panel", "transitionTime": 0.2, "txtVersion": "Panel/Version",
        "musicToggle": "Panel/MusicToggle", "soundFxToggle": "Panel/SoundToggle",
        "vibrationToggle": "Panel/VibrationToggle", "btnLanguage": "Panel/BtnLanguage",
        "btnChangeName": "Panel/BtnChangeName"}}],
    [image("Panel", rect(sizeDelta="900,1180"), "Sprites/Widgets/panel", children=[
        image("Header", rect(anchorMin="0,1", anchorMax="1,1", pivot="0.5,1", sizeDelta="0,170"),
              "Sprites/Widgets/header"),
        text("Title", rect(anchorMin="0,1", anchorMax="1,1", pivot="0.5,1", anchoredPosition="0,-35",
                           sizeDelta="-240,100"), "Settings", 66, "Feature/SETTINGS_TITLE", bold=True,
             path="Panel/Title"),
        close_x(),
        row_label("MusicLabel", -260, "Music", "Feature/SETTINGS_MUSIC"),
        switch("MusicToggle", -260, "Panel/MusicToggle"),
        row_label("SoundLabel", -380, "Sound effects", "Feature/SETTINGS_SOUND"),
        switch("SoundToggle", -380, "Panel/SoundToggle"),
        row_label("VibrationLabel", -500, "Vibration", "Feature/SETTINGS_VIBRATION"),
        switch("VibrationToggle", -500, "Panel/VibrationToggle"),
        wide_button("BtnLanguage", -670, "Language", "Feature/SETTINGS_LANGUAGE"),
        wide_button("BtnChangeName", -820, "Change name", "Feature/SETTINGS_CHANGE_NAME",
                    "Sprites/Widgets/button_green"),
        text("Version", rect(anchorMin="0,0", anchorMax="1,0", pivot="0.5,0", anchoredPosition="0,50",
                             sizeDelta="-80,60"), "", 36, color="#9FB0CC"),
    ])]))

write("Prefabs/LanguageItem", {
    "name": "LanguageItem", "layer": L, "rectTransform": rect(sizeDelta="380,100"),
    "components": [{"type": "engine.Image", "fields": {"sprite": "Sprites/Widgets/tab", "raycastTarget": True}},
                   {"type": "engine.Button", "fields": {"targetGraphic": "."}},
                   {"type": "LanguageItem", "fields": {"txtLanguage": "Label"}}],
    "children": [text("Label", rect(anchorMin="0,0", anchorMax="1,1", sizeDelta="0,0"), "English", 44, bold=True)]})

write("Dialogs/LanguageDialog", dialog_root(
    "LanguageDialog",
    [{"type": "LanguageDialog", "fields": {"canvasGroup": ".", "panel": "Panel", "transitionTime": 0.2,
                                           "pnlItemContainer": "Panel/Items",
                                           "languageItemTemplate": "Prefabs/LanguageItem"}}],
    [image("Panel", rect(sizeDelta="900,1180"), "Sprites/Widgets/panel", children=[
        image("Header", rect(anchorMin="0,1", anchorMax="1,1", pivot="0.5,1", sizeDelta="0,170"),
              "Sprites/Widgets/header"),
        text("Title", rect(anchorMin="0,1", anchorMax="1,1", pivot="0.5,1", anchoredPosition="0,-35",
                           sizeDelta="-240,100"), "Language", 66, "Feature/SETTINGS_LANGUAGE", bold=True,
             path="Panel/Title"),
        close_x(),
        {"name": "Items", "layer": L,
         "rectTransform": rect(anchorMin="0,0", anchorMax="1,1", pivot="0.5,1", anchoredPosition="0,-200",
                               sizeDelta="-60,-230"),
         "components": [{"type": "engine.GridLayoutGroup",
                         "fields": {"cellSize": "380,100", "spacing": "24,18", "childAlignment": "UpperCenter"}}]},
    ])]))

write("Dialogs/UserInputFieldDialog", dialog_root(
    "UserInputFieldDialog",
    [{"type": "UserInputFieldDialog", "fields": {
        "canvasGroup": ".", "panel": "Panel", "transitionTime": 0.2, "tmpTitle": "Panel/Title",
        "tmpPlaceHolder": "Panel/Input/Placeholder", "tmpButton": "Panel/BtnAccept/Label",
        "tmp_InputField": "Panel/Input", "btnAccept": "Panel/BtnAccept"}}],
    [image("Panel", rect(sizeDelta="900,640"), "Sprites/Widgets/panel", children=[
        image("Header", rect(anchorMin="0,1", anchorMax="1,1", pivot="0.5,1", sizeDelta="0,150"),
              "Sprites/Widgets/header"),
        text("Title", rect(anchorMin="0,1", anchorMax="1,1", pivot="0.5,1", anchoredPosition="0,-25",
                           sizeDelta="-240,100"), "", 60, bold=True),
        close_x(),
        {"name": "Input", "layer": L,
         "rectTransform": rect(anchorMin="0.5,1", anchorMax="0.5,1", pivot="0.5,1", anchoredPosition="0,-220",
                               sizeDelta="760,120"),
         "components": [{"type": "engine.Image", "fields": {"sprite": "Sprites/Widgets/cell", "raycastTarget": True}},
                        {"type": "TextInputField", "fields": {"targetGraphic": "Panel/Input",
                                                              "textView": "Panel/Input/Text",
                                                              "placeholderView": "Panel/Input/Placeholder",
                                                              "limit": 24}}],
         "children": [
             {"name": "Text", "layer": L, "rectTransform": rect(anchorMin="0,0", anchorMax="1,1", sizeDelta="-50,0"),
              "components": [{"type": "engine.Text", "fields": {"text": "", "fontSize": 48, "color": "#1E2A40",
                                                                "alignment": "MiddleLeft", "raycastTarget": False,
                                                                "horizontalOverflow": "Wrap"}}]},
             {"name": "Placeholder", "layer": L,
              "rectTransform": rect(anchorMin="0,0", anchorMax="1,1", sizeDelta="-50,0"),
              "components": [{"type": "engine.Text", "fields": {"text": "", "fontSize": 44, "color": "#8A8478",
                                                                "alignment": "MiddleLeft", "raycastTarget": False}}]}]},
        button("BtnAccept", rect(anchorMin="0.5,0", anchorMax="0.5,0", pivot="0.5,0", anchoredPosition="0,60",
                                 sizeDelta="400,130"), "Panel/BtnAccept", "OK", None, "Sprites/Widgets/button_green"),
    ])]))

for name, home in (("OptionsDialog", False), ("OptionsInGameDialog", True)):
    buttons = [{**button("BtnSettings", rect(anchorMin="0.5,1", anchorMax="0.5,1", pivot="0.5,1",
                                             anchoredPosition="0,-30", sizeDelta="360,110"),
                         "Panel/BtnSettings", "Settings", "Feature/SETTINGS_TITLE",
                         extra=[{"type": "SettingsIcon"}])}]
    if home:
        buttons.append(button("BtnHome", rect(anchorMin="0.5,1", anchorMax="0.5,1", pivot="0.5,1",
                                              anchoredPosition="0,-160", sizeDelta="360,110"),
                              "Panel/BtnHome", "Home", "Common/TITLE_HOME", "Sprites/Widgets/button_green"))
    fields = {"canvasGroup": ".", "panel": "Panel", "transitionTime": 0.2}
    if home:
        fields["btnHome"] = "Panel/BtnHome"
    write("Dialogs/" + name, {
        "name": name, "layer": L, "rectTransform": rect(anchorMin="0,0", anchorMax="1,1", sizeDelta="0,0"),
        "components": [{"type": "engine.CanvasGroup"},
                       {"type": "engine.Image", "fields": {"color": "0,0,0,0.25", "raycastTarget": True}},
                       {"type": "engine.Button", "fields": {"targetGraphic": "."}},
                       {"type": "CloseDialogButton"},
                       {"type": name, "fields": fields}],
        "children": [image("Panel", rect(pivot="1,1", sizeDelta="420," + ("300" if home else "170")),
                           "Sprites/Widgets/bubble", children=buttons)]})

wt.write("Configs/TipConfigs", {"tips": ["tip0", "tip1", "tip2", "tip3", "tip4"]})

write("Dialogs/RateGameDialog", dialog_root(
    "RateGameDialog",
    [{"type": "RateGameDialog", "fields": {"canvasGroup": ".", "panel": "Panel", "transitionTime": 0.2,
                                           "btnFiveStars": "Panel/BtnFiveStars", "btnLowStars": "Panel/BtnLowStars"}}],
    [image("Panel", rect(sizeDelta="900,760"), "Sprites/Widgets/panel", children=[
        image("Header", rect(anchorMin="0,1", anchorMax="1,1", pivot="0.5,1", sizeDelta="0,170"),
              "Sprites/Widgets/header"),
        text("Title", rect(anchorMin="0,1", anchorMax="1,1", pivot="0.5,1", anchoredPosition="0,-35",
                           sizeDelta="-240,100"), "Enjoying the game?", 56, "Feature/RATE_GAME_TITLE", bold=True,
             path="Panel/Title"),
        close_x(),
        text("Stars", rect(anchorMin="0,1", anchorMax="1,1", pivot="0.5,1", anchoredPosition="0,-220",
                           sizeDelta="-80,120"), "\u2605\u2605\u2605\u2605\u2605", 96, color="#F5B301"),
        wide_button("BtnFiveStars", -440, "Rate 5 stars", "Feature/RATE_GAME_5_STARS", "Sprites/Widgets/button_green"),
        wide_button("BtnLowStars", -590, "Not really", "Feature/RATE_GAME_LOW"),
    ])]))

write("Dialogs/ReFillLiveDialog", dialog_root(
    "ReFillLiveDialog",
    [{"type": "ReFillLiveDialog", "fields": {"canvasGroup": ".", "panel": "Panel", "transitionTime": 0.2,
                                             "tmpCost": "Panel/BtnCoins/Label", "btnCoins": "Panel/BtnCoins",
                                             "btnAds": "Panel/BtnAds"}}],
    [image("Panel", rect(sizeDelta="900,760"), "Sprites/Widgets/panel", children=[
        image("Header", rect(anchorMin="0,1", anchorMax="1,1", pivot="0.5,1", sizeDelta="0,170"),
              "Sprites/Widgets/header"),
        text("Title", rect(anchorMin="0,1", anchorMax="1,1", pivot="0.5,1", anchoredPosition="0,-35",
                           sizeDelta="-240,100"), "One more life", 60, "Feature/REFILL_TITLE", bold=True,
             path="Panel/Title"),
        close_x(),
        text("Heart", rect(anchorMin="0,1", anchorMax="1,1", pivot="0.5,1", anchoredPosition="0,-210",
                           sizeDelta="-80,150"), "\u2665", 140, color="#E5484D"),
        button("BtnCoins", rect(anchorMin="0.5,1", anchorMax="0.5,1", pivot="0.5,0.5", anchoredPosition="0,-460",
                                sizeDelta="640,120"), "Panel/BtnCoins", "800", None),
        wide_button("BtnAds", -610, "Watch an ad", "Feature/REFILL_WATCH_AD", "Sprites/Widgets/button_green"),
    ])]))
