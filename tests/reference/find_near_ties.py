#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Searches page requests whose stored results lie close to a 6-byte rounding half.

A stored result shows every bit only when its caption carries enough digits, and
an error of the extended arithmetic (a constant or a square root held in double,
a formula evaluated in another order) changes a store only when the exact result
lies near the middle between two 6-byte values. This script draws inputs of
large magnitude, screens them with the model's page code run in doubles, then
runs the exact model with its stores watched and keeps the requests whose
closest store is nearer a half than 2**-window 6-byte units. The
result, near_ties.jsonl, is replayed by diff_test.py.

    python3 find_near_ties.py [--seed 1] [--jobs N]     (about half an hour on 12 cores)
"""

import argparse
import functools
import json
import math
import multiprocessing
import os
import random
import sys
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import refcatalogs  # noqa: E402
import refmodel as rm  # noqa: E402
import refpages  # noqa: E402
from diff_test import rounded_digits, spell  # noqa: E402

# Each search: handler, decimal exponent range of each edit, window (keep distances below 2**-window), count.
# The ranges keep most captions at 12 digits or more without overflow; the second set of each catalog page
# makes N tiny so that the wire diameter, the only user of pi, is large. Windows of 14 and 17 catch a constant
# or a square root held in double; 23 reaches single extended roundings, as when a formula runs in another order.
LARGE_RESULTS = {
    "ComboBox1Change": {"Edit1": (18, 30), "Edit3": (-4, 8), "Edit2": (6, 16)},
    "ComboBox5Change": {"Edit17": (18, 30), "Edit18": (-4, 8), "Edit19": (6, 16)},
    "ComboBox3Change": {"Edit11": (18, 30), "Edit12": (-4, 8), "Edit13": (6, 16)},
    "Edit4Change": {"Edit4": (-6, 0), "Edit5": (0, 6), "Edit6": (20, 34), "Edit7": (4, 12)},
    "Edit8Change": {"Edit8": (6, 16), "Edit9": (-2, 4), "Edit10": (-2, 4)},
    "Edit14Change": {"Edit14": (24, 36), "Edit15": (-2, 4), "Edit16": (-2, 4)},
}
TINY_TURNS = {
    "ComboBox1Change": {"Edit1": (-38, -24), "Edit3": (20, 34), "Edit2": (6, 16)},
    "ComboBox5Change": {"Edit17": (-38, -24), "Edit18": (20, 34), "Edit19": (6, 16)},
    "ComboBox3Change": {"Edit11": (-38, -24), "Edit12": (20, 34), "Edit13": (6, 16)},
}
SEARCHES = (
    [(h, r, 14, 60) for h, r in LARGE_RESULTS.items()]
    + [(h, r, 14, 30) for h, r in TINY_TURNS.items()]
    + [(h, LARGE_RESULTS[h], 17, 30) for h in ("Edit8Change", "Edit14Change")]
    + [(h, r, 23, 30) for h, r in LARGE_RESULTS.items()]
    + [(h, r, 23, 15) for h, r in TINY_TURNS.items()]
)
SCREEN = 2.0**-10  # doubles place a result to about 2**-12 six-byte units
PART = 5  # requests per parallel piece of a search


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
    """Stands in for the model's store and remembers the closest approach to a half.

    Exact halves do not count: every order of operations reaches them alike (and the
    random requests meet them often enough)."""

    def __init__(self):
        self.closest = Fraction(1, 2)

    def __call__(self, x):
        distance = half_distance(x)
        if distance:
            self.closest = min(self.closest, distance)
        return rm.store(x)


class DoubleStores:
    """The 6-byte store in doubles, for screening; remembers the closest approach to a half."""

    def __init__(self):
        self.closest = 0.5

    def __call__(self, x):
        if x == 0:
            return 0.0
        m, e = math.frexp(abs(x))
        scaled = m * 2.0**rm.REAL48_BITS
        self.closest = min(self.closest, abs(scaled - math.floor(scaled) - 0.5))
        r = math.ldexp(math.floor(scaled + 0.5), e - rm.REAL48_BITS)
        if r < 2.0**-128:
            return 0.0
        if r >= 2.0**127:
            raise rm.Failure(rm.OVERFLOW)
        return r if x > 0 else -r


UNWATCHED = DoubleStores()


def double_div(a, b):
    if b == 0:
        raise rm.Failure(rm.INVALID_OPERATION if a == 0 else rm.DIVISION_BY_ZERO)
    return a / b


def double_sqrt(a):
    if a < 0:
        raise rm.Failure(rm.INVALID_OPERATION)
    return math.sqrt(a)


class DoubleCatalog:
    """The catalog lookups with their values as doubles."""

    def __getattr__(self, name):
        lookup = getattr(refcatalogs, name)

        @functools.lru_cache(maxsize=None)
        def as_double(*args):
            value = lookup(*args)
            if isinstance(value, tuple):
                return tuple(float(v) if isinstance(v, Fraction) else v for v in value)
            return float(value) if isinstance(value, Fraction) else value

        setattr(self, name, as_double)
        return as_double


DOUBLE_MODEL = {
    "add": lambda a, b: a + b,
    "sub": lambda a, b: a - b,
    "mul": lambda a, b: a * b,
    "div": double_div,
    "sqrt": double_sqrt,
    "format_fixed": lambda x, width, decimals: "",
    "read_edit_value": lambda value, separator: value,
    "read_length_cm": lambda value, separator: UNWATCHED(value / 10.0),  # the exact run does not watch it
    "cat": DoubleCatalog(),
    "PI": math.pi,
    "TWO_PI": 2 * math.pi,
    "C_0218": 0.0218,
    "C_2_2": 2.2,
    "ZERO": 0.0,
    "TEN": 10.0,
    "THOUSAND": 1000.0,
    "TWO": 2.0,
}


def closest_store(request, double_model):
    """The closest approach of any store to a half, or None when the request fails."""
    saved = {name: getattr(refpages, name) for name in DOUBLE_MODEL}
    watch = DoubleStores() if double_model else WatchedStores()
    try:
        if double_model:
            for name, value in DOUBLE_MODEL.items():
                setattr(refpages, name, value)
        refpages.store = watch
        _, failure = refpages.recalculate(request)
    finally:
        for name, value in saved.items():
            setattr(refpages, name, value)
        refpages.store = rm.store
    return None if failure else watch.closest


def made_selection(rng, handler, lists):
    """A made pair of the page's two lists (an unmade pair zeroes most results)."""
    while True:
        selection = {combo: rng.randrange(count) for combo, count in lists.items()}
        assignments, _ = refpages.recalculate({"handler": handler, "selection": selection})
        if not any(a[2] in ("Dieser Typ wird nicht gefertigt!", "nicht verfügbar!") for a in assignments):
            return selection


