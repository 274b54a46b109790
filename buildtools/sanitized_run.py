#!/usr/bin/python3
"""Runs a test program built with the sanitizers, as ctest's command for it.

    sanitized_run.py PROGRAM [ARGUMENTS...]

On this platform's C library the leak checker's tracer can crash as the program exits, after every test has passed:
that run, and that alone, is made again, twice at most. Any other failure fails at once, so that a fault that shows in
one run of three is reported.
"""
import subprocess
import sys

RUNS = 3

# What the leak checker writes when its tracer crashes, each of which must be there.
TRACER_CRASH = ("Tracer caught signal", "LeakSanitizer has encountered a fatal error")
# What any test or sanitizer writes of a fault, none of which may be there.
FAULTS = ("FAILED", "ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: ")


def only_the_tracer_crashed(output):
    """Whether a failed run's output shows the tracer's crash at exit and nothing else that went wrong."""
    return all(sign in output for sign in TRACER_CRASH) and not any(fault in output for fault in FAULTS)


def run(command, runs=RUNS):
    """The exit status of the last run of the command, which is the first that passed or did not fail as above."""
    for attempt in range(1, runs + 1):
        done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace")
        sys.stdout.write(done.stdout)
        sys.stdout.flush()
        if done.returncode == 0 or not only_the_tracer_crashed(done.stdout) or attempt == runs:
            return done.returncode
        print(f"The leak checker's tracer crashed at exit with every test passed; run {attempt + 1} of {runs}.")
    return 1


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    sys.exit(run(sys.argv[1:]))
