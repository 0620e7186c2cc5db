import contextlib
import io
import tempfile
import unittest
from pathlib import Path

import crashed_after_passing

PASSED_THEN_CRASHED = """[ RUN      ] A.One
[       OK ] A.One (1 ms)
[  PASSED  ] 1 test.
Tracer caught signal 11: addr=0x4160 pc=0x7f77682e80f0 sp=0x7f773ec6bd10
==1==LeakSanitizer has encountered a fatal error.
"""
# A real fault that the leak checker then also crashed on.
FAILED_THEN_CRASHED = """[ RUN      ] A.Two
a.cpp:3: Failure
[  FAILED  ] A.Two (1 ms)
==1==LeakSanitizer has encountered a fatal error.
"""


def block(number, name, output):
    return (f"{number}/9 Testing: {name}\n{number}/9 Test: {name}\nCommand: \"x\"\nOutput:\n"
            f"{'-' * 58}\n{output}<end of output>\nTest time =   0.60 sec\n{'-' * 58}\n"
            "Test Failed.\n\n")


class CrashedAfterPassingTest(unittest.TestCase):
    def judge(self, failed, outputs):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        temporary = folder / "Testing" / "Temporary"
        temporary.mkdir(parents=True)
        (temporary / "LastTest.log").write_text(
            "".join(block(number, name, output) for number, name, output in outputs))
        if failed is not None:
            (temporary / "LastTestsFailed.log").write_text(
                "".join(f"{number}:{name}\n" for number, name in failed))
        printed = io.StringIO()
        with contextlib.redirect_stdout(printed):
            status = crashed_after_passing.main(folder)
        return status, printed.getvalue().split()

    def test_only_a_crash_after_passing_is_run_again(self):
        cases = [
            ("the crash alone", [(5, "A.One")], [(5, "A.One", PASSED_THEN_CRASHED)], 0, ["5"]),
            ("and a real failure", [(5, "A.One"), (7, "A.Two")],
             [(5, "A.One", PASSED_THEN_CRASHED), (7, "A.Two", FAILED_THEN_CRASHED)], 1, ["5"]),
            ("a failure without output, as on a timeout", [(8, "A.Three")], [], 1, []),
            ("a failed run with no test failed", [], [], 1, []),
            ("no list of failures", None, [], 1, []),
        ]
        for what, failed, outputs, status, again in cases:
            with self.subTest(what):
                self.assertEqual(self.judge(failed, outputs), (status, again))


if __name__ == "__main__":
    unittest.main()
