#!/usr/bin/env python3
"""Searches page requests whose stored results lie close to a 6-byte rounding half.

A stored result shows every bit only when its caption carries enough digits, and
an error of the extended arithmetic (a constant or a square root held in double,
a formula evaluated in another order) changes a store only when the exact result
lies near the middle between two 6-byte values. This script draws inputs of
large magnitude, runs the model with its stores watched and keeps the requests
whose closest store is nearer a half than 2**-window 6-byte units. The
result, near_ties.jsonl, is replayed by diff_test.py.

    python3 find_near_ties.py [--seed 1] [--jobs N]     (about 20 minutes on 8 cores)
"""

import argparse
import json
import multiprocessing
import os
import random
import sys
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import refmodel as rm  # noqa: E402
import refpages  # noqa: E402
from diff_test import rounded_digits, spell  # noqa: E402

# Each search: handler, decimal exponent range of each edit, window (keep distances below 2**-window), count.
# The ranges keep most captions at 12 digits or more without overflow; the second set of each catalog page
# makes N tiny so that the wire diameter, the only user of pi, is large.
SEARCHES = [
    ("ComboBox1Change", {"Edit1": (18, 30), "Edit3": (-4, 8), "Edit2": (6, 16)}, 14, 80),
    ("ComboBox1Change", {"Edit1": (-38, -24), "Edit3": (20, 34), "Edit2": (6, 16)}, 14, 40),
    ("ComboBox5Change", {"Edit17": (18, 30), "Edit18": (-4, 8), "Edit19": (6, 16)}, 14, 80),
    ("ComboBox5Change", {"Edit17": (-38, -24), "Edit18": (20, 34), "Edit19": (6, 16)}, 14, 40),
    ("ComboBox3Change", {"Edit11": (18, 30), "Edit12": (-4, 8), "Edit13": (6, 16)}, 14, 80),
    ("ComboBox3Change", {"Edit11": (-38, -24), "Edit12": (20, 34), "Edit13": (6, 16)}, 14, 40),
    ("Edit4Change", {"Edit4": (-6, 0), "Edit5": (0, 6), "Edit6": (20, 34), "Edit7": (4, 12)}, 14, 80),
    ("Edit8Change", {"Edit8": (6, 16), "Edit9": (-2, 4), "Edit10": (-2, 4)}, 14, 80),
    ("Edit8Change", {"Edit8": (6, 16), "Edit9": (-2, 4), "Edit10": (-2, 4)}, 17, 30),
    ("Edit14Change", {"Edit14": (24, 36), "Edit15": (-2, 4), "Edit16": (-2, 4)}, 14, 80),
    ("Edit14Change", {"Edit14": (24, 36), "Edit15": (-2, 4), "Edit16": (-2, 4)}, 17, 30),
]


def half_distance(x):
    """How far x lies from the middle between two 6-byte neighbours, in 6-byte units (0 .. 0.5)."""
    if x == 0:
        return Fraction(1, 2)
    a = abs(x)
    e = a.numerator.bit_length() - a.denominator.bit_length() - rm.REAL48_BITS
    while a / Fraction(2) ** e >= 2**rm.REAL48_BITS:
        e += 1
    while a / Fraction(2) ** e < 2 ** (rm.REAL48_BITS - 1):
        e -= 1
    scaled = a / Fraction(2) ** e
    return abs(scaled - (scaled.numerator // scaled.denominator) - Fraction(1, 2))


class WatchedStores:
    def __init__(self):
        self.closest = Fraction(1, 2)

    def __call__(self, x):
        self.closest = min(self.closest, half_distance(x))
        return rm.store(x)


def candidate(rng, handler, ranges):
    lists, _ = refpages.INPUTS[handler]
    request = {"handler": handler, "decimalSeparator": "."}
    if lists:
        # only made pairs: an unmade pair zeroes most results
        while True:
            selection = {combo: rng.randrange(count) for combo, count in lists.items()}
            probe = {"handler": handler, "selection": selection}
            assignments, _ = refpages.recalculate(probe)
            if not any(a[2] in ("Dieser Typ wird nicht gefertigt!", "nicht verfügbar!") for a in assignments):
                break
        request["selection"] = selection
    texts = {}
    for edit, (low, high) in ranges.items():
        value = Fraction(10) ** rng.randint(low, high) * Fraction(rng.randrange(10**11, 10**12), 10**11)
        digits, power = rounded_digits(value, rng.randint(12, 20))
        texts[edit] = spell(rng, handler in ("Edit8Change",) and rng.random() < 0.2, digits, power, ".").strip()
    request["text"] = texts
    return request


def search(number, seed):
    handler, ranges, window, count = SEARCHES[number]
    rng = random.Random("%d:%d" % (seed, number))
    found = []
    limit = Fraction(1, 2**window)
    per_selection = {}
    while len(found) < count:
        request = candidate(rng, handler, ranges)
        key = tuple(request.get("selection", {}).values())
        if key and per_selection.get(key, 0) >= 3:  # some pairs give near halves often; keep the set varied
            continue
        watch = WatchedStores()
        refpages.store = watch
        try:
            _, failure = refpages.recalculate(request)
        finally:
            refpages.store = rm.store
        if failure is None and watch.closest < limit:
            found.append(request)
            per_selection[key] = per_selection.get(key, 0) + 1
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--output", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "near_ties.jsonl"))
    args = parser.parse_args()
    with multiprocessing.Pool(args.jobs) as pool:
        results = pool.starmap(search, [(number, args.seed) for number in range(len(SEARCHES))])
    with open(args.output, "w", encoding="utf-8") as out:
        for found in results:
            for request in found:
                out.write(json.dumps(request, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
