"""Writes the ctest entries of one test program, run after each link of it.

The program is asked for its tests (--gtest_list_tests). A test program starts once per group of
tests, not once per test: each test suite is one entry ("<program>:<Suite>.*"), and a suite of more
than MOST_PER_GROUP tests is cut into about equal parts ("<program>:<Suite>.*#2/3") so that no entry
holds the others up. Tests that need a process of their own (OWN_PROCESS programs: those that start
the program itself in the test process) get one entry each, named "<Suite>.<Test>". With --filter only
the tests of that gtest filter get entries, their names ending in the --suffix, and each entry names
its tests one by one. The suites named in --danish-desktop run as on a Danish desktop, whatever locale
the run has: LANG=da_DK.UTF-8, with the tests' own Danish locale (LOCPATH, --locpath) and no LC_ALL.

Usage: quarel_test_groups.py <program> <ctest file> <list variable> <working folder>
       [--own-process] [--env NAME=VALUE]... [--alone <suite that runs while no other test runs>]...
       [--filter <gtest filter> --suffix <end of the entries' names>]
       [--danish-desktop <suite>]... [--locpath <folder of the Danish locale>]
"""

import argparse
import math
import subprocess

MOST_PER_GROUP = 10


def listed_tests(program, gtest_filter):
    command = [program, "--gtest_list_tests"] + ([f"--gtest_filter={gtest_filter}"] if gtest_filter else [])
    out = subprocess.run(command, capture_output=True, text=True, timeout=120, check=True).stdout
    suites = {}
    suite = None
    for line in out.splitlines():
        if not line.strip():
            continue
        name = line.split("  #", 1)[0].rstrip()
        if not line.startswith(" "):
            suite = name[:-1] if name.endswith(".") else name
            suites.setdefault(suite, [])
        elif suite is not None:
            suites[suite].append(name.strip())
    return suites


def bracket(text):
    # A CMake bracket argument that no test name can end early.
    eq = "=" * 3
    while "]" + eq + "]" in text:
        eq += "="
    return "[" + eq + "[" + text + "]" + eq + "]"


def main():
    parser = argparse.ArgumentParser()
    for name in ("program", "ctest_file", "list_variable", "working"):
        parser.add_argument(name)
    parser.add_argument("--own-process", action="store_true")
    parser.add_argument("--env", action="append", default=[])
    parser.add_argument("--alone", action="append", default=[])
    parser.add_argument("--filter", default="")
    parser.add_argument("--suffix", default="")
    parser.add_argument("--danish-desktop", action="append", default=[])
    parser.add_argument("--locpath", default="")
    args = parser.parse_args()
    program, ctest_file, list_variable, working = args.program, args.ctest_file, args.list_variable, args.working
    environment = ";".join(args.env)
    alone = set(args.alone)
    danish = set(args.danish_desktop)
    target = program.rsplit("/", 1)[-1]
    entries = []  # (name, filter)
    suffix = args.suffix
    for suite, tests in listed_tests(program, args.filter).items():
        if not tests:
            continue
        if args.own_process:
            entries += [(f"{suite}.{t}{suffix}", f"{suite}.{t}") for t in tests]
            continue
        parts = math.ceil(len(tests) / MOST_PER_GROUP)
        size = math.ceil(len(tests) / parts)
        for i in range(parts):
            part = tests[i * size:(i + 1) * size]
            name = f"{target}:{suite}.*" + (f"#{i + 1}/{parts}" if parts > 1 else "") + suffix
            # A whole suite by its pattern, unless a filter chose some of its tests.
            whole = parts == 1 and not args.filter
            entries.append((name, f"{suite}.*" if whole else ":".join(f"{suite}.{t}" for t in part)))

    lines = []
    names = []
    for name, gtest_filter in entries:
        suite = name.split(":", 1)[-1].split(".", 1)[0]
        lines.append(f"add_test({bracket(name)} {bracket(program)} {bracket('--gtest_filter=' + gtest_filter)})")
        if suite in danish:
            desktop = environment + f";LANG=da_DK.UTF-8;LOCPATH={args.locpath}"
            properties = (f"WORKING_DIRECTORY {bracket(working)} ENVIRONMENT {bracket(desktop)} "
                          f"ENVIRONMENT_MODIFICATION {bracket('LC_ALL=unset:;LANGUAGE=unset:')}")
        else:
            properties = f"WORKING_DIRECTORY {bracket(working)} ENVIRONMENT {bracket(environment)}"
        if suite in alone:
            properties += " RUN_SERIAL TRUE"
        lines.append(f"set_tests_properties({bracket(name)} PROPERTIES {properties})")
        names.append(bracket(name))
    lines.append(f"set({list_variable} {' '.join(names)})")
    with open(ctest_file, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
