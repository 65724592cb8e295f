#!/usr/bin/env python3
"""Writes the shop's templates: the store page (resources/Prefabs/Shop/StoreLayout.json), the
in-game shop, the sale and package dialogs, the offer ladder and the flash offer
(resources/Dialogs/). Run from the repository root after changing a layout here; the JSON files
are what the game reads. Group heights follow the store catalogue's entry counts."""
import json, math, os

NAVY, CARD, GOLD, PALE, WHITE, GREEN = "#1E2A44", "#2B3D66", "#F5C542", "#DCE3F0", "#FFFFFF", "#5BD16A"

def rt(**kw):
    return dict(kw)

def node(name, rect, comps=None, children=None, active=True):
    n = {"name": name, "layer": 5, "rectTransform": rect, "components": comps or []}
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    return n

def img(color=WHITE, sprite=None, raycast=False, **extra):
    f = {"color": color, "raycastTarget": raycast}
    if sprite:
        f["sprite"] = sprite
    f.update(extra)
    return {"type": "engine.Image", "fields": f}

def txt(t, size, color=WHITE, bold=False, align="MiddleCenter"):
    f = dict(text=t, fontSize=size, alignment=align, color=color, raycastTarget=False)
    if bold:
        f["fontStyle"] = "Bold"
    return {"type": "engine.Text", "fields": f}

def label(name, t, size, pos, sd, color=WHITE, bold=False, key=None, path=None, **anchors):
    comps = [txt(t, size, color, bold)]
    if key:
        comps.append({"type": "CLanguageLocalizeItem", "fields": {"txtTarget": path, "mKey": key}})
    return node(name, rt(anchoredPosition=pos, sizeDelta=sd, **anchors), comps)

def button(name, path, pos, sd, sprite, caption, size=44, key=None, **anchors):
    return node(name, rt(anchoredPosition=pos, sizeDelta=sd, **anchors),
                [img(sprite=sprite, raycast=True), {"type": "engine.Button", "fields": {"targetGraphic": "."}}],
                [label("Label", caption, size, "0,0", "-16,0", bold=True, key=key, path=path + "/Label",
                       anchorMin="0,0", anchorMax="1,1")])

def stretch():
    return rt(anchorMin="0,0", anchorMax="1,1", sizeDelta="0,0")

# ---------------------------------------------------------------- store rows

CELL_W, CELL_H, GAP, COLS = 292, 440, 20, 3

def store_row(path, coin):
    cls = "StoreCoinItem" if coin else "StoreItem"
    f = {"txtName": path + "/Name", "txtReward": path + "/Reward", "txtPrice": path + "/BtnBuy/Label",
         "txtLimited": path + "/Limit/Count", "imgIcon": path + "/Icon", "btPurchase": path + "/BtnBuy",
         "panelLimited": path + "/Limit", "_gBoostAddValue": path + "/GemBonus",
         "_tmpValueBoostAdd": path + "/GemBonus/Text", "_gBoostSubtractValue": path + "/PriceBonus",
         "_tmpValueBoostSubtract": path + "/PriceBonus/Text"}
    kids = [
        label("Name", "", 36, "0,-40", "290,60", bold=True, anchorMin="0.5,1", anchorMax="0.5,1"),
        node("Icon", rt(anchoredPosition="0,50", sizeDelta="150,150"), [img(preserveAspect=True)]),
        label("Reward", "", 44, "0,-70", "290,64", color=GOLD, bold=True),
        button("BtnBuy", path + "/BtnBuy", "0,60", "260,96", "Sprites/Widgets/button_green", "", size=40,
               anchorMin="0.5,0", anchorMax="0.5,0"),
        node("Limit", rt(anchoredPosition="-50,-125", sizeDelta="76,52", anchorMin="1,1", anchorMax="1,1"),
             [img(sprite="Sprites/Widgets/cell", color="#C0392B")],
             [label("Count", "", 30, "0,0", "0,0", bold=True, anchorMin="0,0", anchorMax="1,1")],
             active=False),
        node("GemBonus", rt(anchoredPosition="70,-90", sizeDelta="110,56", anchorMin="0,1", anchorMax="0,1"),
             [img(sprite="Sprites/Widgets/cell", color="#3FA34D")],
             [label("Text", "", 28, "0,0", "0,0", bold=True, anchorMin="0,0", anchorMax="1,1")], active=False),
        node("PriceBonus", rt(anchoredPosition="0,130", sizeDelta="110,50", anchorMin="0.5,0", anchorMax="0.5,0"),
             [img(sprite="Sprites/Widgets/cell", color="#C0392B")],
             [label("Text", "", 26, "0,0", "0,0", bold=True, anchorMin="0,0", anchorMax="1,1")], active=False),
    ]
    comps = [img(sprite="Sprites/Widgets/cell", color=CARD), {"type": cls, "fields": f}]
    if coin:
        f["_bg"] = path
        f["_firstPurchaseAnim"] = path + "/FirstBonus"
        kids.append(node("FirstBonus", rt(anchoredPosition="0,-115", sizeDelta="220,54", anchorMin="0.5,1", anchorMax="0.5,1"),
                         [img(sprite="Sprites/Widgets/cell", color="#E67E22"),
                          {"type": "StoreFirstPurchaseBonusAnim", "fields": {"_tmpValueBonus": path + "/FirstBonus/Text",
                                                                           "_gUI": path + "/FirstBonus"}}],
                         [label("Text", "", 28, "0,0", "0,0", bold=True, anchorMin="0,0", anchorMax="1,1")], active=False))
    return node("Row", rt(sizeDelta=f"{CELL_W},{CELL_H}"), comps, kids)

