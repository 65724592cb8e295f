#!/usr/bin/env python3
"""Writes the bracket and star event dialog templates under resources/Dialogs/.
Run from the repository root after changing a layout here; the JSON files are what the game reads."""
import copy, json, os

GOLD, PALE, DARK, NAVY, SLATE = "#F5C542", "#DCE3F0", "#1E2A44", "#2B3A55", "#3E5580"

def rt(**kw):
    return dict(kw)

def node(name, pos="0,0", sd="100,100", comps=None, kids=None, active=True, **rect):
    n = {"name": name, "layer": 5, "rectTransform": rt(anchoredPosition=pos, sizeDelta=sd, **rect),
         "components": comps or []}
    if kids:
        n["children"] = kids
    if not active:
        n["active"] = False
    return n

def image(name, pos, sd, sprite=None, color=None, kids=None, raycast=False, active=True, **extra):
    f = {"raycastTarget": raycast}
    if sprite:
        f["sprite"] = sprite
    if color:
        f["color"] = color
    f.update(extra)
    return node(name, pos, sd, [{"type": "engine.Image", "fields": f}], kids, active)

def text(name, txt, size, pos, sd, color="#FFFFFF", bold=False, key=None, align="MiddleCenter", active=True, fit=None):
    """`fit`: the smallest size a best fit may shrink to (names, which must not break inside)."""
    f = dict(text=txt, fontSize=size, alignment=align, color=color, raycastTarget=False)
    if bold:
        f["fontStyle"] = "Bold"
    if fit:
        f["resizeTextForBestFit"] = True
        f["resizeTextMinSize"] = fit
    n = node(name, pos, sd, [{"type": "engine.Text", "fields": f}], active=active)
    if key:
        n["_key"] = key
    return n

def button(name, pos, sd, label, key=None, sprite="Sprites/Widgets/button_green", size=46, active=True):
    lab = text("Label", label, size, "0,0", "-20,0", bold=True, key=key)
    lab["rectTransform"] = rt(anchorMin="0,0", anchorMax="1,1", sizeDelta="-20,0")
    return node(name, pos, sd, [{"type": "engine.Image", "fields": {"sprite": sprite, "raycastTarget": True}},
                                {"type": "engine.Button", "fields": {"targetGraphic": "."}}], [lab], active)

def fix_paths(n, path):
    """Localised labels name their own text by path from the root."""
    key = n.pop("_key", None)
    if key:
        n["components"].append({"type": "CLanguageLocalizeItem", "fields": {"txtTarget": path, "mKey": key}})
    for c in n.get("children", []):
        fix_paths(c, path + "/" + c["name"])

def dialog(name, cls, fields, title_key, title, kids, width=980, height=1500, close=None):
    panel_kids = [
        image("Header", "0,0", "0,170", "Sprites/Widgets/header"),
        text("Title", title, 66, "0,-35", "-240,100", bold=True, key=title_key),
    ]
    panel_kids[0]["rectTransform"] = rt(anchorMin="0,1", anchorMax="1,1", pivot="0.5,1", anchoredPosition="0,0", sizeDelta="0,170")
    panel_kids[1]["rectTransform"] = rt(anchorMin="0,1", anchorMax="1,1", pivot="0.5,1", anchoredPosition="0,-35", sizeDelta="-240,100")
    if close:
        b = button(close, "0,0", "110,110", "X", sprite="Sprites/Widgets/button", size=50)
        b["rectTransform"] = rt(anchorMin="1,1", anchorMax="1,1", pivot="1,1", anchoredPosition="-20,-25", sizeDelta="110,110")
        kids = kids + [b]
    root = {"name": name, "layer": 5, "rectTransform": rt(anchorMin="0,0", anchorMax="1,1", sizeDelta="0,0"),
            "components": [{"type": "engine.CanvasGroup"},
                           {"type": "engine.Image", "fields": {"raycastTarget": True, "color": "0,0,0,0.65"}},
                           {"type": cls, "fields": dict(canvasGroup=".", panel="Panel", transitionTime=0.2, **fields)}],
            "children": [image("Panel", "0,0", f"{width},{height}", "Sprites/Widgets/panel", kids=panel_kids + kids)]}
    fix_paths(root["children"][0], "Panel")
    return root

