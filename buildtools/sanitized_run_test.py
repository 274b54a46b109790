#!/usr/bin/python3
"""Only the leak checker's crash at exit, with every test passed, is run again; every other failure fails at once."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import sanitized_run  # noqa: E402

PASSED = "[==========] 12 tests from 1 test suite ran. (40 ms total)\n[  PASSED  ] 12 tests.\n"
TRACER = "Tracer caught signal 11: addr=0x0 pc=0x4f2e1 sp=0x7f\n==8==LeakSanitizer has encountered a fatal error.\n"


class Outputs(unittest.TestCase):
    def test_the_tracers_crash_after_every_test_passed_is_the_one_run_again(self):
        self.assertTrue(sanitized_run.only_the_tracer_crashed(PASSED + TRACER))

    def test_anything_else_fails(self):
        cases = {
            "a test failed": "[  FAILED  ] Lists.Scroll (3 ms)\n" + TRACER,
            "a journey failed": "FAILED tests/journeys/spa.lua\n" + TRACER,
            "a sanitizer's report": "==8==ERROR: AddressSanitizer: heap-use-after-free\n" + TRACER,
            "a leak": PASSED + "==8==ERROR: LeakSanitizer: detected memory leaks\nSUMMARY: AddressSanitizer: 64 byte(s)",
            "undefined behaviour": PASSED + "lists.cpp:12:3: runtime error: signed integer overflow\n" + TRACER,
            "the fatal error alone": PASSED + "==8==LeakSanitizer has encountered a fatal error.\n",
            "a crash of the program": PASSED + "Segmentation fault\n",
        }
        for case, output in cases.items():
            with self.subTest(case):
                self.assertFalse(sanitized_run.only_the_tracer_crashed(output))


class Runs(unittest.TestCase):
    """A program that fails as it is told to on each run in turn, and says so in its output."""

    def outcome(self, *runs):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        count = pathlib.Path(folder.name) / "count"
        count.write_text("0")
        outputs = [output for output, _ in runs]
        statuses = [status for _, status in runs]
        program = (
            "import pathlib, sys\n"
            f"count = pathlib.Path({str(count)!r}); run = int(count.read_text()); count.write_text(str(run + 1))\n"
            f"print({outputs!r}[run], end=''); sys.exit({statuses!r}[run])\n"
        )
        status = sanitized_run.run([sys.executable, "-c", program])
        return status, int(count.read_text())

    def test_a_fault_that_shows_once_fails_although_a_later_run_would_pass(self):
        self.assertEqual(self.outcome(("[  FAILED  ] Race.OneInThree\n", 1), (PASSED, 0)), (1, 1))

    def test_the_tracers_crash_is_stepped_over(self):
        self.assertEqual(self.outcome((PASSED + TRACER, 1), (PASSED, 0)), (0, 2))

    def test_a_fault_in_the_run_after_the_tracers_crash_fails(self):
        self.assertEqual(self.outcome((PASSED + TRACER, 1), ("[  FAILED  ] Race.OneInThree\n", 1)), (1, 2))

    def test_three_crashes_of_the_tracer_fail(self):
        self.assertEqual(self.outcome(*[(PASSED + TRACER, 1)] * 3), (1, 3))


if __name__ == "__main__":
    unittest.main()
