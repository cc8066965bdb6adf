#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The translations (data/translations/spulino_<language>.ts) against every text the program shows.

The texts come from three places, all read here: the tables (the textlist tool lists them), the
window's own (QCoreApplication::translate calls in app/) and the web page's own (translate('Context',
'text') calls with literal texts in web/*.mjs, and web/manifest.webmanifest's description and
screenshot labels). lupdate merges them into the files, as Qt Linguist and translation platforms
expect.

usage: translations.py update TEXTLIST LUPDATE TS...   merge new texts into the files (unfinished, for
                                                      the translator; a missing file is made) and mark
                                                      gone ones vanished
       translations.py check TEXTLIST LUPDATE TS...    fail unless every file is lupdate's own merge and
                                                      every text has a finished translation
       translations.py json OUT.json TS...            the translations as JSON for the web page:
                                                      {"en": {"IronPowderPage": {"Kerngröße": "Core size"}}}
"""

import json
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
# The context of the page's own texts, the web app manifest's among them.
MANIFEST_CONTEXT = "WebPage"
WEB_TEXT = re.compile(r"""\btranslate\(\s*'([^'\\]+)'\s*,\s*'([^'\\]+)'\s*\)""")


def language_of(ts_file):
    return ts_file.stem.split("_", 1)[1]


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write_sources(textlist, folder):
    """The sources lupdate reads: the tables' list, the web page's own texts, the window's code."""
    tables = folder / "tables.cpp"
    subprocess.run([textlist, str(tables)], check=True)
    web = folder / "web.cpp"
    lines = ["// The web page's own texts."]
    for module in sorted((ROOT / "web").glob("*.mjs")):
        for context, text in WEB_TEXT.findall(module.read_text(encoding="utf-8")):
            lines.append(f"QT_TRANSLATE_NOOP({c_string(context)}, {c_string(text)});")
    manifest = json.loads((ROOT / "web/manifest.webmanifest").read_text(encoding="utf-8"))
    for text in [manifest["description"], *(shot["label"] for shot in manifest.get("screenshots", []))]:
        lines.append(f"QT_TRANSLATE_NOOP({c_string(MANIFEST_CONTEXT)}, {c_string(text)});")
    web.write_text("\n".join(lines) + "\n", encoding="utf-8")
    return [str(tables), str(web), str(ROOT / "app")]


def run_lupdate(lupdate, sources, ts_file):
    subprocess.run([lupdate, "-silent", "-locations", "none", "-no-sort",
                    "-source-language", "de", "-target-language", language_of(ts_file), *sources,
                    "-ts", str(ts_file)], check=True)


def messages(ts_file):
    """(context, source, translation element) of every message in the file."""
    root = ElementTree.parse(ts_file).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message.findtext("source"), message.find("translation")


def problems(ts_file):
    found = []
    for context, source, translation in messages(ts_file):
        state = translation.get("type") if translation is not None else "missing"
        if state in ("vanished", "obsolete"):
            found.append(f"{context}: \"{source}\" is shown nowhere any more ({state})")
        elif state is not None or not (translation.text or "").strip():
            found.append(f"{context}: \"{source}\" has no finished translation")
    return found


def update(textlist, lupdate, ts_files):
    with tempfile.TemporaryDirectory() as folder:
        sources = write_sources(textlist, pathlib.Path(folder))
        for ts_file in ts_files:
            run_lupdate(lupdate, sources, ts_file)
            for problem in problems(ts_file):
                print(f"{ts_file.name}: {problem}")


def check(textlist, lupdate, ts_files):
    failed = False
    with tempfile.TemporaryDirectory() as folder:
        folder = pathlib.Path(folder)
        sources = write_sources(textlist, folder)
        for ts_file in ts_files:
            merged = folder / ts_file.name
            shutil.copyfile(ts_file, merged)
            run_lupdate(lupdate, sources, merged)
            for problem in problems(merged):
                print(f"{ts_file.name}: {problem}")
                failed = True
            if merged.read_bytes() != ts_file.read_bytes():
                print(f"{ts_file.name}: not as lupdate writes it for today's texts: run "
                      f"tools/textlist/translations.py update (or the target update_translations)")
                failed = True
            count = sum(1 for _ in messages(ts_file))
            print(f"{ts_file.name}: {count} texts")
    return 1 if failed else 0


def write_json(out, ts_files):
    catalogs = {}
    for ts_file in ts_files:
        contexts = catalogs.setdefault(language_of(ts_file), {})
        for context, source, translation in messages(ts_file):
            if translation is not None and translation.get("type") is None and translation.text:
                contexts.setdefault(context, {})[source] = translation.text
    pathlib.Path(out).write_text(json.dumps(catalogs, ensure_ascii=False, sort_keys=True) + "\n", encoding="utf-8")


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else ""
    if command in ("update", "check") and len(sys.argv) > 4:
        textlist, lupdate = sys.argv[2:4]
        ts_files = [pathlib.Path(name) for name in sys.argv[4:]]
        if command == "update":
            update(textlist, lupdate, ts_files)
            return 0
        return check(textlist, lupdate, ts_files)
    if command == "json" and len(sys.argv) > 3:
        write_json(sys.argv[2], [pathlib.Path(name) for name in sys.argv[3:]])
        return 0
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main())
