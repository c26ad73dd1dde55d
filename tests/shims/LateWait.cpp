// Loaded before a program that shows a window, it sets the program aside for a moment just before a wait that nothing
// would end, as a busy machine may: once the window has been quiet for a while after its first frame, the next
// unbounded wait says "waiting" and is held back first. A signal that comes meanwhile is handled before the wait
// begins, which is where a handler that only notes it for the next look at the events loses it.
#include <SDL.h>
#include <dlfcn.h>
#include <poll.h>

#include <atomic>
#include <cstdio>
#include <ctime>

namespace {

constexpr int QUIET_MILLISECONDS = 500;

std::atomic<bool> shown = false;
std::atomic<bool> held = false;

template <typename Function>
Function* next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static auto* const swap = next<void(SDL_Window*)>("SDL_GL_SwapWindow");
    swap(window);
    shown = true;
}

extern "C" int poll(pollfd* files, nfds_t count, int timeout) {
    static auto* const wait = next<int(pollfd*, nfds_t, int)>("poll");
    if (timeout >= 0 || !shown || held) {
        return wait(files, count, timeout);
    }
    if (const int ready = wait(files, count, QUIET_MILLISECONDS); ready != 0) {
        return ready;
    }
    held = true;
    std::fputs("waiting\n", stderr);
    const timespec moment{.tv_sec = 2, .tv_nsec = 0};
    nanosleep(&moment, nullptr);
    return wait(files, count, timeout);
}
