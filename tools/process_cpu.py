#!/usr/bin/env python3
"""CPU time of whole processes: each command is run N times, interleaved with the others so that a
busy moment of the machine falls on all of them alike, and the user + system time of each run is
taken from the kernel (wait4). Prints the 25th percentile, median and mean in milliseconds, with the
median page faults.

  tools/process_cpu.py --runs 150 --cpu 3 \\
      "build/release/panquette-headless --level 20 --job 3 --frames 1 --data-dir /tmp/save" \\
      "build/release/panquette-headless --help"

Pinning (--cpu) keeps a run from moving between processors, which on a virtual machine can double
its figure; compare builds within one call, never across two."""

import argparse
import os
import shlex
import statistics
import sys


def run_once(argv, devnull):
    # posix_spawn starts the child without copying this interpreter's pages, which a fork would
    # charge to the child's figures.
    pid = os.posix_spawnp(argv[0], argv, os.environ,
                          file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 1), (os.POSIX_SPAWN_DUP2, devnull, 2)])
    _, status, usage = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) not in (0, 3):
        sys.exit(f"process_cpu: {shlex.join(argv)} exited with {os.waitstatus_to_exitcode(status)}")
    return (usage.ru_utime + usage.ru_stime) * 1000.0, usage.ru_minflt + usage.ru_majflt


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=100, help="runs of each command (default 100)")
    parser.add_argument("--cpu", type=int, help="pin the runs to this processor")
    parser.add_argument("commands", nargs="+", help="each command as one quoted string")
    options = parser.parse_args()
    if options.runs < 1:
        parser.error("--runs must be at least 1")
    if options.cpu is not None:
        os.sched_setaffinity(0, {options.cpu})
    commands = [shlex.split(c) for c in options.commands]
    devnull = os.open(os.devnull, os.O_WRONLY)
    for argv in commands:  # a first run warms the page cache and makes any save the job needs
        run_once(argv, devnull)
    results = [[] for _ in commands]
    for _ in range(options.runs):
        for index, argv in enumerate(commands):
            results[index].append(run_once(argv, devnull))
    for command, runs in zip(options.commands, results):
        cpu = sorted(r[0] for r in runs)
        faults = statistics.median(r[1] for r in runs)
        print(f"p25 {cpu[len(cpu) // 4]:6.2f}  median {statistics.median(cpu):6.2f}  mean {statistics.mean(cpu):6.2f} ms"
              f"  faults {faults:5.0f}  {command}")


if __name__ == "__main__":
    main()
