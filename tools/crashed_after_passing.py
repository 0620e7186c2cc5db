"""Reads the log of the last ctest run in a build folder. Prints the numbers of the tests that
failed only because the leak checker's own thread crashed as the process ended, after the test had
passed, one a line; exits with 1 if any test failed in any other way.

Usage: crashed_after_passing.py BUILD_FOLDER"""

import re
import sys
from pathlib import Path

# What the leak checker prints when its own thread, not the test, fails.
CRASH = "LeakSanitizer has encountered a fatal error"


def outputs(log):
    """Each test's output, by its number."""
    found = {}
    for block in re.split(r"^(?=\d+/\d+ Testing: )", log, flags=re.M):
        number = re.match(r"(\d+)/\d+ Testing: ", block)
        output = re.search(r"^Output:\n-+\n(.*?)^<end of output>$", block, re.S | re.M)
        if number and output:
            found[int(number[1])] = output[1]
    return found


def main(folder):
    temporary = Path(folder) / "Testing" / "Temporary"
    failures = temporary / "LastTestsFailed.log"
    failed = [int(line.split(":", 1)[0]) for line in failures.read_text().splitlines()
              if line] if failures.exists() else []
    found = outputs((temporary / "LastTest.log").read_text(errors="replace"))
    crashed = [number for number in failed
               if CRASH in found.get(number, "") and "[  PASSED  ] 1 test." in found[number]
               and "[  FAILED  ]" not in found[number]]
    for number in crashed:
        print(number)
    # A run that failed with no test failed, as when none was found, is no crash either.
    return 0 if failed and len(crashed) == len(failed) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
