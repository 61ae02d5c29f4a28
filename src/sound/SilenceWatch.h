// Lets the audio device rest once nothing sounds any more. SDL's audio thread hands the sound
// card a buffer every few milliseconds for as long as the device is open, silence included,
// and a paused SDL device still does so. Resting, the thread waits instead, inside the mixer's
// last step, until the next sound wakes it; so the game at rest costs no processor time for
// sound.
//
// A thread of its own looks every CheckInterval, while the device runs, whether anything
// still sounds: the mixer's callbacks run on the audio thread, where the mixer must not be
// asked. The audio thread holds the mixer's lock while it rests, so every call that starts a
// sound goes through StartSound, which wakes it first.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace vostral {

class TSilenceWatch {
public:
    static constexpr std::chrono::milliseconds CheckInterval{250};

    // sounding() tells whether anything sounds now, without taking the mixer's lock. The
    // mixer must be open.
    explicit TSilenceWatch(std::function<bool()> sounding);
    // Wakes the device for good.
    ~TSilenceWatch();
    TSilenceWatch(const TSilenceWatch&) = delete;
    TSilenceWatch& operator=(const TSilenceWatch&) = delete;

    // Wakes the device and starts a sound on it, as one step: the watch cannot put the
    // device to rest in between.
    void StartSound(const std::function<void()>& start);
    // Whether the audio thread waits for the next sound.
    bool Resting() const { return Parked; }

private:
    void Watch();
    // The mixer's last step on each buffer, on the audio thread.
    static void AfterMixing(void* watch, std::uint8_t* stream, int length);

    const std::function<bool()> Sounding;
    std::mutex Starting; // a sound starting and a decision to rest never overlap
    std::mutex Mutex;    // guards the flags below
    std::condition_variable Changed;
    bool Awake = true; // the watch looks, since the device runs
    bool Rest = false; // the audio thread is to wait
    bool Quit = false;
    std::atomic<bool> Parked{false};
    std::thread Thread;
};

} // namespace vostral
