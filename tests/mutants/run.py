#!/usr/bin/env python3
"""Apply each mutant of mutants.toml to the source, one at a time, build the
test program that must catch it and run that test: a mutant is killed when
the test fails.  Prints a line per mutant, "killed" or "survived", and exits
non-zero if any survived, or if a row is "stale" (its code is not found
exactly once in its file), "unsound" (its test fails on the source as it
is) or "broken" (the mutant does not build).

    run.py WORK_DIR [NAME...]

The mutants are made in a copy of the repository's files (WORK_DIR/source,
refreshed from the repository at each run), so that other builds of the
repository may go on beside them; the copy's build, WORK_DIR/build, is
configured with the default preset.  NAME picks rows by their name.  Each
mutant is undone before the next.
"""
import filecmp
import os
import pathlib
import shutil
import subprocess
import sys
import tomllib

REPOSITORY = pathlib.Path(__file__).resolve().parents[2]


def tracked_files():
    """The repository's files: git's where it is a checkout, else every file
    but the build folders'."""
    try:
        out = subprocess.run(["git", "-C", str(REPOSITORY), "ls-files", "-z"], check=True, capture_output=True)
        return [pathlib.Path(name) for name in out.stdout.decode().split("\0") if name]
    except (OSError, subprocess.CalledProcessError):
        return [p.relative_to(REPOSITORY) for p in REPOSITORY.rglob("*")
                if not p.is_dir() and "build" not in p.relative_to(REPOSITORY).parts[:1]]


def refresh(copy):
    """copy as the repository's files are: changed files copied (so that an
    unchanged file keeps its time and make rebuilds nothing for it), links as
    links, and files the repository no longer has removed."""
    wanted = set()
    for rel in tracked_files():
        source, target = REPOSITORY / rel, copy / rel
        wanted.add(rel)
        target.parent.mkdir(parents=True, exist_ok=True)
        if source.is_symlink():
            link = os.readlink(source)
            if not target.is_symlink() or os.readlink(target) != link:
                if target.is_symlink() or target.exists():
                    target.unlink()
                os.symlink(link, target)
        elif not source.exists():
            continue  # deleted in the work tree
        elif target.is_symlink() or not target.exists() or not filecmp.cmp(source, target, shallow=False):
            if target.is_symlink():
                target.unlink()
            shutil.copy2(source, target)
    for path in list(copy.rglob("*")):
        if (path.is_file() or path.is_symlink()) and path.relative_to(copy) not in wanted:
            path.unlink()


def run(cmd, log, cwd):
    with open(log, "a") as out:
        out.write("$ " + " ".join(cmd) + "\n")
        out.flush()
        return subprocess.run(cmd, cwd=cwd, stdout=out, stderr=subprocess.STDOUT).returncode


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    work = pathlib.Path(argv[1]).resolve()
    wanted = set(argv[2:])
    rows = tomllib.loads((REPOSITORY / "tests/mutants/mutants.toml").read_text())["mutant"]
    if wanted:
        rows = [r for r in rows if r["name"] in wanted]
    root, build = work / "source", work / "build"
    root.mkdir(parents=True, exist_ok=True)
    refresh(root)
    log = work / "mutants.log"
    log.write_text("")
    if not (build / "CMakeCache.txt").exists():
        if run(["cmake", "--preset", "default", "-B", str(build)], log, root) != 0:
            print(f"configuring {build} failed: see {log}", file=sys.stderr)
            return 2
    bad = 0
    for row in rows:
        path = root / row["file"]
        original = path.read_text()
        found = original.count(row["code"])
        if found != 1:
            print(f"stale    {row['name']}: its code is found {found} times in {row['file']}")
            bad += 1
            continue
        program = "test_" + row["test"].split(".")[0]
        test = ["ctest", "--test-dir", str(build), "-R", row["test"], "--no-tests=error"]
        # The test must pass on the source as it is, or its failure on the
        # mutant would say nothing.
        if run(["cmake", "--build", str(build), "--target", program], log, root) != 0 or run(test, log, root) != 0:
            print(f"unsound  {row['name']}: {row['test']} does not pass on the source as it is (see {log})")
            bad += 1
            continue
        try:
            path.write_text(original.replace(row["code"], row["replacement"]))
            if run(["cmake", "--build", str(build), "--target", program], log, root) != 0:
                print(f"broken   {row['name']}: the mutant does not build (see {log})")
                bad += 1
                continue
            failed = run(test, log, root) != 0
        finally:
            path.write_text(original)
        print(f"{'killed  ' if failed else 'survived'} {row['name']} ({row['test']})", flush=True)
        bad += not failed
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
