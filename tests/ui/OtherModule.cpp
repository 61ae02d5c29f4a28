// A shared object that loads but is not the sound module: it lacks the module's entry.
extern "C" int VostralSomethingElse() {
    return 1;
}
