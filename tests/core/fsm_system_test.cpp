#include "core/fsm/fsm_system.h"

#include <gtest/gtest.h>

#include <utility>

namespace vorda {
namespace {

enum class Key { A = 'A', B = 'B', C = 'C' };

struct Recorder : FSMState<Key> {
  Recorder(Key key, std::string& log) : FSMState(key), log(log) {}
  void StateEnter() override { Note('+'); }
  void StateExecute(float) override { Note('.'); }
  void StateExist() override { Note('-'); }
  void StateDispose() override { Note('x'); }
  void Note(char what) { log += {what, static_cast<char>(StateType())}; }
  std::string& log;
};

struct Machine : FSMSystem<Key> {
  Machine() {
    for (const Key key : {Key::A, Key::B}) AddState(std::make_shared<Recorder>(key, log));
  }
  std::string log;
};

TEST(FSMSystem, LeavesBeforeEnteringAndRemembersThePreviousState) {
  Machine machine;
  machine.ChangeState(Key::A);
  machine.ChangeToPreState();
  machine.ChangeState(Key::C);
  machine.ChangeState(Key::B);
  machine.ChangeToPreState();
  machine.ChangeToPreState();
  EXPECT_EQ(machine.log, "+A-A+B-B+A-A+B");
}

TEST(FSMSystem, ARemovedStateStaysCurrent) {
  Machine machine;
  const auto duplicate = std::make_shared<Recorder>(Key::A, machine.log);
  machine.AddState(duplicate);
  EXPECT_EQ(duplicate->System(), nullptr);

  machine.ChangeState(Key::A);
  machine.RemoveState(Key::A);
  machine.RemoveState(Key::A);
  machine.Update(1);
  machine.SetPause(true);
  machine.Update(1);
  EXPECT_EQ(machine.log, "+AxA.A");
}

// A state that moves the machine on as it is left: the previous state is still the one that was left.
struct Redirecting : Recorder {
  using Recorder::Recorder;
  void StateExist() override {
    Recorder::StateExist();
    if (std::exchange(redirect, false)) System()->ChangeState(Key::C);
  }
  bool redirect = true;
};

TEST(FSMSystem, RemembersTheStateLeftEvenWhenLeavingItChangesState) {
  Machine machine;
  machine.RemoveState(Key::A);
  machine.AddState(std::make_shared<Redirecting>(Key::A, machine.log));
  machine.AddState(std::make_shared<Recorder>(Key::C, machine.log));
  machine.ChangeState(Key::A);
  machine.ChangeState(Key::B);
  EXPECT_EQ(machine.GetCurrentState()->StateType(), Key::B);
  machine.log.clear();
  machine.ChangeToPreState();
  EXPECT_EQ(machine.log, "-B+A");
}

}  // namespace
}  // namespace vorda