def player_card(name, pos, base, sd="300,260", active=True):
    """A PlayerUI: avatar in its frame over the nickname."""
    p = base + "/" + name
    return node(name, pos, sd, [{"type": "PlayerUI", "fields": {"avatarUI": p + "/Avatar", "frameUI": p + "/Frame", "txtNickname": p + "/Name"}}],
                [image("Avatar", "0,30", "150,150", "Sprites/Avatars/avatar_100"),
                 image("Frame", "0,30", "176,176", "Sprites/Frames/frame_300"),
                 text("Name", "", 38, "0,-100", "300,56", bold=True, fit=20)], active)

# ---------------------------------------------------------------- bracket

def bracket_dialog():
    P = "Panel/Pages"
    seats = []
    for i in range(8):
        x, y = (i % 4 - 1.5) * 200, 120 - (i // 4) * 220
        seats.append(image(f"Seat{i}", f"{x:.0f},{y}", "170,170", f"Sprites/Avatars/avatar_{100 + i * 2}",
                           kids=[image("Ring", "0,0", "190,190", "Sprites/Frames/frame_300")], active=(i == 0)))
    entry = node("Entry", "0,0", "0,0", [{"type": "EventBracketPageEntry", "fields": {
        "tabBase": P, "tabIndex": 0, "panel": P + "/Entry", "txtPrice": P + "/Entry/Play/Label", "btnPlay": P + "/Entry/Play"}}],
        [image("Logo", "0,330", "300,300"),
         text("About", "Eight players, three rounds, one cup.", 44, "0,60", "820,200", color=PALE, key="Feature/BRACKET_EVENT_ENTRY"),
         image("ChestWood", "-240,-170", "150,125", "Sprites/Events/chest_wood"),
         image("ChestSilver", "0,-170", "150,125", "Sprites/Events/chest_silver"),
         image("ChestGold", "240,-170", "150,125", "Sprites/Events/chest_gold"),
         text("R2", "Quarter-final", 32, "-240,-260", "230,50", color=PALE, key="Feature/BRACKET_EVENT_QUARTER_FINAL"),
         text("R1", "Semi-final", 32, "0,-260", "230,50", color=PALE, key="Feature/BRACKET_EVENT_SEMI_FINAL"),
         text("R0", "Final", 32, "240,-260", "230,50", color=PALE, key="Feature/BRACKET_EVENT_FINAL"),
         button("Play", "0,-440", "480,150", "Play")],
        anchorMin="0,0", anchorMax="1,1")
    pending = node("Pending", "0,0", "0,0", [{"type": "EventBracketPagePending", "fields": {
        "tabBase": P, "tabIndex": 1, "panel": P + "/Pending", "imgUsers": [P + f"/Pending/Seats/Seat{i}" for i in range(8)]}}],
        [text("Searching", "Finding opponents...", 50, "0,360", "820,80", color=GOLD, bold=True, key="Feature/BRACKET_EVENT_SEARCHING"),
         node("Seats", "0,-20", "860,500", kids=seats)],
        active=False, anchorMin="0,0", anchorMax="1,1")
    M = P + "/Match"
    match = node("Match", "0,0", "0,0", [{"type": "EventBracketPageMatch", "fields": {
        "tabBase": P, "tabIndex": 2, "panel": M, "imgChest": M + "/Chest", "txtStatus": M + "/Status", "txtRound": M + "/Round",
        "userUI": M + "/User", "opponentUI": M + "/Opponent", "userPendingUI": M + "/UserPending",
        "opponentPendingUI": M + "/OpponentPending", "btnFullTree": M + "/FullTree"}}],
        [text("Round", "", 58, "0,400", "800,90", color=GOLD, bold=True),
         image("Chest", "0,250", "200,166", "Sprites/Events/chest_wood"),
         player_card("User", "-250,-20", M),
         player_card("Opponent", "250,-20", M),
         image("UserPending", "-250,10", "170,170", color=SLATE, kids=[text("Q", "?", 90, "0,0", "170,170", bold=True)]),
         image("OpponentPending", "250,10", "170,170", color=SLATE, kids=[text("Q", "?", 90, "0,0", "170,170", bold=True)]),
         text("Vs", "VS", 70, "0,10", "160,100", color=GOLD, bold=True, key="Feature/BRACKET_EVENT_VS"),
         text("Status", "", 46, "0,-220", "820,80", color=PALE, bold=True),
         button("FullTree", "0,-420", "480,140", "Full bracket", key="Feature/BRACKET_EVENT_FULL_TREE", sprite="Sprites/Widgets/button")],
        active=False, anchorMin="0,0", anchorMax="1,1")
    pages = node("Pages", "0,-60", "0,-300", [{"type": "TabBase", "fields": {"tabs": [], "contents": [P + "/Entry", P + "/Pending", P + "/Match"]}}],
                 [entry, pending, match], anchorMin="0,0", anchorMax="1,1")
    rules = button("BtnRules", "0,0", "110,110", "?", sprite="Sprites/Widgets/button", size=54)
    rules["rectTransform"] = rt(anchorMin="0,1", anchorMax="0,1", pivot="0,1", anchoredPosition="20,-25", sizeDelta="110,110")
    kids = [text("Timer", "", 38, "0,610", "700,50", color=GOLD, bold=True), pages, rules]
    f = {"imgLogo": "Panel/Pages/Entry/Logo", "btnBack": "Panel/BtnBack", "btnRules": "Panel/BtnRules", "txtRemainTime": "Panel/Timer",
         "tabBase": P, "pageEntry": P + "/Entry", "pagePending": P + "/Pending", "pageMatch": M}
    return dialog("EventBracketDialogs", "EventBracketDialogs", f, "Feature/BRACKET_EVENT_TITLE", "Bracket Cup", kids, close="BtnBack")

def match_box(i, x, y, base):
    p = f"{base}/M{i}"
    slots = []
    for s in range(2):
        q = f"{p}/S{s}"
        slots.append(node(f"S{s}", f"0,{70 - s * 110}", "206,100", [{"type": "BracketParticipantUI", "fields": {
            "imgDefault": q + "/Empty", "winnerBadge": q + "/Win", "loserPanel": q + "/Lose", "ownFrame": q + "/Own", "playerUI": q + "/Card"}}],
            [image("Own", "0,0", "212,106", color=GOLD, active=False),
             image("Back", "0,0", "206,100", color=NAVY),
             image("Empty", "-60,0", "76,76", color=SLATE),
             node("Card", "0,0", "206,100", [{"type": "PlayerUI", "fields": {"avatarUI": q + "/Card/Avatar", "frameUI": q + "/Card/Frame", "txtNickname": q + "/Card/Name"}}],
                  [image("Avatar", "-60,0", "76,76", "Sprites/Avatars/avatar_100"), image("Frame", "-60,0", "88,88", "Sprites/Frames/frame_300"),
                   text("Name", "", 22, "42,0", "116,60", bold=True, align="MiddleLeft", fit=12)], active=False),
             image("Lose", "0,0", "206,100", color="0,0,0,0.55", active=False),
             image("Win", "84,30", "40,40", "Sprites/Events/trophy", active=False)]))
    return node(f"M{i}", f"{x},{y}", "220,330", [{"type": "BracketMatchUI", "fields": {
        "participantsUI": [p + "/S0", p + "/S1"], "txtNotice": p + "/Notice"}}],
        [image("Box", "0,10", "220,240", color=DARK)] + slots + [text("Notice", "", 26, "0,-125", "220,70", color=GOLD, bold=True)])

def full_tree():
    B = "Panel/Tree"
    boxes = [match_box(0, 0, 360, B), match_box(1, -230, 10, B), match_box(2, 230, 10, B)] + \
            [match_box(3 + k, -345 + k * 230, -380, B) for k in range(4)]
    lines = [image("L0", "0,185", "470,8", color=SLATE), image("L1", "-230,-190", "240,8", color=SLATE), image("L2", "230,-190", "240,8", color=SLATE)]
    kids = [text("Timer", "", 38, "0,610", "700,50", color=GOLD, bold=True), node("Tree", "0,-40", "960,1200", kids=lines + boxes)]
    f = {"matchesUI": [f"{B}/M{i}" for i in range(7)], "txtRemainTime": "Panel/Timer", "btnClose": "Panel/BtnClose"}
    return dialog("EventBracketFullTreeDialog", "EventBracketFullTreeDialog", f, "Feature/BRACKET_EVENT_FULL_TREE", "Full bracket", kids,
                  width=1000, height=1500, close="BtnClose")

def end_dialog():
    kids = [image("Trophy", "0,170", "300,330", "Sprites/Events/trophy"),
            text("Message", "", 60, "0,-90", "820,100", color=GOLD, bold=True),
            text("Notifier", "", 48, "0,-190", "820,80", bold=True),
            button("PlayAgain", "0,-380", "480,150", "Play again", key="Common/DES_PLAY_AGAIN")]
    f = {"txtMessage": "Panel/Message", "txtNotifier": "Panel/Notifier", "imgTrophy": "Panel/Trophy", "btnPlayAgain": "Panel/PlayAgain"}
    return dialog("EventBracketEndDialog", "EventBracketEndDialog", f, "Feature/BRACKET_EVENT_TITLE", "Bracket Cup", kids, width=920, height=1100)

# ---------------------------------------------------------------- star

def board(name, cls, index, base, key):
    """A leaderboard tab in the style of the win-streak boards."""
    src = json.load(open("resources/Dialogs/EventWinStreakDialogs.json"))
    def find(n, path):
        if not path:
            return n
        for c in n.get("children", []):
            if c["name"] == path[0]:
                return find(c, path[1:])
    total = copy.deepcopy(find(src, ["Panel", "Tabs", "Rank", "Boards", "Total"]))
    old = "Panel/Tabs/Rank/Boards/Total"
    new = base + "/" + name
    def rename(n):
        for c in n.get("components", []):
            for k, v in list(c.get("fields", {}).items()):
                if isinstance(v, str) and v.startswith(old):
                    c["fields"][k] = new + v[len(old):]
                elif isinstance(v, list):
                    c["fields"][k] = [new + x[len(old):] if isinstance(x, str) and x.startswith(old) else x for x in v]
        for c in n.get("children", []):
            rename(c)
    rename(total)
    total["name"] = name
    total["components"][0] = {"type": cls, "fields": {"tabBase": base, "tabIndex": index, "panel": new, "leaderBoardLayout": new + "/Board"}}
    if index:
        total["active"] = False
    else:
        total.pop("active", None)
    return total

def tab(name, pos, sd, index, label, key):
    lab = text("Label", label, 40, "0,0", "0,0", bold=True, key=key)
    lab["rectTransform"] = rt(anchorMin="0,0", anchorMax="1,1", sizeDelta="0,0")
    return node(name, pos, sd, [{"type": "engine.Image", "fields": {"raycastTarget": True, "color": SLATE, "sprite": "Sprites/Widgets/tab"}},
                                {"type": "Tab", "fields": {"tabIndex": index}}], [lab])

def side_package(name, pos, base, label):
    p = base + "/" + name
    return node(name, pos, "260,220", [{"type": "engine.Image", "fields": {"sprite": "Sprites/Widgets/cell", "raycastTarget": True}},
                                       {"type": "engine.Button", "fields": {"targetGraphic": "."}},
                                       {"type": "SidePackageUI", "fields": {"txtTimer": p + "/Timer", "btnOpen": p}}],
                [image("Icon", "0,20", "110,110", "Sprites/Boosters/star_ticket"),
                 text("Label", label, 30, "0,82", "240,40", color=GOLD, bold=True, key="Feature/STAR_EVENT_OFFER"),
                 text("Timer", "", 28, "0,-80", "240,40", color=NAVY, bold=True)])

def star_dialog():
    T = "Panel/Tabs"
    E = T + "/Main"
    R = T + "/Rank"
    entry = node("Main", "0,0", "0,0", [{"type": "EventStarEntryTab", "fields": {
        "tabBase": T, "tabIndex": 0, "panel": E, "imgLogo": E + "/Logo", "imgNextReward": E + "/Ladder/Next", "txtTime": E + "/Time",
        "txtTotalPoints": E + "/Points/Value", "imgProgress": E + "/Ladder/Bar/Fill", "btnJoin": E + "/Play", "btnRules": E + "/Rules",
        "btnRewards": E + "/Ladder", "normalPackage": E + "/Normal", "specialPackage": E + "/Special"}}],
        [image("Logo", "0,420", "260,260"),
         text("Time", "", 40, "0,250", "820,60", color=GOLD, bold=True),
         text("About", "Spend a ticket, clear a level, collect stars.", 34, "0,170", "880,90", color=PALE, key="Feature/STAR_EVENT_ENTRY"),
         node("Points", "0,50", "820,120", kids=[
             text("Caption", "Total points", 40, "-160,0", "420,80", color=PALE, key="Feature/STAR_EVENT_POINTS"),
             text("Value", "0", 64, "220,0", "300,100", color=GOLD, bold=True)]),
         node("Ladder", "0,-90", "820,120", [{"type": "engine.Image", "fields": {"color": DARK, "raycastTarget": True}},
                                             {"type": "engine.Button", "fields": {"targetGraphic": "."}}], [
             image("Bar", "-60,0", "620,36", color="#0F1626", kids=[
                 image("Fill", "0,0", "0,0", color=GOLD, type="Filled", fillMethod="Horizontal", fillAmount=0)]),
             image("Next", "330,0", "110,110", "Sprites/Events/chest_gold")]),
         side_package("Normal", "-300,-300", E, "Offer"),
         side_package("Special", "300,-300", E, "Offer"),
         node("Tickets", "0,-300", "260,120", [{"type": "TicketCurrencyUI", "fields": {"imgIcon": E + "/Tickets/Icon", "txtValue": E + "/Tickets/Value", "boosterType": "STAR_TICKET"}}],
              [image("Icon", "-70,0", "90,90", "Sprites/Boosters/star_ticket"), text("Value", "", 44, "50,0", "140,70", bold=True),
               text("Timer", "", 30, "0,-70", "260,44", color=PALE)]),
         button("Play", "0,-470", "480,150", "Play", key="Feature/STAR_EVENT_PLAY"),
         button("Rules", "380,420", "100,100", "?", sprite="Sprites/Widgets/button", size=50)],
        anchorMin="0,0", anchorMax="1,1")
    for c in entry["children"]:
        if c["name"] == "Ladder":
            c["children"][0]["children"][0]["rectTransform"] = rt(anchorMin="0,0", anchorMax="1,1", sizeDelta="0,0")
    boards = node("Boards", "0,-80", "900,900", [{"type": "TabBase", "fields": {"tabs": [R + "/MiniBar/Total", R + "/MiniBar/Best", R + "/MiniBar/Global"],
                                                                                  "contents": [R + "/Boards/Total", R + "/Boards/Best", R + "/Boards/Global"]}}],
                  [board("Total", "EventStarTotalStarsBoard", 0, R + "/Boards", ""),
                   board("Best", "EventStarBestRoundBoard", 1, R + "/Boards", ""),
                   board("Global", "EventStarGlobalBoard", 2, R + "/Boards", "")])
    rank = node("Rank", "0,0", "0,0", [{"type": "EventStarRankingsTab", "fields": {
        "tabBase": T, "tabIndex": 1, "panel": R, "txtTimer": R + "/Timer", "rankingTabBase": R + "/Boards",
        "totalStarsBoard": R + "/Boards/Total", "bestGroundBoard": R + "/Boards/Best", "globalBoard": R + "/Boards/Global"}}],
        [text("Timer", "", 40, "0,560", "800,60", color=GOLD, bold=True),
         node("MiniBar", "0,470", "860,90", kids=[tab("Total", "-280,0", "270,80", 0, "Total", "Feature/STAR_EVENT_TOTAL"),
                                                 tab("Best", "0,0", "270,80", 1, "Best round", "Feature/STAR_EVENT_BEST"),
                                                 tab("Global", "280,0", "270,80", 2, "Global", "Feature/STAR_EVENT_GLOBAL")]),
         boards], active=False, anchorMin="0,0", anchorMax="1,1")
    tabs = node("Tabs", "0,-60", "0,-300", [{"type": "TabBase", "fields": {"tabs": ["Panel/TabBar/TabMain", "Panel/TabBar/TabRank"], "contents": [E, R]}}],
                [entry, rank], anchorMin="0,0", anchorMax="1,1")
    bar = node("TabBar", "0,-790", "860,110", kids=[tab("TabMain", "-210,0", "400,100", 0, "Event", "Feature/STAR_EVENT_MAIN"),
                                                   tab("TabRank", "210,0", "400,100", 1, "Rankings", "Feature/STAR_EVENT_RANKINGS")])
    kids = [tabs, bar]
    f = {"tabBase": T, "entryTab": E, "rankingsTab": R, "ticketTimerUI": E + "/Tickets", "btnClose": "Panel/BtnClose"}
    d = dialog("EventStarDialogs", "EventStarDialogs", f, "Feature/STAR_EVENT_TITLE", "Star Challenge", kids, width=1000, height=1760, close="BtnClose")
    # The ticket timer shares the counter's object: a second component on it.
    tickets = d["children"][0]["children"][2]["children"][0]["children"]
    for c in tickets:
        if c["name"] == "Tickets":
            c["components"].append({"type": "BoosterTimerUI", "fields": {"boosterType": 30, "txtTimer": E + "/Tickets/Timer"}})
    return d

def star_rewards():
    d = json.load(open("resources/Dialogs/LevelRewardDialogs.json"))
    d["name"] = "EventStarRewardDialogs"
    d["components"][-1] = {"type": "EventStartRewardDialogs", "fields": {"canvasGroup": ".", "panel": "Panel", "transitionTime": 0.2,
                                                                          "rewardStepLayout": "Panel/List", "btnClose": "Panel/BtnClose"}}
    panel = d["children"][0]
    panel["children"] = [c for c in panel["children"] if c["name"] != "BtnHowTo"]
    for c in panel["children"]:
        if c["name"] == "Title":
            for comp in c["components"]:
                if comp["type"] == "CLanguageLocalizeItem":
                    comp["fields"]["mKey"] = "Common/DES_REWARDS"
                if comp["type"] == "engine.Text":
                    comp["fields"]["text"] = "Rewards"
    def retype(n):
        for comp in n.get("components", []):
            if comp["type"] == "LevelRewardStepItem":
                comp["type"] = "RewardStepItem"
                comp["fields"].pop("levelUnlockUI", None)
        n["children"] = [c for c in n.get("children", []) if c["name"] != "Unlock"]
        if not n["children"]:
            n.pop("children")
        for c in n.get("children", []):
            retype(c)
    retype(panel)
    return d

def ball_row(i, base):
    p = f"{base}/Ball{i}"
    x, y = (i % 5 - 2) * 170, 190 - (i // 5) * 200
    return node(f"Ball{i}", f"{x},{y}", "160,190", [{"type": "BallPointInfo", "fields": {
        "imgIcon": p + "/Icon", "imgBackground": p + "/Back", "txtMultiplier": p + "/Count", "txtBonus": p + "/Bonus"}}],
        [image("Back", "0,-10", "150,180", color=NAVY), image("Icon", "0,25", "96,96"),
         text("Count", "x0", 38, "0,-55", "150,50", bold=True), text("Bonus", "", 30, "0,-88", "150,40", color=GOLD, bold=True)])

def star_win():
    B = "Panel/Balls"
    A = "Panel/Total"
    kids = [image("Light", "0,360", "300,300", "Sprites/Events/star_logo", color="1,0.85,0.3,0.25"),
            image("Logo", "0,360", "190,190"),
            node("Balls", "0,40", "900,420", kids=[ball_row(i, B) for i in range(10)]),
            node("Total", "0,-250", "820,130", [{"type": "EventStarTotalPointsAnim", "fields": {
                "totalBox": A + "/Box", "bonusBox": A + "/Box/Bonus", "txtMultiplier": A + "/Box/Bonus/Value", "txtTotal": A + "/Box/Value"}}],
                 [image("Box", "0,0", "700,120", color=DARK, kids=[
                     image("Star", "-280,0", "80,80", "Sprites/Events/star_logo"),
                     text("Value", "0", 60, "-60,0", "320,100", color=GOLD, bold=True),
                     image("Bonus", "240,0", "200,90", color=SLATE, kids=[text("Value", "1.00", 40, "0,0", "200,80", bold=True)])])]),
            button("Back", "0,-470", "480,150", "Continue", key="Common/DES_CONTINUE")]
    f = {"imgLogo": "Panel/Logo", "ballPoints": [f"{B}/Ball{i}" for i in range(10)], "pointAnim": A, "btnBack": "Panel/Back",
         "lightDeco": "Panel/Light", "lightDecoDuration": 8}
    return dialog("EventStarEndWinDialog", "EventStarEndWinDialog", f, "Feature/STAR_EVENT_WIN_TITLE", "Stars collected!", kids, width=980, height=1320)

def star_lose():
    F, C = "Panel/First", "Panel/Confirm"
    first = node("First", "0,0", "900,900", kids=[
        text("Keep", "Keep playing to keep your points", 42, "0,250", "820,80", color=PALE, key="Feature/STAR_EVENT_KEEP_POINTS"),
        text("Points", "", 64, "0,140", "820,100", color=GOLD, bold=True),
        button("Price", "-210,-80", "400,160", "", size=40),
        button("Ads", "210,-80", "400,160", "<sprite name=ads> Continue", key=None, sprite="Sprites/Widgets/button", size=40),
        button("GiveUp", "210,-80", "400,160", "Give up", key="Common/DES_GIVE_UP", sprite="Sprites/Widgets/button", size=40)])
    confirm = node("Confirm", "0,0", "900,900", active=False, kids=[
        text("Ask", "Give up now and keep only", 42, "0,250", "820,80", color=PALE, key="Feature/STAR_EVENT_QUIT_CONFIRM"),
        text("Quitting", "", 64, "0,140", "820,100", color=GOLD, bold=True),
        text("Points", "", 40, "0,50", "820,70", color=PALE),
        button("GiveUp", "0,-80", "480,160", "Give up", key="Common/DES_GIVE_UP", sprite="Sprites/Widgets/button")])
    kids = [text("Timer", "", 40, "0,330", "800,60", color=GOLD, bold=True), first, confirm]
    f = {"firstContent": F, "confirmContent": C, "txtTimer": "Panel/Timer", "txtCurrentPoints": F + "/Points",
         "txtCurrentPointsConfirm": C + "/Points", "txtQuittingPoints": C + "/Quitting", "txtPrice": F + "/Price/Label",
         "btnGiveUp": F + "/GiveUp", "btnGiveUpConfirm": C + "/GiveUp", "btnPrice": F + "/Price", "btnWatchAds": F + "/Ads"}
    return dialog("EventEndLoseDialog", "EventEndLoseDialog", f, "Feature/STAR_EVENT_LOSE_TITLE", "Out of space", kids, width=940, height=900)

out = {
    "EventBracketDialogs": bracket_dialog(),
    "EventBracketFullTreeDialog": full_tree(),
    "EventBracketEndDialog": end_dialog(),
    "EventStarDialogs": star_dialog(),
    "EventStarRewardDialogs": star_rewards(),
    "EventStarEndWinDialog": star_win(),
    "EventEndLoseDialog": star_lose(),
}
for name, d in out.items():
    with open(os.path.join("resources/Dialogs", name + ".json"), "w") as fh:
        json.dump(d, fh, indent=1)
        fh.write("\n")
