int main() {
  // TODO(Window): open the window and step frames until it closes.
}
