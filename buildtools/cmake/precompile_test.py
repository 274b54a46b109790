#!/usr/bin/python3
"""A build goes on after a system update has changed a header that a precompiled header read.

Each case builds a scratch project with a precompiled header over a folder of "system" headers, updates one as a package
manager does, with the time that it was packaged with, older than the precompiled header, and builds again.
"""
import os
import pathlib
import subprocess
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
PACKAGED = 946684800  # 2000-01-01, as a package's files keep the times that they were packed with

PROJECT = f"""cmake_minimum_required(VERSION 3.25)
project(Scratch LANGUAGES CXX)
include({HERE}/precompile.cmake)
vorda_precompile(scratch ${{PROJECT_SOURCE_DIR}}/all.h -isystem ${{PROJECT_SOURCE_DIR}}/system)
add_executable(version version.cpp)
vorda_use_pch(version scratch)
"""


class AfterASystemUpdate(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory(prefix="precompile-")
        self.addCleanup(scratch.cleanup)
        self.source = pathlib.Path(scratch.name) / "source"
        self.build = pathlib.Path(scratch.name) / "build"
        (self.source / "system").mkdir(parents=True)
        (self.source / "CMakeLists.txt").write_text(PROJECT)
        (self.source / "all.h").write_text("#include <library.h>\n")
        (self.source / "version.cpp").write_text('#include <cstdio>\nint main() { std::printf("%d", kVersion); }\n')
        self.install("constexpr int kVersion = 1;\n")
        self.run_tool("cmake", "-S", self.source, "-B", self.build, "-G", "Ninja", "-DCMAKE_CXX_COMPILER=clang++-16")
        self.assertEqual(self.build_and_run(), "1")

    def install(self, text, packaged=PACKAGED):
        header = self.source / "system" / "library.h"
        header.write_text(text)
        os.utime(header, (packaged, packaged))

    def run_tool(self, *command):
        done = subprocess.run([str(part) for part in command], capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        return done.stdout

    def edit_a_source(self):
        """As the player's next change does, so that a source is compiled against the precompiled header again."""
        source = self.source / "version.cpp"
        later = source.stat().st_mtime + 10
        os.utime(source, (later, later))

    def build_and_run(self):
        self.run_tool("cmake", "--build", self.build)
        return self.run_tool(self.build / "version")

    def test_a_header_changed_under_its_packaged_time_is_read_anew(self):
        self.install("constexpr int kVersion = 2;\n", PACKAGED + 86400)
        self.edit_a_source()
        self.assertEqual(self.build_and_run(), "2")

    def test_a_header_given_another_time_alone_builds(self):
        header = self.source / "system" / "library.h"
        os.utime(header, (PACKAGED - 60, PACKAGED - 60))
        self.edit_a_source()
        self.assertEqual(self.build_and_run(), "1")

    def test_nothing_is_made_again_when_nothing_changed(self):
        self.assertNotIn("Precompiling", self.run_tool("cmake", "--build", self.build))


if __name__ == "__main__":
    unittest.main()