def search(number, part, count, seed):
    """`count` requests of search `number`; each part has its own random stream, so parts run in parallel."""
    handler, ranges, window, _ = SEARCHES[number]
    rng = random.Random("%d:%d:%d" % (seed, number, part))
    lists, _ = refpages.INPUTS[handler]
    limit = Fraction(1, 2**window)
    found = []
    per_selection = {}
    while len(found) < count:
        selection = made_selection(rng, handler, lists) if lists else {}
        key = tuple(selection.values())
        if key and per_selection.get(key, 0) >= 3:  # some pairs give near halves often; keep the set varied
            continue
        for _ in range(1000):
            # stored inputs as doubles: 40 random bits at a random decimal magnitude
            values = {}
            for edit, (low, high) in ranges.items():
                magnitude = 10.0 ** rng.randint(low, high)
                m, e = math.frexp(magnitude * rng.uniform(1, 10))
                values[edit] = math.ldexp(rng.randrange(2**39, 2**40), e - rm.REAL48_BITS)
            screened = closest_store({"handler": handler, "selection": selection, "text": values}, True)
            if screened is None or screened >= SCREEN:
                continue
            texts = {}
            for edit, value in values.items():
                digits, power = rounded_digits(abs(Fraction(value)), 20)
                texts[edit] = spell(rng, value < 0, digits, power, ".").strip()
            request = {"handler": handler, "decimalSeparator": ".", "text": texts}
            if lists:
                request["selection"] = selection
            exact = closest_store(request, False)
            if exact is not None and exact < limit:
                found.append(request)
                per_selection[key] = per_selection.get(key, 0) + 1
                break
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--output", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "near_ties.jsonl"))
    args = parser.parse_args()
    parts = [
        (number, part, min(PART, total - part * PART), args.seed)
        for number, (_, _, _, total) in enumerate(SEARCHES)
        for part in range(-(-total // PART))
    ]
    with multiprocessing.Pool(args.jobs) as pool:
        results = pool.starmap(search, parts, chunksize=1)  # parts differ much in cost
    with open(args.output, "w", encoding="utf-8") as out:
        for found in results:
            for request in found:
                out.write(json.dumps(request, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
