#!/usr/bin/env python3
"""Every script step that the docs name is one that `script --help` lists, so that a reader of the README or of the
testing page can look each one up.

A step named in a doc is a code span in the README's row of the `script` command, a span elsewhere of a step's
shape (a lowercase name and its arguments: placeholders such as LEVEL or [MOVES], numbers, paths), or a span right
after the word "step". Usage: documented_steps.py DRIVER DOC...
"""
import re
import subprocess
import sys

ARGUMENT = re.compile(r"^(\[[A-Z.]+\]|[A-Z][A-Z0-9-]*(\.[a-z]+)?|[+-]?[0-9.]+|\S*/\S*|\S+\.png)$")
NAME = re.compile(r"^[a-z][a-z-]*$")


def listed_steps(driver):
    help_text = subprocess.run([driver, "script", "--help"], capture_output=True, text=True, check=True).stdout
    steps = help_text.split("Steps, one a line", 1)
    if len(steps) != 2:
        sys.exit("script --help lists no steps:\n" + help_text)
    # A step's line starts with its form, two spaces in; what it does follows or takes the next line.
    return {m.group(1) for m in re.finditer(r"^  ([a-z][a-z-]*)\b", steps[1], re.M)}


def named_steps(doc):
    text = open(doc, encoding="utf-8").read()
    named = {}
    for line in text.splitlines():
        spans = re.findall(r"`([^`]+)`", line)
        if line.startswith("| `script "):
            for span in spans[1:]:
                if not span.startswith("script ") and NAME.match(span.split()[0]):
                    named.setdefault(span.split()[0], span)
            continue
        if line.startswith("| `"):  # the other commands' rows name commands, not steps
            continue
        for span in spans:
            words = span.split()
            if len(words) > 1 and NAME.match(words[0]) and not words[0].startswith("velvetrow") and all(
                ARGUMENT.match(w) for w in words[1:]
            ):
                named.setdefault(words[0], span)
    for span in re.findall(r"\bsteps? `([^`]+)`", text):
        if NAME.match(span.split()[0]):
            named.setdefault(span.split()[0], span)
    return named


def main():
    driver, docs = sys.argv[1], sys.argv[2:]
    listed = listed_steps(driver)
    missing = []
    checked = 0
    for doc in docs:
        for name, span in sorted(named_steps(doc).items()):
            checked += 1
            if name not in listed:
                missing.append(f"{doc} names `{span}`, which script --help does not list")
    if checked == 0:
        sys.exit("the docs name no step: the reading of them is broken")
    if missing:
        sys.exit("\n".join(missing))
    print(f"{checked} documented steps, each listed by script --help")


main()
