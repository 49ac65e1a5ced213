"""Runs the program and the bare host in turns on one page, and prints medians and ratios."""

import os
import re
import select
import statistics
import time
from pathlib import Path

from harness import ProjectTest, Run

ROUNDS = 25
SETTLE = 2  # seconds for the start-up's own timers to run out

# The second animation frame begins when the first has been drawn.
PAGE = """<h1>An ordinary page</h1><input><script>
  requestAnimationFrame(() => requestAnimationFrame(() => say(Date.now())));
  onunload = () => localStorage.state = document.querySelector('input').value;
</script>"""


def number_in(file, label):
    return int(re.search(rf"^{label}:\s+(\d+)", Path(file).read_text(), re.M)[1])


def measure(project, command):
    started = time.time()
    run = Run(command, project.environment, project.root)
    try:
        start = int(project.heard()) - 1000 * started
        time.sleep(SETTLE)
        memory = sum(number_in(f"/proc/{n}/smaps_rollup", "Pss") for n in run.processes()) / 1024

        status = f"/proc/{run.process.pid}/status"
        before = number_in(status, "voluntary_ctxt_switches")
        time.sleep(1)
        wakings = number_in(status, "voluntary_ctxt_switches") - before

        assert run.window
        exited = os.pidfd_open(run.process.pid)
        requested = time.monotonic()
        run.request_close()
        select.select([exited], [], [])
        os.close(exited)
        return start, memory, 1000 * (time.monotonic() - requested), wakings
    finally:
        run.kill()


def main():
    project = ProjectTest()
    project.setUp()
    try:
        commands = [[project.install()], [os.environ["BARE_HOST"], project.page(PAGE).as_uri()]]
        rounds = [[measure(project, command) for command in commands] for _ in range(1 + ROUNDS)]
    finally:
        project.doCleanups()
    # The first round only fills the caches.
    ours, bare = ([statistics.median(column) for column in zip(*runs)] for runs in zip(*rounds[1:]))

    print(f"{f'Medians of {ROUNDS} runs':32}{'quorvel':>9}{'bare host':>11}{'ratio':>8}")
    print(f"{'start to first frame, ms':32}{ours[0]:9.0f}{bare[0]:11.0f}{ours[0] / bare[0]:8.2f}")
    print(f"{'memory (PSS), MiB':32}{ours[1]:9.1f}{bare[1]:11.1f}{ours[1] / bare[1]:8.2f}")
    print(f"{'close request to exit, ms':32}{ours[2]:9.0f}{bare[2]:11.0f}{ours[2] / bare[0]:8.2f} of the bare start")
    print(f"{'wakings in an idle second':32}{ours[3]:9.0f}{bare[3]:11.0f}")


main()
