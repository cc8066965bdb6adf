#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Assembles the web page's folder: the page's own files, the forms JSON, the core, the fonts (subset
to WOFF2 here), the help, the pictures, and the service worker with the list of them all and a cache
name drawn from their contents. What the first paint needs and is small goes into index.html itself,
so that it costs no request of its own: the style sheet, the forms JSON and the one-glyph ohm font.

usage: assemble.py OUT_DIR FORMS_JSON CORE_DIR
"""

import base64
import hashlib
import json
import logging
import pathlib
import shutil
import subprocess
import sys

from fontTools import subset

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent
PAGE_FILES = ["main.mjs", "builder.mjs", "binding.mjs", "hints.mjs", "manifest.webmanifest"]
CORE_FILES = ["spulino-core.mjs", "spulino-core.wasm"]
# What the pages show and the user may type: Latin-1, the typographic marks of the German help and
# messages, µ, ², Ø and the ohm sign.
TEXT_RANGE = "U+0020-007E,U+00A0-00FF,U+2013-2014,U+2018-201E,U+2022,U+2026,U+20AC,U+03A9,U+2126"
FONTS = [
    ("Liberation Sans:style=Regular", "spulino-sans.woff2", TEXT_RANGE),
    ("Liberation Sans:style=Bold", "spulino-sans-bold.woff2", TEXT_RANGE),
    # The desktop draws the ohm sign in DejaVu Sans Bold: the one glyph is enough.
    ("DejaVu Sans:style=Bold", "spulino-symbol.woff2", "U+03A9"),
]


def font_file(pattern):
    """The installed file of a fontconfig pattern; an error if fontconfig would substitute another."""
    family = pattern.split(":")[0]
    found = subprocess.run(["fc-match", "-f", "%{family}\n%{file}", pattern], check=True,
                           capture_output=True, text=True).stdout.split("\n")
    if family not in found[0].split(","):
        sys.exit(f"assemble.py: the font {family} is not installed (fc-match offers {found[0]})")
    return found[1]


def write_font(pattern, target, unicodes):
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["kern"]
    # Copyright and licence stay with the glyphs, as their licences ask; the family names go, since
    # the subset is a font of its own ("Spulino Sans" in the style sheet).
    options.name_IDs = [0, 13, 14]
    options.notdef_outline = True
    options.hinting = False
    font = subset.load_font(font_file(pattern), options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=subset.parse_unicodes(unicodes))
    subsetter.subset(font)
    subset.save_font(font, str(target), options)


def inline_page(out, forms_json):
    """index.html with the style sheet, the ohm font and the forms JSON written into it."""
    style = (HERE / "spulino.css").read_text(encoding="utf-8")
    # The narrow column takes over where the window no longer fits at 1:1.
    width = json.loads(forms_json.read_text(encoding="utf-8"))["mainWindow"]["width"]
    if f"@media (max-width: {width - 0.02:.2f}px)" not in style:
        sys.exit(f"assemble.py: spulino.css must switch to the column below the window's width of {width} px")
    symbol = base64.b64encode((out / "fonts/spulino-symbol.woff2").read_bytes()).decode()
    style = style.replace('url("fonts/spulino-symbol.woff2")', f'url("data:font/woff2;base64,{symbol}")')
    # "</" inside a script element would end it; JSON may write it as "<\/".
    forms = forms_json.read_text(encoding="utf-8").strip().replace("</", "<\\/")
    page = (HERE / "index.html").read_text(encoding="utf-8")
    for tag, inline in [('<link rel="stylesheet" href="spulino.css">', f"<style>\n{style}</style>"),
                        ('<script type="application/json" id="forms" src="forms.json"></script>',
                         f'<script type="application/json" id="forms">{forms}</script>')]:
        if tag not in page:
            sys.exit(f"assemble.py: index.html lacks {tag}")
        page = page.replace(tag, inline)
    (out / "index.html").write_text(page, encoding="utf-8")
    (out / "fonts/spulino-symbol.woff2").unlink()


def main():
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    out, forms_json, core_dir = (pathlib.Path(arg) for arg in sys.argv[1:4])
    if out.exists():
        shutil.rmtree(out)
    (out / "fonts").mkdir(parents=True)
    (out / "help").mkdir()
    (out / "icons").mkdir()
    for name in PAGE_FILES:
        shutil.copyfile(HERE / name, out / name)
    for name in CORE_FILES:
        shutil.copyfile(core_dir / name, out / name)
    for pattern, target, unicodes in FONTS:
        write_font(pattern, out / "fonts" / target, unicodes)
    inline_page(out, forms_json)
    shutil.copyfile(ROOT / "data/help/spulino.html", out / "help/spulino.html")
    shutil.copyfile(ROOT / "data/about.svg", out / "about.svg")
    for name in ["spulino.svg", "spulino-small.svg"]:
        shutil.copyfile(ROOT / "data/icons" / name, out / "icons" / name)
    for size in [128, 256]:
        shutil.copyfile(ROOT / f"data/icons/hicolor/{size}x{size}/apps/spulino.png",
                        out / f"icons/spulino-{size}.png")

    files = sorted(path.relative_to(out).as_posix() for path in out.rglob("*") if path.is_file())
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (out / name).read_bytes())
    worker = (HERE / "sw.js").read_text(encoding="utf-8")
    worker = worker.replace("@VERSION@", digest.hexdigest()[:16])
    worker = worker.replace("@FILES@", json.dumps(["./"] + files))
    (out / "sw.js").write_text(worker, encoding="utf-8")


if __name__ == "__main__":
    main()
