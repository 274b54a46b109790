#include "support/virtual_display.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>

// Last, since they define plain words as macros.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace test {
namespace {

/// Starts the server on a display that no other uses, and gives the display's number once it takes connections.
int StartServer() {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("No pipe for the virtual display");
  // Made before the fork: between it and the new program the child may only make calls that allocate nothing.
  const std::string told = std::to_string(ends[1]);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("Cannot start the virtual display");
  if (child == 0) {
    // It must not outlive the tests, however they end.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    close(ends[0]);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    execlp("Xvfb", "Xvfb", "-displayfd", told.c_str(), "-nolisten", "tcp", "-screen", "0", "1024x768x24", nullptr);
    _exit(127);
  }
  close(ends[1]);
  std::string number;
  for (char c; read(ends[0], &c, 1) == 1 && c != '\n';) number += c;
  close(ends[0]);
  if (number.empty()) throw std::runtime_error("The virtual display did not start: is Xvfb installed?");
  return std::stoi(number);
}

}  // namespace

struct VirtualDisplay::Connection {
  Display* display = nullptr;
};

VirtualDisplay::VirtualDisplay() : connection(std::make_unique<Connection>()) {
  const std::string name = ":" + std::to_string(StartServer());
  setenv("DISPLAY", name.c_str(), 1);
  connection->display = XOpenDisplay(name.c_str());
  if (!connection->display) throw std::runtime_error("Cannot connect to the virtual display " + name);
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(connection->display, &event, &error, &major, &minor)) {
    throw std::runtime_error("The virtual display has no test fingers");
  }
}

VirtualDisplay::~VirtualDisplay() { XCloseDisplay(connection->display); }

void VirtualDisplay::FocusElsewhere() const {
  Display* display = connection->display;
  XSetInputFocus(display, DefaultRootWindow(display), RevertToPointerRoot, CurrentTime);
  XSync(display, False);
}

void VirtualDisplay::FocusingClick(std::uint64_t window, int x, int y) const {
  Display* display = connection->display;
  int onDesktopX = 0, onDesktopY = 0;
  ::Window child = 0;
  XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &onDesktopX, &onDesktopY, &child);
  XTestFakeMotionEvent(display, -1, onDesktopX, onDesktopY, CurrentTime);
  XSync(display, False);
  // All three at once, as the system sends them when a click lands on a window that does not have the keyboard.
  XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
  XTestFakeButtonEvent(display, Button1, True, CurrentTime);
  XTestFakeButtonEvent(display, Button1, False, CurrentTime);
  XSync(display, False);
}

}  // namespace test

// The leak checker's list of what it lets be, which it reads as the tests start, in a build with the sanitizers: the
// system's message bus library, which the window's input methods reach for on a desktop, keeps a block of its own
// that it never frees.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