def group(name, path, cls, title, count, coin):
    rows = max(1, math.ceil(count / COLS))
    height = 110 + rows * CELL_H + (rows - 1) * GAP + 30
    items = node("Items", rt(anchorMin="0,1", anchorMax="1,1", pivot="0.5,1", anchoredPosition="0,-100",
                             sizeDelta=f"0,{rows * CELL_H + (rows - 1) * GAP}"),
                 [{"type": "engine.GridLayoutGroup", "fields": {"cellSize": f"{CELL_W},{CELL_H}", "spacing": f"{GAP},{GAP}",
                                                                 "childAlignment": "UpperCenter", "constraint": "FixedColumnCount",
                                                                 "constraintCount": COLS}}],
                 [store_row(path + "/Items/Row", coin)])
    return node(name, rt(sizeDelta=f"0,{height}"),
                [img(sprite="Sprites/Widgets/cell", color="#1A2540"),
                 {"type": "engine.LayoutElement", "fields": {"preferredHeight": height}},
                 {"type": cls, "fields": {"itemTemplate": path + "/Items/Row", "panelItem": path + "/Items",
                                          "txtGroupTitle": path + "/Title"}}],
                [label("Title", title, 52, "0,-50", "-60,80", color=GOLD, bold=True,
                       anchorMin="0,1", anchorMax="1,1"), items])

def banner(path):
    f = {"tmpRemainTimer": path + "/Timer/Text", "tmpWatchAdsLeft": path + "/BtnWatch/Label",
         "timerResetContain": path + "/Timer", "btnWatchAdsContain": path + "/BtnWatch", "desTitle": path + "/Title",
         "desComplete": path + "/Complete", "rewardUI": path + "/Reward"}
    return node("Banner", rt(sizeDelta="0,300"),
                [img(sprite="Sprites/Widgets/cell", color="#3A2F66"),
                 {"type": "engine.LayoutElement", "fields": {"preferredHeight": 300}},
                 {"type": "BannerCoinAdsRewards", "fields": f}],
                [label("Title", "Watch an ad, win a reward", 38, "100,-60", "660,70", color=GOLD, bold=True,
                       anchorMin="0.5,1", anchorMax="0.5,1"),
                 node("Reward", rt(anchoredPosition="130,0", sizeDelta="180,220", anchorMin="0,0.5", anchorMax="0,0.5"),
                      [img(sprite="Sprites/Widgets/cell", color=NAVY),
                       {"type": "RewardItemNameUI", "fields": {"imgIcon": path + "/Reward/Icon", "txtValue": path + "/Reward/Value",
                                                               "tmpName": path + "/Reward/Name"}}],
                      [node("Icon", rt(anchoredPosition="0,20", sizeDelta="110,110"), [img(preserveAspect=True)]),
                       label("Value", "", 34, "0,-60", "170,44", bold=True),
                       label("Name", "", 26, "0,85", "170,40", color=PALE)]),
                 button("BtnWatch", path + "/BtnWatch", "120,-40", "360,110", "Sprites/Widgets/button_green", "", size=40),
                 node("Timer", rt(anchoredPosition="120,-40", sizeDelta="420,110"), [],
                      [label("Text", "", 40, "0,0", "0,0", color=PALE, anchorMin="0,0", anchorMax="1,1")], active=False),
                 label("Complete", "All rewards taken. Back soon!", 38, "0,0", "800,80", color=PALE)])

