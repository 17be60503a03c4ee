#!/usr/bin/env python3
"""Checks formatting, the include rules of docs/architecture.md and clang-tidy: all files, or those named."""

import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
GAME_FOLDERS = "core persistence space combat player enemies world bosses hud menus phone devtools".split()
OPEN_LIBRARIES = ("glm/", "fmt/", "nlohmann/")
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')


def include_fault(path, bracket, target):
    """Says which rule an include breaks, if any. `path` is relative to the project."""
    if path.parts[0] != "src":
        return None
    layer, is_header = path.parts[1], path.suffix == ".h"
    if bracket == "<":
        is_open = re.fullmatch(r"[a-z_]+", target) or target.startswith(OPEN_LIBRARIES)
        if not is_open and (layer == "game" or is_header and "internal" not in path.parts):
            return "system and third-party headers belong in engine sources and internal/ headers"
        return None
    wanted = Path(target).parts
    if wanted[0] not in ("engine", "game"):
        return "includes start at src/"
    if layer == "engine" and wanted[0] == "game":
        return "the engine knows nothing of the game"
    if path.parts[1:3] == ("engine", "base") and wanted[1] != "base":
        return "engine/base stands alone"
    if "internal" in wanted and (layer == "game" or is_header and "internal" not in path.parts):
        return "internal/ headers are for the engine's own sources"
    if layer == wanted[0] == "game" and is_header and {path.parts[2], wanted[1]} <= set(GAME_FOLDERS):
        if GAME_FOLDERS.index(wanted[1]) > GAME_FOLDERS.index(path.parts[2]):
            return f"a header of {path.parts[2]}/ forward-declares what it needs of {wanted[1]}/"
    return None


def check_includes(files):
    faults = []
    for path in files:
        for number, line in enumerate((ROOT / path).read_text().splitlines(), 1):
            include = INCLUDE.match(line)
            fault = include and include_fault(path, *include.groups())
            if fault:
                faults.append(f"{path}:{number}: {include[2]}: {fault}")
                print(faults[-1])
    return not faults


def check_format(files):
    return subprocess.run(["clang-format-16", "--dry-run", "--Werror", *files], cwd=ROOT).returncode == 0


def tidy(path):
    command = ["clang-tidy-16", "--quiet", "-p", "build/lint", path]
    result = subprocess.run(command, cwd=ROOT, capture_output=True, text=True)
    if result.returncode:
        print(result.stdout or result.stderr, flush=True)
    return result.returncode == 0


def check_tidy(files):
    # Picks up sources added since the compile commands were written.
    subprocess.run(["cmake", "--preset", "lint"], cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        return all(list(pool.map(tidy, [path for path in files if path.suffix == ".cpp"])))


def main(names):
    places = [Path(name).resolve() for name in names] or [ROOT / folder for folder in ("src", "tools", "tests")]
    found = [path for place in places for path in (place.rglob("*") if place.is_dir() else [place])]
    files = sorted(path.relative_to(ROOT) for path in found if path.suffix in (".h", ".cpp"))
    if not files:
        return "lint: no sources there"
    failed = [check.__name__ for check in (check_includes, check_format, check_tidy) if not check(files)]
    print(f"lint: {len(files)} files, " + (f"failed {', '.join(failed)}" if failed else "clean"))
    return bool(failed)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
