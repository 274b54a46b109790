#!/usr/bin/python3
"""Writes the reflection tables (see engine/object/reflection.h) of one folder's headers as a C++ file.

The output is rewritten only when it changes. Results are cached for all checkouts, keyed by the text of every project
header that the folder includes.
"""
import argparse
import hashlib
import os
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
CACHE = pathlib.Path(os.environ.get("XDG_CACHE_HOME") or pathlib.Path.home() / ".cache") / "vorda" / "reflection"
PROJECT_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def included_headers(headers, roots):
    """The text of the headers and of every project header that they reach, by path."""
    texts, pending = {}, list(headers)
    while pending:
        header = pending.pop()
        if header not in texts:
            texts[header] = header.read_text(encoding="utf-8")
            names = PROJECT_INCLUDE.findall(texts[header])
            pending += [root / name for name in names for root in roots if (root / name).exists()]
    return texts


def cache_key(includes, texts, flags):
    digest = hashlib.sha256(repr(includes).encode())
    # The spelling of a type such as int64_t depends on the processor, so a cross-build keeps entries of its own.
    if targets := [flag for flag in flags if flag.startswith("--target")]:
        digest.update(repr(targets).encode())
    for text in [*(script.read_text() for script in sorted(HERE.glob("*.py"))), *sorted(texts.values())]:
        digest.update(text.encode())
    return digest.hexdigest()


def store(path, text):
    """Several builds may write one cache entry at a time, so it appears whole or not at all."""
    try:
        path.parent.mkdir(parents=True, exist_ok=True)
        temporary = path.with_suffix(f".{os.getpid()}")
        temporary.write_text(text, encoding="utf-8")
        temporary.replace(path)
    except OSError:
        pass  # Without a cache the build is only slower.


def generate(headers, includes, flags):
    import declarations  # Loading libclang takes longer than a cache hit.
    import tables

    try:
        return tables.write(declarations.read(headers, flags), includes)
    except declarations.ParseError as error:
        sys.exit(str(error))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--folder", type=pathlib.Path, required=True)
    parser.add_argument("--root", type=pathlib.Path, action="append", required=True, help="an include root")
    parser.add_argument("--output", type=pathlib.Path, required=True)
    parser.add_argument("flags", nargs="*", help="compiler flags, after --")
    options = parser.parse_args()

    headers = sorted(options.folder.glob("*.h"))
    root = next(root for root in options.root if options.folder.is_relative_to(root))
    includes = [header.relative_to(root).as_posix() for header in headers]
    texts = included_headers(headers, options.root)

    cached = CACHE / cache_key(includes, texts, options.flags)
    if cached.exists():
        code = cached.read_text(encoding="utf-8")
    else:
        code = generate(headers, includes, [*options.flags, *(f"-I{root}" for root in options.root)])
        store(cached, code)

    if not options.output.exists() or options.output.read_text(encoding="utf-8") != code:
        options.output.write_text(code, encoding="utf-8")
    dependencies = " ".join(str(path).replace(" ", r"\ ") for path in texts)
    options.output.with_suffix(".d").write_text(f"{options.output}: {dependencies}\n")


if __name__ == "__main__":
    main()
