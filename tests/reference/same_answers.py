#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Two pagecalc drivers must answer alike: the same request lines to both, answers compared byte for byte.

    python3 same_answers.py COMMAND-A... -- COMMAND-B...

for example a native driver against one built for another processor:

    python3 same_answers.py build/dev/tools/pagecalc/pagecalc -- qemu-aarch64-static -L / build/arm64/tools/pagecalc/pagecalc

The requests are the reference comparison's (diff_test.py: worked examples, every catalog selection, the
near-tie corpus, random and hostile requests, lines the driver cannot understand). Environment:
REFERENCE_DIFF_COUNT (requests, default 20000) and REFERENCE_DIFF_SEED (default 1), as there. Prints the
first differing answer with its request; exits non-zero on any difference, on a driver that does not exit
0 and on a different number of answer lines.
"""

import concurrent.futures
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import diff_test  # noqa: E402


def answers(command, data):
    """The driver's exit code and its whole standard output."""
    done = subprocess.run(command, input=data, capture_output=True, timeout=600, check=False)
    if done.returncode != 0:
        sys.stderr.write(done.stderr.decode("utf-8", errors="replace")[-2000:])
    return done.returncode, done.stdout


def compare(first, second, lines):
    """0 if both commands exit 0 and answer `lines` with the same bytes, one line each; else 1, with the
    first difference printed."""
    data = "".join(line + "\n" for line in lines).encode("utf-8")
    with concurrent.futures.ThreadPoolExecutor(2) as pool:
        results = list(pool.map(lambda command: answers(command, data), (first, second)))
    status = 0
    for command, (code, output) in zip((first, second), results):
        if code != 0:
            print("%s: exit code %d" % (" ".join(command), code))
            status = 1
        if output.count(b"\n") != len(lines) or not output.endswith(b"\n"):
            print("%s: %d answer lines to %d requests" % (" ".join(command), output.count(b"\n"), len(lines)))
            status = 1
    (_, output_a), (_, output_b) = results
    if output_a != output_b:
        answers_a, answers_b = output_a.split(b"\n"), output_b.split(b"\n")
        differing = [i for i, (a, b) in enumerate(zip(answers_a, answers_b)) if a != b]
        if differing:
            i = differing[0]
            print("%d answers differ; the first, line %d:\n  request: %s\n  %s\n  %s"
                  % (len(differing), i + 1, lines[i] if i < len(lines) else "(none)",
                     answers_a[i].decode("utf-8", errors="replace"), answers_b[i].decode("utf-8", errors="replace")))
        status = 1
    if status == 0:
        print("%d answers alike" % len(lines))
    return status


def main(arguments):
    if "--" not in arguments:
        sys.exit(__doc__)
    cut = arguments.index("--")
    first, second = arguments[:cut], arguments[cut + 1:]
    if not first or not second:
        sys.exit(__doc__)
    count = int(os.environ.get("REFERENCE_DIFF_COUNT", "20000"))
    seed = int(os.environ.get("REFERENCE_DIFF_SEED", "1"))
    lines, _ = diff_test.driver_lines(diff_test.generate(count, seed))
    return compare(first, second, lines)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
