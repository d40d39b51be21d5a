"""What the scene tools share: write the files they make, or with --check compare them.

Standard library only. A tool builds every file it makes (path to text) and hands them to emit(), or
to write_or_check() when its command line says more.
"""
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))


def emit(files, argv):
    """A tool's whole command line: `argv` is empty (write `files`, path to text) or "--check"
    (see write_or_check). The tool's exit code; 2 for an argument it does not know."""
    unknown = [a for a in argv if a != "--check"]
    if unknown:
        print("%s: unknown argument %s (only --check)" % (os.path.basename(sys.argv[0]), " ".join(unknown)),
              file=sys.stderr)
        return 2
    return write_or_check(files, "--check" in argv)


def write_or_check(files, check):
    """Writes `files` (path to text) and names each with its size; with `check` writes nothing and
    names each file that differs from its text. 0, or 1 when a checked file differs."""
    stale = []
    for path, text in files.items():
        shown = os.path.relpath(path, ROOT)
        if check:
            try:
                with open(path, encoding="utf-8", newline="") as f:
                    same = f.read() == text
            except OSError:
                same = False
            if not same:
                stale.append(shown)
            continue
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(text)
        print(shown, len(text.encode("utf-8")), "bytes")
    for shown in stale:
        print("differs from the tool's output: %s" % shown)
    return 1 if stale else 0
