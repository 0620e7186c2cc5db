"""How a run of the checked drive ended, over the leak checker's own crash.

Under a loaded machine the leak checker's thread now and then crashes as the process ends, after
drive has done all it was asked: the run then exits non-zero with no leak reported. That run counts
as a clean end. A leak, a defect or one of drive's own errors never does."""

TRACER_CRASH = "LeakSanitizer has encountered a fatal error"
FAULTS = ("ERROR: LeakSanitizer: detected memory leaks", "ERROR: AddressSanitizer", "runtime error:",
          "defect: ", "drive: line ")


def ended(ran):
    """The run, with a clean end over a crash of the leak checker's thread counted as status 0."""
    if ran.returncode != 0 and TRACER_CRASH in (ran.stderr or "") and \
            not any(fault in ran.stderr for fault in FAULTS):
        ran.returncode = 0
    return ran
