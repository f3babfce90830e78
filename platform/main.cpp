// The plumbrook program: the desktop window, or the headless runner with --headless.
int main() { return 0; }