def store_layout(base, counts, rect):
    p = (base + "/") if base else ""
    content = p + "Scroll/Viewport/Content"
    groups = [banner(content + "/Banner"), group("Coins", content + "/Coins", "StoreCoinLayoutGroup", "Coins", counts["coins"], True),
              group("Boosters", content + "/Boosters", "StoreLayoutGroup", "Booster", counts["boosters"], False),
              group("Gems", content + "/Gems", "StoreCoinLayoutGroup", "Gems", counts["gems"], True)]
    scroll = node("Scroll", stretch(),
                  [img(color="0,0,0,0", raycast=True),
                   {"type": "engine.ScrollRect", "fields": {"content": content, "viewport": p + "Scroll/Viewport",
                                                            "horizontal": False, "movementType": "Clamped"}}],
                  [node("Viewport", stretch(), [{"type": "engine.RectMask2D"}],
                        [node("Content", rt(anchorMin="0,1", anchorMax="1,1", pivot="0.5,1", sizeDelta="0,0"),
                              [{"type": "engine.VerticalLayoutGroup",
                                "fields": {"padding": {"left": 20, "right": 20, "top": 20, "bottom": 40}, "spacing": 30,
                                           "childControlWidth": True, "childControlHeight": True,
                                           "childForceExpandHeight": False}},
                               {"type": "engine.ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}],
                              groups)])])
    return node("Store" if base else "StoreLayout", rect,
                [{"type": "StoreLayout", "fields": {"panel": content, "coinsLayout": content + "/Coins",
                                                    "boostersLayout": content + "/Boosters",
                                                    "skipitsLayout": content + "/Gems", "scrollRect": p + "Scroll",
                                                    "_bannerCoinReward": content + "/Banner"}}],
                [scroll])

# ---------------------------------------------------------------- dialogs

def dialog(name, cls, fields, title, children, size="980,1500", title_path="Panel/Title", title_key=None):
    title_node = label("Title", title, 68, "0,-30", "-160,110", bold=True, key=title_key, path=title_path,
                       anchorMin="0,1", anchorMax="1,1")
    title_node["rectTransform"]["pivot"] = "0.5,1"
    panel = node("Panel", rt(anchoredPosition="0,0", sizeDelta=size),
                 [img(sprite="Sprites/Widgets/panel", color=WHITE)],
                 [node("Header", rt(anchorMin="0,1", anchorMax="1,1", pivot="0.5,1", anchoredPosition="0,0", sizeDelta="0,170"),
                       [img(sprite="Sprites/Widgets/header")]), title_node] + children)
    return node(name, stretch(),
                [{"type": "engine.CanvasGroup"}, img(color="0,0,0,0.65", raycast=True),
                 {"type": cls, "fields": dict(canvasGroup=".", panel="Panel", transitionTime=0.2, **fields)}],
                [panel])

def close_button(path):
    b = button("BtClose", path, "-70,-70", "110,110", "Sprites/Widgets/button", "X", size=48,
               anchorMin="1,1", anchorMax="1,1")
    b["components"].append({"type": "CloseDialogButton"})
    return b

def shop_dialog(counts):
    store = store_layout("Panel/Store", counts, rt(anchorMin="0,0", anchorMax="1,1", anchoredPosition="0,-95", sizeDelta="-40,-230"))
    kids = [store, close_button("Panel/BtClose")]
    return dialog("ShopDialog", "ShopDialog", {"storeLayout": "Panel/Store"}, "Shop", kids, size="1040,1760")

def reward_layout(name, path, pos, sd, cell="150,180"):
    return node(name, rt(anchoredPosition=pos, sizeDelta=sd),
                [{"type": "engine.GridLayoutGroup", "fields": {"cellSize": cell, "spacing": "16,16", "childAlignment": "MiddleCenter"}},
                 {"type": "RewardLayoutUI", "fields": {"itemTemplate": "Prefabs/RewardItemUI", "panelReward": path}}])

def package_card(path, vert=True):
    f = {"txtName": path + "/Name", "txtDescription": path + "/Description", "txtPrice": path + "/BtnBuy/Label",
         "txtDiscount": path + "/Discount", "txtXValue": path + "/XValue/Text", "rewardLayout": path + "/Rewards1",
         "imgBG": path, "goXValue": path + "/XValue", "btPurchase": path + "/BtnBuy"}
    kids = [label("Name", "", 52, "0,-60", "-60,80", color=GOLD, bold=True, anchorMin="0,1", anchorMax="1,1"),
            label("Description", "", 34, "0,-130", "-60,56", color=PALE, anchorMin="0,1", anchorMax="1,1"),
            node("XValue", rt(anchoredPosition="-110,-60", sizeDelta="170,70", anchorMin="1,1", anchorMax="1,1"),
                 [img(sprite="Sprites/Widgets/cell", color="#C0392B")],
                 [label("Text", "", 34, "0,0", "0,0", bold=True, anchorMin="0,0", anchorMax="1,1")], active=False),
            reward_layout("Rewards1", path + "/Rewards1", "0,200", "760,190"),
            label("Discount", "", 36, "0,195", "400,56", color=PALE, anchorMin="0.5,0", anchorMax="0.5,0"),
            button("BtnBuy", path + "/BtnBuy", "0,90", "380,110", "Sprites/Widgets/button_green", "", size=46,
                   anchorMin="0.5,0", anchorMax="0.5,0")]
    cls = "StorePackageItem"
    if vert:
        cls = "StorePackageItemVerT"
        f.update({"rewardLayout2": path + "/Rewards2", "rewardLayout3": path + "/Rewards3", "_gNoAds": path + "/NoAds"})
        kids += [node("NoAds", rt(anchoredPosition="0,200", sizeDelta="190,190"),
                      [img(sprite="Sprites/Rewards/no_ads", preserveAspect=True)], active=False),
                 reward_layout("Rewards2", path + "/Rewards2", "0,0", "760,190"),
                 reward_layout("Rewards3", path + "/Rewards3", "0,-190", "760,190")]
    return node("Card", rt(sizeDelta="860,1000"), [img(sprite="Sprites/Widgets/cell", color=CARD), {"type": cls, "fields": f}], kids)

def sale_ingame_dialog():
    noads_path = "Panel/NoAds"
    noads = node("NoAds", rt(anchoredPosition="0,-40", sizeDelta="860,900"),
                 [img(sprite="Sprites/Widgets/cell", color=CARD),
                  {"type": "StoreNoAdsPackage", "fields": {"txtName": noads_path + "/Name", "txtDescription": noads_path + "/Description",
                                                           "txtPrice": noads_path + "/BtnBuy/Label", "_rewardExtra": noads_path + "/Extra",
                                                           "btPurchase": noads_path + "/BtnBuy"}}],
                 [label("Name", "", 52, "0,-70", "-60,80", color=GOLD, bold=True, anchorMin="0,1", anchorMax="1,1"),
                  node("Icon", rt(anchoredPosition="-140,60", sizeDelta="240,240"), [img(sprite="Sprites/Rewards/no_ads", preserveAspect=True)]),
                  node("Extra", rt(anchoredPosition="160,60", sizeDelta="200,240"),
                       [img(sprite="Sprites/Widgets/cell", color=NAVY),
                        {"type": "RewardItemUI", "fields": {"imgIcon": noads_path + "/Extra/Icon", "txtValue": noads_path + "/Extra/Value"}}],
                       [node("Icon", rt(anchoredPosition="0,20", sizeDelta="130,130"), [img(preserveAspect=True)]),
                        label("Value", "", 38, "0,-80", "190,56", bold=True)]),
                  label("Description", "", 36, "0,-160", "-80,120", color=PALE, anchorMin="0,0.5", anchorMax="1,0.5"),
                  button("BtnBuy", noads_path + "/BtnBuy", "0,90", "380,110", "Sprites/Widgets/button_green", "", size=46,
                         anchorMin="0.5,0", anchorMax="0.5,0")])
    group_path = "Panel/Packages"
    packages = node("Packages", rt(anchoredPosition="0,-60", sizeDelta="880,1020"),
                    [{"type": "engine.HorizontalLayoutGroup", "fields": {"childAlignment": "MiddleCenter", "spacing": 20,
                                                                          "childControlWidth": False, "childControlHeight": False}},
                     {"type": "StorePackageGroupInGame", "fields": {"itemTemplate": group_path + "/Card", "panelPackage": group_path}}],
                    [package_card(group_path + "/Card")])
    return dialog("SalePackageInGameDialog", "SalePackageInGameDialog",
                  {"noAdsPackage": noads_path, "storePackageGroup": group_path, "tmpTitle": "Panel/Title"},
                  "Special offer", [noads, packages, close_button("Panel/BtClose")], size="980,1320")

def package_dialogs():
    group_path = "Panel/Scroll/Content"
    scroll = node("Scroll", rt(anchoredPosition="0,-60", sizeDelta="900,1040"),
                  [img(color="0,0,0,0", raycast=True), {"type": "engine.RectMask2D"},
                   {"type": "engine.ScrollRect", "fields": {"content": group_path, "vertical": False, "movementType": "Clamped"}}],
                  [node("Content", rt(anchorMin="0,0", anchorMax="0,1", pivot="0,0.5", sizeDelta="0,0"),
                        [{"type": "engine.HorizontalLayoutGroup", "fields": {"spacing": 40, "padding": {"left": 20, "right": 20, "top": 20, "bottom": 20},
                                                                              "childControlWidth": False, "childControlHeight": False,
                                                                              "childAlignment": "MiddleLeft"}},
                         {"type": "engine.ContentSizeFitter", "fields": {"horizontalFit": "PreferredSize"}},
                         {"type": "StorePackageGroup", "fields": {"itemTemplate": group_path + "/Card", "panelPackage": group_path,
                                                                  "scrollSnap": "Panel/Scroll"}}],
                        [package_card(group_path + "/Card")])])
    return dialog("PackageDialogs", "PackageDialogs", {"packageGroup": group_path, "_btnPrev": "Panel/BtnPrev",
                                                       "_btnNext": "Panel/BtnNext"}, "Packages",
                  [scroll, close_button("Panel/BtClose"),
                   button("BtnPrev", "Panel/BtnPrev", "-360,-640", "140,110", "Sprites/Widgets/button", "<"),
                   button("BtnNext", "Panel/BtnNext", "360,-640", "140,110", "Sprites/Widgets/button", ">")], size="980,1420")

def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(data, out, indent=1)
        out.write("\n")

def main():
    store = json.load(open("resources/Configs/StoreConfigs.json"))
    counts = {k: len(store.get(k, [])) for k in ("coins", "boosters", "gems")}
    write("resources/Prefabs/Shop/StoreLayout.json", store_layout("", counts, stretch()))
    write("resources/Dialogs/ShopDialog.json", shop_dialog(counts))
    write("resources/Dialogs/SalePackageInGameDialog.json", sale_ingame_dialog())
    write("resources/Dialogs/PackageDialogs.json", package_dialogs())

if __name__ == "__main__":
    main()

# ---------------------------------------------------------------- offers

def reward_cell(path):
    return node("Cell", rt(sizeDelta="150,170"),
                [img(sprite="Sprites/Widgets/cell", color=NAVY),
                 {"type": "RewardItemUI", "fields": {"imgIcon": path + "/Icon", "txtValue": path + "/Value"}},
                 {"type": "engine.LayoutElement", "fields": {"preferredWidth": 150, "preferredHeight": 170}}],
                [node("Icon", rt(anchoredPosition="0,18", sizeDelta="100,100"), [img(preserveAspect=True)]),
                 label("Value", "", 32, "0,-56", "150,44", bold=True)])

def step_row(path, cls="PackageItemUI", extra_fields=None, extra_kids=None):
    f = {"txtPackageItemName": path + "/Name", "txtPackageCost": path + "/BtnClaim/Label", "imgBgFrame": path + "/Frame",
         "rewardTemplate": path + "/Scroller/Rewards/Cell", "pnlScroller": path + "/Scroller",
         "pnlRewardItemsContainer": path + "/Scroller/Rewards", "imgLock": path + "/Lock", "btnClaim": path + "/BtnClaim"}
    f.update(extra_fields or {})
    kids = [node("Frame", rt(anchorMin="0,0", anchorMax="1,1", sizeDelta="-16,-16"), [img(color="1,1,1,0.3")]),
            label("Name", "", 40, "300,-42", "540,60", color=GOLD, bold=True, anchorMin="0,1", anchorMax="0,1"),
            node("Scroller", rt(anchoredPosition="-130,-20", sizeDelta="580,180"),
                 [{"type": "engine.RectMask2D"}],
                 [node("Rewards", rt(anchorMin="0,0", anchorMax="1,1", sizeDelta="0,0"),
                       [{"type": "engine.HorizontalLayoutGroup", "fields": {"spacing": 14, "childAlignment": "MiddleLeft",
                                                                             "childControlWidth": False, "childControlHeight": False,
                                                                             "padding": {"left": 10, "right": 10, "top": 0, "bottom": 0}}}],
                       [reward_cell(path + "/Scroller/Rewards/Cell")])]),
            button("BtnClaim", path + "/BtnClaim", "-150,0", "250,110", "Sprites/Widgets/button_green", "", size=40,
                   anchorMin="1,0.5", anchorMax="1,0.5"),
            node("Lock", rt(anchoredPosition="-150,0", sizeDelta="250,110", anchorMin="1,0.5", anchorMax="1,0.5"),
                 [img(sprite="Sprites/Widgets/cell", color="#34405A", raycast=True)],
                 [label("Text", "Locked", 36, "0,0", "0,0", color=PALE, bold=True, anchorMin="0,0", anchorMax="1,1")])]
    kids += extra_kids or []
    return node("Row", rt(sizeDelta="880,270"),
                [img(sprite="Sprites/Widgets/cell", color=CARD), {"type": cls, "fields": f},
                 {"type": "engine.LayoutElement", "fields": {"preferredWidth": 880, "preferredHeight": 270}}], kids)

def offer_dialog(name, cls, type_name, title, extra_fields=None, row=None, extra_kids=None):
    content = "Panel/Scroll/Viewport/Content"
    scroll = node("Scroll", rt(anchoredPosition="0,-90", sizeDelta="900,1180"),
                  [img(color="0,0,0,0", raycast=True),
                   {"type": "engine.ScrollRect", "fields": {"content": content, "viewport": "Panel/Scroll/Viewport",
                                                            "horizontal": False, "movementType": "Clamped"}}],
                  [node("Viewport", stretch(), [{"type": "engine.RectMask2D"}],
                        [node("Content", rt(anchorMin="0,1", anchorMax="1,1", pivot="0.5,1", sizeDelta="0,0"),
                              [{"type": "engine.VerticalLayoutGroup", "fields": {"spacing": 24, "childAlignment": "UpperCenter",
                                                                                  "padding": {"left": 10, "right": 10, "top": 10, "bottom": 10},
                                                                                  "childControlWidth": False, "childControlHeight": False,
                                                                                  "childForceExpandHeight": False}},
                               {"type": "engine.ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}},
                               {"type": "AutoAdvancingLayout", "fields": {"containerPos": content, "speed": 0.5}}],
                              [row or step_row(content + "/Row")])])])
    f = {"type": type_name, "txtRemainTime": "Panel/Remain", "claimAllDes": "Panel/ClaimAll",
         "autoAdvanceLayout": content, "itemsContainerPos": content, "itemTemplate": content + "/Row",
         "scrollRect": "Panel/Scroll"}
    f.update(extra_fields or {})
    kids = [label("Remain", "", 38, "0,-200", "800,56", color=PALE, anchorMin="0.5,1", anchorMax="0.5,1"),
            node("ClaimAll", rt(anchoredPosition="0,-60", sizeDelta="800,120"), [],
                 [label("Text", "All claimed! Come back for the next offer.", 42, "0,0", "0,0", color=GOLD, bold=True,
                        anchorMin="0,0", anchorMax="1,1")], active=False),
            scroll, close_button("Panel/BtClose")] + (extra_kids or [])
    return dialog(name, cls, f, title, kids, size="980,1560")

def flash_dialog():
    f = {"_layoutReward": "Panel/Rewards", "_costButton": "Panel/BtnBuy", "_tmpCostBeforeDiscount": "Panel/Before",
         "_tmpTimeLast": "Panel/Timer"}
    buy = button("BtnBuy", "Panel/BtnBuy", "0,130", "420,130", "Sprites/Widgets/button_green", "", size=50,
                 anchorMin="0.5,0", anchorMax="0.5,0")
    buy["components"].append({"type": "CostButton", "fields": {"txtValue": "Panel/BtnBuy/Label", "_btn": "Panel/BtnBuy"}})
    kids = [label("Timer", "", 40, "0,-200", "800,60", color=GOLD, bold=True, anchorMin="0.5,1", anchorMax="0.5,1"),
            node("Rewards", rt(anchoredPosition="0,60", sizeDelta="800,230"),
                 [{"type": "engine.GridLayoutGroup", "fields": {"cellSize": "190,220", "spacing": "20,20", "childAlignment": "MiddleCenter"}},
                  {"type": "RewardLayoutUI", "fields": {"itemTemplate": "Prefabs/RewardItemUI", "panelReward": "Panel/Rewards"}}]),
            label("BeforeCaption", "Before", 32, "0,290", "300,44", color=PALE, anchorMin="0.5,0", anchorMax="0.5,0"),
            label("Before", "", 40, "0,250", "300,50", color="#E57373", bold=True, anchorMin="0.5,0", anchorMax="0.5,0"),
            buy, close_button("Panel/BtClose")]
    return dialog("FlashOfferDialog", "FlashOfferDialog", f, "Flash offer", kids, size="900,1000")

def flash_icon():
    return node("FlashOfferIcon", rt(anchorMin="0,1", anchorMax="0,1", anchoredPosition="150,-300", sizeDelta="220,220"),
                [{"type": "engine.Button", "fields": {"targetGraphic": "Visual"}},
                 {"type": "FlashOfferIcon", "fields": {"_tmpTimeLast": "Visual/Timer", "_gUI": "Visual"}}],
                [node("Visual", stretch(), [img(sprite="Sprites/Widgets/cell", color="#E67E22", raycast=True)],
                      [node("Icon", rt(anchoredPosition="0,20", sizeDelta="120,120"),
                            [img(sprite="Sprites/Boosters/coin", preserveAspect=True)]),
                       label("Timer", "", 34, "0,-75", "210,50", bold=True)])])

def sale_dialog():
    kinds = [("Daily", "Daily"), ("Weekly", "Weekly"), ("Monthly", "Monthly")]
    tabs, pages = [], []
    for i, (kind, caption) in enumerate(kinds):
        tabs.append(node(f"Tab{i}", rt(anchoredPosition=f"{(i - 1) * 290},-250", sizeDelta="270,100", anchorMin="0.5,1", anchorMax="0.5,1"),
                         [img(sprite="Sprites/Widgets/tab", raycast=True),
                          {"type": "Tab", "fields": {"targetGraphic": f"Panel/Tabs/Tab{i}", "tabIndex": i}}],
                         [label("Label", caption, 40, "0,0", "0,0", bold=True, anchorMin="0,0", anchorMax="1,1")]))
        page = f"Panel/Pages/Page{i}"
        content = page + "/Body/Scroll/Viewport/Content"
        scroll = node("Scroll", rt(anchoredPosition="0,-80", sizeDelta="900,1000"),
                      [img(color="0,0,0,0", raycast=True),
                       {"type": "engine.ScrollRect", "fields": {"content": content, "viewport": page + "/Body/Scroll/Viewport",
                                                                "horizontal": False, "movementType": "Clamped"}}],
                      [node("Viewport", stretch(), [{"type": "engine.RectMask2D"}],
                            [node("Content", rt(anchorMin="0,1", anchorMax="1,1", pivot="0.5,1", sizeDelta="0,0"),
                                  [{"type": "engine.VerticalLayoutGroup", "fields": {"spacing": 24, "childAlignment": "UpperCenter",
                                                                                      "padding": {"left": 10, "right": 10, "top": 10, "bottom": 10},
                                                                                      "childControlWidth": False, "childControlHeight": False,
                                                                                      "childForceExpandHeight": False}},
                                   {"type": "engine.ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}},
                                   {"type": "AutoAdvancingLayout", "fields": {"containerPos": content}}],
                                  [step_row(content + "/Row")])])])
        body = node("Body", stretch(), [], active=(i == 0), children=
                    [label("Name", "", 50, "0,-40", "800,70", color=GOLD, bold=True, anchorMin="0.5,1", anchorMax="0.5,1"),
                     label("Remain", "", 36, "0,-110", "800,56", color=PALE, anchorMin="0.5,1", anchorMax="0.5,1"), scroll])
        pages.append(node(f"Page{i}", stretch(),
                          [{"type": "SalePackageTabContent",
                            "fields": {"tabBase": "Panel/Tabs", "tabIndex": i, "panel": page + "/Body", "type": kind,
                                       "txtPackageName": page + "/Body/Name", "txtRemainTime": page + "/Body/Remain",
                                       "itemsContainerPos": content, "autoAdvancingLayout": content,
                                       "itemTemplate": content + "/Row"}}], [body]))
    tab_bar = node("Tabs", stretch(), [{"type": "TabBase", "fields": {"tabs": [f"Panel/Tabs/Tab{i}" for i in range(3)],
                                                                       "contents": [f"Panel/Pages/Page{i}" for i in range(3)]}}], tabs)
    pages_node = node("Pages", rt(anchorMin="0,0", anchorMax="1,1", anchoredPosition="0,-170", sizeDelta="0,-340"), [], pages)
    return dialog("SalePackageDialog", "SalePackageDialog",
                  {"tabBase": "Panel/Tabs", "tabContents": [f"Panel/Pages/Page{i}" for i in range(3)]},
                  "Sale", [tab_bar, pages_node, close_button("Panel/BtClose")], size="980,1600")

def timed_row(path):
    extra = {"_sprFree": "Sprites/Tiers/tier_0", "_sprPremium": "Sprites/Tiers/tier_2",
             "_pnBtnWaitToClaim": path + "/Wait", "_tmpTimerWait2Claim": path + "/Wait/Timer",
             "_btnWatchToSkipTime": path + "/Wait/BtnSkipTime", "_pnBtnFree": path + "/BtnClaim",
             "_pnBtnPremium": path + "/Premium", "_btnSkip": path + "/Premium/BtnSkip",
             "_btnPurchaseAllOffers": path + "/Premium/BtnPass", "_tmpCostSkipTime": path + "/Wait/BtnSkipTime/Label"}
    kids = [node("Wait", rt(anchoredPosition="-150,0", sizeDelta="260,200", anchorMin="1,0.5", anchorMax="1,0.5"), [],
                 [label("Timer", "", 36, "0,50", "260,56", color=GOLD, bold=True),
                  button("BtnSkipTime", path + "/Wait/BtnSkipTime", "0,-35", "250,90", "Sprites/Widgets/button", " Skip Wait", size=32)],
                 active=False),
            node("Premium", rt(anchoredPosition="-150,0", sizeDelta="260,220", anchorMin="1,0.5", anchorMax="1,0.5"), [],
                 [button("BtnPass", path + "/Premium/BtnPass", "0,50", "250,90", "Sprites/Widgets/button_green", "Get pass", size=32),
                  button("BtnSkip", path + "/Premium/BtnSkip", "0,-50", "250,90", "Sprites/Widgets/button", "Skip", size=32)],
                 active=False)]
    return step_row(path, cls="TimingRotaryPackageItemUI", extra_fields=extra, extra_kids=kids)

def pass_dialog():
    f = {"_rewardLayoutUI": "Panel/Skipped/Rewards", "_tmpPrice": "Panel/BtnBuy/Label", "_gSkippedItem": "Panel/Skipped",
         "_gNotHaveSkippedItem": "Panel/None", "_btnPurchase": "Panel/BtnBuy"}
    kids = [label("Caption", "Every premium step free, and the skipped ones now:", 36, "0,-210", "820,100", color=PALE,
                  anchorMin="0.5,1", anchorMax="0.5,1"),
            node("Skipped", rt(anchoredPosition="0,40", sizeDelta="820,240"), [],
                 [reward_layout("Rewards", "Panel/Skipped/Rewards", "0,0", "820,240", cell="170,200")]),
            node("None", rt(anchoredPosition="0,40", sizeDelta="820,120"), [],
                 [label("Text", "No skipped steps yet", 40, "0,0", "0,0", color=PALE, anchorMin="0,0", anchorMax="1,1")], active=False),
            button("BtnBuy", "Panel/BtnBuy", "0,120", "420,130", "Sprites/Widgets/button_green", "", size=50,
                   anchorMin="0.5,0", anchorMax="0.5,0"),
            close_button("Panel/BtClose")]
    return dialog("InfiniteOfferPurchaseDialogs", "InfiniteRotaryPurchaseOfferDialog", f, "Premium pass", kids, size="900,900")

def write_offers():
    content = "Panel/Scroll/Viewport/Content"
    rotary_kids = [button("BtnPass", "Panel/BtnPass", "-200,110", "340,110", "Sprites/Widgets/button_green", "Premium pass", size=38,
                          anchorMin="0.5,0", anchorMax="0.5,0"),
                   node("Skipped", rt(anchoredPosition="200,110", sizeDelta="200,110", anchorMin="0.5,0", anchorMax="0.5,0"),
                        [img(sprite="Sprites/Widgets/cell", color=NAVY)],
                        [node("Icon", rt(anchoredPosition="0,0", sizeDelta="80,80"), [img(sprite="Sprites/Boosters/gem", preserveAspect=True)])])]
    write("resources/Dialogs/InfiniteRotaryOfferDialog.json",
          offer_dialog("InfiniteRotaryOfferDialog", "InfiniteRotaryOfferDialog", "InfiniteRotary", "Timed offer",
                       extra_fields={"_btnPurchaseAllOfer": "Panel/BtnPass", "_btnSkippedPremiumItem": "Panel/Skipped",
                                     "_ScrollRect": "Panel/Scroll"},
                       row=timed_row(content + "/Row"), extra_kids=rotary_kids))
    write("resources/Dialogs/InfiniteOfferPurchaseDialogs.json", pass_dialog())
    write("resources/Dialogs/SalePackageDialog.json", sale_dialog())
    write("resources/Dialogs/OfferPackageVerticalDialog.json",
          offer_dialog("OfferPackageVerticalDialog", "OfferPackageDialog", "Offer", "Special Offer"))
    write("resources/Dialogs/OfferPackageDialog.json",
          offer_dialog("OfferPackageDialog", "OfferPackageDialog", "Offer", "Special Offer"))
    write("resources/Dialogs/FlashOfferDialog.json", flash_dialog())
    write("resources/Prefabs/Shop/FlashOfferIcon.json", flash_icon())

if __name__ == "__main__":
    write_offers()
