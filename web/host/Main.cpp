// The module has no main loop of its own: the page starts the game (vostral_start) and drives
// it with its timer, keys and menu.
int main() {
    return 0;
}
