#include "SilenceWatch.h"

#include <SDL_mixer.h>

namespace vostral {

TSilenceWatch::TSilenceWatch(std::function<bool()> sounding)
    : Sounding(std::move(sounding)), Thread([this] { Watch(); }) {
    Mix_SetPostMix(&TSilenceWatch::AfterMixing, this);
}

TSilenceWatch::~TSilenceWatch() {
    {
        const std::lock_guard lock(Mutex);
        Quit = true;
        Rest = false;
    }
    Changed.notify_all();
    Thread.join();
    Mix_SetPostMix(nullptr, nullptr);
}

void TSilenceWatch::StartSound(const std::function<void()>& start) {
    const std::lock_guard starting(Starting);
    {
        const std::lock_guard lock(Mutex);
        Rest = false;
        Awake = true;
    }
    Changed.notify_all();
    // The mixer waits for its lock until the audio thread has let go of it.
    start();
}

void TSilenceWatch::Watch() {
    std::unique_lock lock(Mutex);
    while (!Quit) {
        Changed.wait(lock, [this] { return Quit || Awake; });
        while (!Quit && Awake) {
            if (Changed.wait_for(lock, CheckInterval, [this] { return Quit; })) break;
            lock.unlock();
            {
                const std::lock_guard starting(Starting);
                if (!Sounding()) {
                    const std::lock_guard resting(Mutex);
                    Rest = true;
                    Awake = false;
                }
            }
            lock.lock();
        }
    }
}

void TSilenceWatch::AfterMixing(void* watch, std::uint8_t* /*stream*/, int /*length*/) {
    auto& self = *static_cast<TSilenceWatch*>(watch);
    std::unique_lock lock(self.Mutex);
    if (!self.Rest) return;
    // The buffer just mixed is silence and goes out when the thread wakes; the next one
    // carries the sound that woke it.
    self.Parked = true;
    self.Changed.wait(lock, [&self] { return !self.Rest; });
    self.Parked = false;
}

} // namespace vostral
