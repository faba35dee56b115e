#!/usr/bin/env python3
"""Checks that the generated assets are what their scripts make, byte for byte: each generator
runs in a scratch copy of the tree, and every file it writes must equal the committed one. A
file edited by hand (a screen template, a picture, a sound) fails here with the script to edit.

  python3 -m tools.check_assets            every generator (a minute or two)
  python3 -m tools.check_assets --quick    only the fast ones (the screen and designer templates)

Run from the repository's root. Exit 0 when everything matches, 1 naming each differing file.
The shipped levels are made by the level tool (make verify-levels proves them), not here."""

import argparse
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

# The folders a generator may write, copied into each scratch tree and compared afterwards.
OUTPUTS = ["assets", "web/page", "tests/data/starter-levels", "tools/levels"]

# (module, arguments, fast): every script that writes committed files.
GENERATORS = [
    ("tools.ui_art.make_screens", [], True),
    ("tools.designer.make_designer_scene", [], True),
    ("tools.levels.starter_levels", [], True),
    ("tools.make_drop_sprite", [], True),
    ("tools.make_symbol_sprites", [], True),
    ("tools.icons.icon_warning", [], True),
    ("tools.icons.web_icon", [], True),
    ("tools.pictures.hand_sprite", [], True),
    ("tools.pictures.effect_sprites", [], False),
    ("tools.pictures.drop_shape_sprites", [], False),
    ("tools.pictures.ground_backgrounds", [], False),
    ("tools.pictures.catalogue_pictures", [], False),
    ("tools.ui_art.make_ui_art", [], False),
    ("tools.synth_sounds", ["--out", "assets/Sounds"], False),
]


def differences(left, right, prefix=""):
    """Paths under `right` (the scratch tree) that are new or differ from `left`."""
    found = []
    for name in sorted(os.listdir(right)):
        a, b, rel = os.path.join(left, name), os.path.join(right, name), os.path.join(prefix, name)
        if os.path.isdir(b):
            if os.path.isdir(a):
                found += differences(a, b, rel)
            else:
                found.append(rel + "/ (not in the tree)")
        elif not os.path.isfile(a):
            found.append(rel + " (not in the tree)")
        elif not filecmp.cmp(a, b, shallow=False):
            found.append(rel)
    return found


def check(generator):
    module, args, _ = generator
    with tempfile.TemporaryDirectory(prefix="pigmora-assets-") as scratch:
        shutil.copytree(os.path.join(ROOT, "tools"), os.path.join(scratch, "tools"),
                        ignore=shutil.ignore_patterns("__pycache__"))
        for folder in OUTPUTS:
            if folder.startswith("tools/"):
                continue
            shutil.copytree(os.path.join(ROOT, folder), os.path.join(scratch, folder))
        run = subprocess.run([sys.executable, "-m", module, *args], cwd=scratch, capture_output=True, text=True)
        if run.returncode != 0:
            return module, ["the script failed (exit %d): %s" % (run.returncode, (run.stderr or run.stdout).strip())]
        found = []
        for folder in OUTPUTS:
            found += differences(os.path.join(ROOT, folder), os.path.join(scratch, folder), folder)
        return module, [f for f in found if "__pycache__" not in f]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--quick", action="store_true", help="only the fast generators")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    options = parser.parse_args()
    chosen = [g for g in GENERATORS if g[2] or not options.quick]
    failed = False
    with ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
        for module, found in pool.map(check, chosen):
            for problem in found:
                failed = True
                if problem.startswith("the script failed"):
                    print("%s: %s" % (module, problem))
                else:
                    print("%s: differs from what `python3 -m %s` writes (edit the script, not the file, "
                          "and run it again)" % (problem, module))
            if not found:
                print("%s: up to date" % module)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
