#!/usr/bin/env python3
"""Apply each mutant of mutants.toml to the source, one at a time, build the
test program that must catch it and run that test: a mutant is killed when
the test fails.  Prints a line per mutant, "killed" or "survived", and exits
non-zero if any survived, or if a row is "stale" (its code is not found
exactly once in its file), "unsound" (its test fails on the source as it
is) or "broken" (the mutant does not build).

    run.py BUILD_DIR [NAME...]

BUILD_DIR is configured with the default preset if it is not yet; NAME picks
rows by their name.  The source is restored after each mutant, also when the
run is interrupted.
"""
import pathlib
import subprocess
import sys
import tomllib

ROOT = pathlib.Path(__file__).resolve().parents[2]


def run(cmd, log):
    with open(log, "a") as out:
        out.write("$ " + " ".join(cmd) + "\n")
        out.flush()
        return subprocess.run(cmd, cwd=ROOT, stdout=out, stderr=subprocess.STDOUT).returncode


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    build = pathlib.Path(argv[1]).resolve()
    wanted = set(argv[2:])
    rows = tomllib.loads((ROOT / "tests/mutants/mutants.toml").read_text())["mutant"]
    if wanted:
        rows = [r for r in rows if r["name"] in wanted]
    build.mkdir(parents=True, exist_ok=True)
    log = build / "mutants.log"
    log.write_text("")
    if not (build / "CMakeCache.txt").exists():
        if run(["cmake", "--preset", "default", "-B", str(build)], log) != 0:
            print(f"configuring {build} failed: see {log}", file=sys.stderr)
            return 2
    bad = 0
    for row in rows:
        path = ROOT / row["file"]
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
        if run(["cmake", "--build", str(build), "--target", program], log) != 0 or run(test, log) != 0:
            print(f"unsound  {row['name']}: {row['test']} does not pass on the source as it is (see {log})")
            bad += 1
            continue
        try:
            path.write_text(original.replace(row["code"], row["replacement"]))
            if run(["cmake", "--build", str(build), "--target", program], log) != 0:
                print(f"broken   {row['name']}: the mutant does not build (see {log})")
                bad += 1
                continue
            failed = run(test, log) != 0
        finally:
            path.write_text(original)
        print(f"{'killed  ' if failed else 'survived'} {row['name']} ({row['test']})", flush=True)
        bad += not failed
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
