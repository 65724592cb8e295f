# Writes the re-colouring and helicopter booster demonstrations: their templates under
# resources/Prefabs/Tutorial/ and their keyframe clips under resources/Animations/. Run from the
# repository root: python3 tools/templates/booster_demos.py
import json, random

def node(name, pos, size, comps=None, children=None, active=True, anchors=None, pivot=None):
    rt = {}
    if anchors: rt['anchorMin'], rt['anchorMax'] = anchors
    if pivot: rt['pivot'] = pivot
    rt['anchoredPosition'] = pos
    rt['sizeDelta'] = size
    n = {"name": name, "layer": 5}
    if not active: n["active"] = False
    n["rectTransform"] = rt
    n["components"] = comps or []
    if children: n["children"] = children
    return n

def image(sprite=None, color=None):
    f = {"raycastTarget": False}
    if sprite: f["sprite"] = sprite
    if color: f["color"] = color
    return {"type": "engine.Image", "fields": f}

def text(t, size, color="#FFFFFF"):
    return {"type": "engine.Text", "fields": {"text": t, "fontSize": size, "alignment": "MiddleCenter",
            "color": color, "raycastTarget": False, "fontStyle": "Bold"}}

FILL = ("0,0", "1,1")
RED, YELLOW, GREEN, BLUE = "#E74C3C", "#F1C40F", "#27AE60", "#2E86DE"
PALETTE = [RED, YELLOW, GREEN, BLUE]

def root(name, component, children, viewport_comps):
    return {"name": name, "layer": 5,
            "rectTransform": {"anchorMin": "0,0", "anchorMax": "1,1", "anchoredPosition": "0,0", "sizeDelta": "0,0"},
            "components": [component],
            "children": [{"name": "Viewport", "layer": 5,
                          "rectTransform": {"anchorMin": "0,0", "anchorMax": "1,1", "anchoredPosition": "0,0", "sizeDelta": "0,0"},
                          "components": viewport_comps, "children": children}]}

def key(t, v): return {"t": round(t, 3), "v": v}

# ---------------------------------------------------------------- re-colouring
bus_colors = [RED, BLUE, GREEN]
bus_x = [-240, 0, 240]
mixed = [BLUE, RED, GREEN, RED, YELLOW, BLUE, GREEN, YELLOW, RED]
sorted_ = [RED]*3 + [BLUE]*3 + [GREEN]*3
fig_x = [-300 + 75*i for i in range(9)]
FIG_Y = -110

children = []
children.append(node("Road", "0,-130", "720,120", [image("Sprites/Widgets/pill", "#C9D1DE")]))
for i, (x, c) in enumerate(zip(bus_x, bus_colors)):
    children.append(node(f"Bus{i}", f"{x},95", "200,100", [image("Sprites/Tutorial/bus", c)]))
for i, x in enumerate(fig_x):
    children.append(node(f"P{i}", f"{x},{FIG_Y}", "52,78", [image("Sprites/Tutorial/figure", mixed[i])]))
children.append(node("Spark", "0,-20", "120,120", [image("Sprites/Boosters/sortpassenger")]))

LEN = 3.6
tracks = []
rng = random.Random(7)
flash_times = [0.8 + 0.2*k for k in range(5)]  # the booster's flash: a new colour every 0.2 s
for i in range(9):
    keys = [key(0, mixed[i])]
    for t in flash_times:
        keys.append(key(t, rng.choice(PALETTE)))
    keys.append(key(1.8, sorted_[i]))
    tracks.append({"path": f"P{i}", "property": "engine.Image.color", "step": True, "keys": keys})
    # a hop once the new colours land, one figure after another
    t0 = 1.8 + 0.05*i
    tracks.append({"path": f"P{i}", "property": "anchoredPosition", "keys": [
        key(0, f"{fig_x[i]},{FIG_Y}"), key(t0, f"{fig_x[i]},{FIG_Y}"), key(t0+0.12, f"{fig_x[i]},{FIG_Y+22}"),
        key(t0+0.24, f"{fig_x[i]},{FIG_Y}")]})
# the booster's icon pops in over the queue while it works, then goes
tracks.append({"path": "Spark", "property": "localScale", "keys": [
    key(0, 0), key(0.45, 0), key(0.7, 1.2), key(0.8, 1), key(1.7, 1), key(1.9, 0)]})
