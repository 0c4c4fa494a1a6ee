// The Linux host: runs the game headless. Filled in with the host interface.
int main() { return 0; }
