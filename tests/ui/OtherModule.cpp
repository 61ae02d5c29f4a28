// Shared objects that load but are not this build's sound module: without the module's entry
// at all, or, with VOSTRAL_OLDER_MODULE, from a build of the game with another interface.
#ifdef VOSTRAL_OLDER_MODULE
extern "C" void* VostralMakeSoundPlayers(const char* /*wanted*/) {
    return nullptr;
}
#else
extern "C" int VostralSomethingElse() {
    return 1;
}
#endif