tracks.append({"path": "Spark", "property": "localEulerAngles", "keys": [key(0.45, "0,0,-20"), key(1.9, "0,0,20")]})
sort_clip = {"name": "SortBoosterDemo", "length": LEN, "loop": True, "tracks": tracks}
sort_demo = root("SortBoosterDemo",
                 {"type": "SortBoosterDemo", "fields": {"animator": "Viewport", "viewport": "Viewport"}},
                 children,
                 [{"type": "engine.Animator", "fields": {"clips": ["Animations/SortBoosterDemo"]}}])

# ---------------------------------------------------------------- helicopter
CAR_Y = -100
kids = []
kids.append(node("Road", "0,-120", "720,140", [image("Sprites/Widgets/pill", "#C9D1DE")]))
kids.append(node("Vip", "240,-100", "190,120", [image("Sprites/Tutorial/vip_slot")],
                 [node("L", "0,-78", "190,40", [text("VIP", 34, "#C58A00")])]))
kids.append(node("BlockLeft", f"-320,{CAR_Y}", "130,86", [image("Sprites/Tutorial/car", "#95A0B3")]))
kids.append(node("BlockRight", f"-40,{CAR_Y}", "130,86", [image("Sprites/Tutorial/car", "#95A0B3")]))
kids.append(node("Car", f"-180,{CAR_Y}", "130,86", [image("Sprites/Tutorial/car", "#E74C3C")]))
kids.append(node("Heli", "-520,150", "200,140", [image("Sprites/Tutorial/heli_body")],
                 [node("Rotor", "0,72", "240,20", [image("Sprites/Tutorial/rotor")])]))

HLEN = 4.4
# Heli path (anchoredPosition): in from the left, down over the car, up and across to the VIP
# slot with the car below, down to set it there, then away to the right.
heli = [(0, (-520, 150)), (1.0, (-180, 110)), (1.35, (-180, 40)), (1.6, (-180, 90)),
        (2.6, (240, 90)), (2.9, (240, 40)), (3.15, (240, 70)), (3.9, (560, 160)), (4.4, (560, 160))]
CARRY = -140  # the car hangs this far below the helicopter's centre
car = [(0, (-180, CAR_Y)), (1.35, (-180, CAR_Y)), (1.6, (-180, 90 + CARRY)), (2.6, (240, 90 + CARRY)),
       (2.9, (240, CAR_Y)), (4.4, (240, CAR_Y))]
htracks = [
    {"path": "Heli", "property": "anchoredPosition", "keys": [key(t, f"{x},{y}") for t, (x, y) in heli]},
    {"path": "Heli", "property": "localEulerAngles", "keys": [
        key(0, "0,0,-8"), key(1.0, "0,0,0"), key(1.6, "0,0,0"), key(1.9, "0,0,-6"), key(2.4, "0,0,-6"),
        key(2.6, "0,0,0"), key(3.15, "0,0,0"), key(3.5, "0,0,-10"), key(4.4, "0,0,-10")]},
    {"path": "Car", "property": "anchoredPosition", "keys": [key(t, f"{x},{y}") for t, (x, y) in car]},
    # the car's little wobble while it hangs from the helicopter
    {"path": "Car", "property": "localEulerAngles", "keys": [
        key(1.6, "0,0,0"), key(1.9, "0,0,4"), key(2.25, "0,0,-4"), key(2.6, "0,0,0")]},
]
# The rotor seen from the side: the blade's width beats as it turns.
rk = []
t = 0.0
wide = True
while t <= HLEN + 1e-6:
    rk.append(key(t, "1,1,1" if wide else "0.2,1,1"))
    wide = not wide
    t += 0.08
htracks.append({"path": "Heli/Rotor", "property": "localScale", "keys": rk})
heli_clip = {"name": "HelicopterBoosterDemo", "length": HLEN, "loop": True, "tracks": htracks}
heli_demo = root("HelicopterBoosterDemo",
                 {"type": "HelicopterBoosterDemo",
                  "fields": {"animator": "Viewport", "viewport": "Viewport", "heliWing": "Viewport/Heli/Rotor"}},
                 kids,
                 [{"type": "engine.Animator", "fields": {"clips": ["Animations/HelicopterBoosterDemo"]}}])

def dump(path, obj):
    with open(path, "w") as f:
        json.dump(obj, f, indent=1, ensure_ascii=False)
        f.write("\n")

dump("resources/Prefabs/Tutorial/SortBoosterDemo.json", sort_demo)
dump("resources/Prefabs/Tutorial/HelicopterBoosterDemo.json", heli_demo)
dump("resources/Animations/SortBoosterDemo.json", sort_clip)
dump("resources/Animations/HelicopterBoosterDemo.json", heli_clip)
