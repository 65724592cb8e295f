#!/usr/bin/env python3
"""Proposes level boards for the designers; kelvora-levelcheck decides which are kept.

  levelgen.py propose --seed N --out FOLDER [--no-garages] [--colours 1-10]
      writes candidate levels (Level 1.json ...) and FOLDER/candidates.json (how each was made)
  levelgen.py pick --curve normal|daily|ranking --rated CHECKER.json --from FOLDER --out FOLDER
      picks, for every place of the curve, a rated candidate whose share of winning random
      orders fits that place, and writes the levels and the catalogue entries

Boards are drawn on the layouts of levelgen_layouts.json (positions, rotations, vehicle types,
garages of hand-made boards, with a tap order the checker proved the geometry lets through).
Colours are dealt anew and the passenger queue follows that tap order, vehicle after vehicle,
with the passengers of up to four neighbouring vehicles shuffled together: a board drawn so is
won by tapping in that order, and how many other orders also win is the checker's to say.
Everything comes from the seed, so the same seed proposes the same boards.
"""
import argparse
import json
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SEATS = {4: 4, 6: 6, 10: 10}


def pieces_of(vd):
    """The pieces of a board in the checker's numbering: board vehicles, then garage queues."""
    board, garages = [], []
    for i, rec in enumerate(vd):
        if rec["g"]:
            garages.extend((i, k) for k in range(min(len(rec["t"]), len(rec["c"]))))
        else:
            board.append((i, 0))
    return board + garages


def propose(rng, layout, colours, drop, mix, garages):
    vd = [dict(r, t=list(r["t"]), c=list(r["c"])) for r in layout["VD"]]
    old = pieces_of(vd)
    order = [old[p] for p in layout["order"]]
    keep = set()
    for i, rec in enumerate(vd):
        if rec["g"]:
            if garages:
                keep.add(i)
        elif rng.random() >= drop:
            keep.add(i)
    if not any(not vd[i]["g"] for i in keep):
        keep.add(next(i for i, r in enumerate(vd) if not r["g"]))
    order = [p for p in order if p[0] in keep]
    if len(order) < colours:
        return None
    palette = rng.sample(range(1, 11), colours)
    dealt = palette + [rng.choice(palette) for _ in range(len(order) - colours)]
    rng.shuffle(dealt)
    colour_of = dict(zip(order, dealt))
    for (i, k), c in colour_of.items():
        vd[i]["c"][k] = c
    groups = [[colour_of[p]] * SEATS[vd[p[0]]["t"][p[1]]] for p in order]
    queue = []
    for start in range(0, len(groups), mix):
        window = [list(g) for g in groups[start:start + mix]]
        while any(window):
            g = rng.choice([g for g in window if g])
            queue.append(g.pop())
    records = [vd[i] for i in sorted(keep)]
    return {"VD": records, "pc": queue}


def cmd_propose(args):
    layouts = json.load(open(os.path.join(HERE, "levelgen_layouts.json")))["layouts"]
    rng = random.Random(args.seed)
    lo, hi = (int(x) for x in args.colours.split("-"))
    os.makedirs(args.out, exist_ok=True)
    made = []
    for layout in layouts:
        for colours in range(lo, hi + 1):
            for mix in (1, 2, 3, 4):
                for drop in (0.0, 0.25, 0.5):
                    level = propose(rng, layout, colours, drop, mix, not args.no_garages)
                    if level is None:
                        continue
                    name = "Level %d.json" % (len(made) + 1)
                    with open(os.path.join(args.out, name), "w") as f:
                        json.dump(level, f, separators=(",", ":"))
                    made.append({"name": name, "layout": layout["from"], "colours": colours, "mix": mix,
                                 "drop": drop, "garages": any(r["g"] for r in level["VD"])})
    json.dump(made, open(os.path.join(args.out, "candidates.json"), "w"), indent=0)
    print("%d candidates in %s" % (len(made), args.out))


def band(share):
    """The mark the checker gives a share (kept in step with RatedDifficulty)."""
    if share >= 0.5:
        return 0
    if share >= 0.1:
        return 1
    if share >= 0.02:
        return 2
    return 3


