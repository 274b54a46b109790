#!/usr/bin/python3
"""The generator refuses a handler without a code, a code taken twice and a body that overrides nothing."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import pushes  # noqa: E402


class Routes(unittest.TestCase):
    def test_pairs_codes_and_handlers_in_declaration_order(self):
        handlers = [("HeartBeat", ["push=HEART_BEAT"]), ("NewNameNtf", ["push=NEWNAME_NTF"])]
        self.assertEqual(pushes.routes(handlers), [("HEART_BEAT", "HeartBeat"), ("NEWNAME_NTF", "NewNameNtf")])

    def test_refuses_a_handler_without_one_code(self):
        for marks in ([], ["unreflected"], ["push=A", "push=B"]):
            with self.subTest(marks=marks), self.assertRaisesRegex(pushes.PushError, "HeartBeat needs one code"):
                pushes.routes([("HeartBeat", marks)])

    def test_refuses_a_code_taken_twice(self):
        handlers = [("HeartBeat", ["push=HEART_BEAT"]), ("Pulse", ["push=HEART_BEAT"])]
        with self.assertRaisesRegex(pushes.PushError, "Pulse and HeartBeat both take HEART_BEAT"):
            pushes.routes(handlers)


class Overrides(unittest.TestCase):
    handlers = [("HeartBeat", []), ("NewNameNtf", [])]

    def test_lists_the_bodies_by_file(self):
        bodies = {pathlib.Path("a/session.cpp"): "void ClientCmds::HeartBeat(Command& cmd, int64_t time) {}\n"
                                                 "void Helper(Command& cmd) {}\n"
                                                 "void ClientCmds::NewNameNtf(Command& cmd) {}\n"}
        self.assertEqual(pushes.overrides(self.handlers, bodies), {"session.cpp": ["HeartBeat", "NewNameNtf"]})

    def test_refuses_a_body_of_no_handler(self):
        bodies = {pathlib.Path("a/session.cpp"): "void ClientCmds::Heartbeat(Command& cmd) {}\n"}
        with self.assertRaisesRegex(pushes.PushError, "ClientCmds::Heartbeat overrides no handler"):
            pushes.overrides(self.handlers, bodies)


if __name__ == "__main__":
    unittest.main()