def normal_curve():
    """Per level 1..100: (lowest share, highest share, wants a garage, least taps)."""
    places = []
    for n in range(1, 101):
        if n <= 5:
            places.append((1.0, 1.0, False, n))
        elif n <= 6:
            places.append((0.6, 0.95, False, 6))
        elif n == 7:
            places.append((0.5, 0.95, True, 8))
        elif n < 50:
            if n % 5 == 0:
                places.append((0.005 if n >= 30 else 0.02, 0.09, None, 12))  # hard
            elif n % 5 == 1:
                places.append((0.5, 0.9, None, 8))  # breather
            else:
                top = 0.75 - 0.45 * (n - 8) / 42
                places.append((max(0.12, top - 0.25), top, None, 8 + n // 6))
        else:
            k = n % 3
            if k == 0:
                places.append((0.002, 0.09, None, 16))  # hard
            elif k == 1:
                places.append((0.35, 0.7, None, 10))  # breather
            else:
                places.append((0.11, 0.28, None, 14))
    return places


def daily_curve(count=31):
    """Board-game sets: a week that climbs and then eases, round the month."""
    shapes = [(0.5, 0.95), (0.3, 0.6), (0.15, 0.45), (0.11, 0.35), (0.03, 0.09), (0.35, 0.8), (0.12, 0.4)]
    return [(lo, hi, None, 6) for lo, hi in (shapes[i % 7] for i in range(count))]


def cmd_pick(args):
    rated = json.load(open(args.rated))["levels"]
    meta = {m["name"]: m for m in json.load(open(os.path.join(args.src, "candidates.json")))}
    pool = []
    for r in rated:
        g = r.get("rating")
        if not (r["valid"] and r["winnable"] and r["verified"] and g and g["complete"]):
            continue
        pool.append((r["name"], g["winShare"], len(r["taps"]), meta[r["name"]]))
    rng = random.Random(args.seed)
    rng.shuffle(pool)
    places = normal_curve() if args.curve == "normal" else daily_curve()
    used, layouts_recent, picks = set(), [], []
    colours_seen = set()
    fixed = json.loads(args.fixed) if args.fixed else {}
    for n, (lo, hi, garage, taps) in enumerate(places, start=1):
        if str(n) in fixed:
            picks.append((n, {"from": fixed[str(n)]}))
            continue
        prev = picks[-1][1]["share"] if picks and "share" in picks[-1][1] else 1.0

        def fits(c):
            name, share, t, m = c
            if name in used or not (lo <= share <= hi) or t < min(taps, 6 + n // 4):
                return False
            if garage is not None and m["garages"] != garage:
                return False
            if n < 7 and m["garages"]:
                return False
            if band(prev) >= 2 and band(share) >= 2:
                return False
            return True

        choices = [c for c in pool if fits(c)]
        if not choices:
            sys.exit("no candidate for place %d (%.3f to %.3f)" % (n, lo, hi))
        # Colour counts not yet seen first, then layouts not used lately, then larger boards late.
        def score(c):
            m = c[3]
            return (m["colours"] in colours_seen, m["layout"] in layouts_recent[-6:],
                    abs(c[2] - (taps + n // 5)))
        choices.sort(key=score)
        best = choices[0]
        used.add(best[0])
        layouts_recent.append(best[3]["layout"])
        colours_seen.add(best[3]["colours"])
        picks.append((n, {"from": best[0], "share": best[1]}))
    os.makedirs(args.out, exist_ok=True)
    entries = []
    for n, p in picks:
        src = os.path.join(args.src, p["from"]) if "share" in p else p["from"]
        text = open(src).read()
        with open(os.path.join(args.out, "Level %d.json" % n), "w") as f:
            f.write(text if text.endswith("\n") else text + "\n")
        entries.append({"level": n, "from": p["from"], "share": p.get("share")})
    json.dump(entries, open(os.path.join(args.out, "picked.json"), "w"), indent=0)
    print("%d levels in %s" % (len(entries), args.out))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = ap.add_subparsers(dest="cmd", required=True)
    p = sub.add_parser("propose")
    p.add_argument("--seed", type=int, required=True)
    p.add_argument("--out", required=True)
    p.add_argument("--colours", default="1-10")
    p.add_argument("--no-garages", action="store_true")
    q = sub.add_parser("pick")
    q.add_argument("--curve", choices=["normal", "daily", "ranking"], required=True)
    q.add_argument("--rated", required=True)
    q.add_argument("--from", dest="src", required=True)
    q.add_argument("--out", required=True)
    q.add_argument("--seed", type=int, default=1)
    q.add_argument("--fixed", default="", help='JSON {"level": "path"} kept as they are')
    args = ap.parse_args()
    cmd_propose(args) if args.cmd == "propose" else cmd_pick(args)


if __name__ == "__main__":
    main()
